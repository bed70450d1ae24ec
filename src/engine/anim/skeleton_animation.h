#pragma once

#include "engine/anim/skeleton_rig.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

/// A skeleton in the world scene, posed in its node's space, one world unit to one atlas texel. Cameras draw it
/// with its atlas picture among the other renderers, by sorting layer and order.
class SkeletonAnimation : public Renderer, public SkeletonRig {
 public:
  /// The triangles of the current pose, in node space, tinted by `Tint`.
  const UIMesh& Mesh();
  Color Tint() const { return tint_; }
  void SetTint(Color tint) {
    tint_ = tint;
    dirty_ = true;
  }

  Bounds WorldBounds() const override;
  void Draw(const glm::mat4& view_projection) override;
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
