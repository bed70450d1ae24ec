#pragma once

#include "engine/anim/skeleton_rig.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A skeleton in the world scene, posed in its node's space, one world unit to one atlas texel.
class SkeletonAnimation : public Component, public SkeletonRig {
 public:
  /// The triangles of the current pose, in node space, tinted by `Tint`.
  // TODO: MeshRenderer — the world renderers draw this with the atlas texture among the sorted renderers.
  const UIMesh& Mesh();
  Color Tint() const { return tint_; }
  void SetTint(Color tint) {
    tint_ = tint;
    dirty_ = true;
  }

  void Bind(Fields& fields) override;
  void Awake() override;
  void Update() override;

 protected:
  void OnPosed() override { dirty_ = true; }

 private:
  UIMesh mesh_;
  Color tint_;
  bool dirty_ = true;
};

}  // namespace engine
