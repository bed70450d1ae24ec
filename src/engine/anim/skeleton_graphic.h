#pragma once

#include "engine/anim/skeleton_rig.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

/// A skeleton drawn on the UI canvas, in tree order like any graphic, its origin at the node's pivot. Its colour
/// and alpha tint the whole skeleton, so `Tween::Fade` and canvas groups fade it.
class SkeletonGraphic : public Graphic, public SkeletonRig {
 public:
  /// The atlas picture of the data.
  Ref<Texture> MainTexture() const override;

  void Bind(Fields& fields) override;
  void Awake() override;
  void Update() override;

 protected:
  void BuildMesh(UIMesh& mesh) override;
  void OnPosed() override { SetVerticesDirty(); }
};

}  // namespace engine
