#pragma once

#include "engine/ui/graphic.h"

namespace engine {

/// Draws the particle system on its node in UI order, so that an effect sits among the widgets, above what comes
/// before it in the tree. Particles take no touches.
class ParticleGraphic : public Graphic {
 public:
  ParticleGraphic() { SetRaycastTarget(false); }

  // TODO: Sprite — the particle picture, drawn on every quad, once sprites load by resource path.
  void LateUpdate() override { SetVerticesDirty(); }

 protected:
  void BuildMesh(UIMesh& mesh) override;
};

}  // namespace engine
