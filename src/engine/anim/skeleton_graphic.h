#pragma once

#include "engine/anim/skeleton_rig.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A skeleton drawn on the UI canvas, in tree order like any graphic, its origin at the node's pivot. Its colour
/// and alpha tint the whole skeleton, so `Tween::Fade` and canvas groups fade it.
class SkeletonGraphic : public Graphic, public SkeletonRig {
 public:
  // TODO: Texture — the atlas picture named by `Data()->AtlasImage()`, once textures load by resource path.
  Ref<Texture> MainTexture() const override { return {}; }

  void Bind(Fields& fields) override;
  void Awake() override;
  void Update() override;

 protected:
  void BuildMesh(UIMesh& mesh) override;
  void OnPosed() override { SetVerticesDirty(); }
};

}  // namespace engine
