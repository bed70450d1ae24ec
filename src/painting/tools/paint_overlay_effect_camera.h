#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace Tessary {

/// Draws the effect layer over the picture with the main camera's view: before each cull it copies the main
/// camera, keeping its own clear flags and depth and seeing only the effect layers.
class PaintOverlayEffectCamera final : public engine::Component {
 public:
  int effLayerMask = 0;

  void Bind(engine::Fields& fields) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnPreCull(engine::Camera& camera);

  engine::Ref<engine::Camera> m_Camera;
};

}  // namespace Tessary
