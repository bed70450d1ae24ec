#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

/// Draws the particle system on its node in UI order, so that an effect sits among the widgets, above what comes
/// before it in the tree; a system whose `SortingOrder` differs from its canvas's draws among the canvases by that
/// order instead. Each particle shows the sprite, or a plain square without one. Particles take no touches.
class ParticleGraphic : public Graphic {
 public:
  ParticleGraphic() { SetRaycastTarget(false); }

  Ref<Sprite> GetSprite() const { return sprite_; }
  /// Keeps the sprite's atlas page while it shows the sprite.
  void SetSprite(Ref<Sprite> sprite);

  Ref<Texture> MainTexture() const override;
  void Bind(Fields& fields) override;
  void LateUpdate() override { SetVerticesDirty(); }

 protected:
  void BuildMesh(UIMesh& mesh) override;

 private:
  Ref<Sprite> sprite_;
  std::shared_ptr<const void> keeper_;
};

}  // namespace engine
