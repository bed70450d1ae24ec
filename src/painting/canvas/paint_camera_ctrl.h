#pragma once

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace Tessary {

/// Fits the paint camera to the screen: on a screen narrower than the 1080 x 1920 design it widens the view so that
/// the design's width stays visible.
class PaintCameraCtrl final : public engine::Component {
 public:
  static constexpr float designWidth = 1080;
  static constexpr float designHeight = 1920;

  /// How far in front of the picture's plane the camera stands, so that rays through the screen meet the picture
  /// ahead of them.
  float distance = 10;

  static engine::Ref<PaintCameraCtrl> Instance() { return m_Instance; }
  float initialSize() const { return m_InitialSize; }
  engine::Ref<engine::Camera> GetCamera() const { return m_Camera; }
  void EnableCamera();
  void DisableCamera();
  void ResetCamera() {}
  void UpdateShaderParams() {}

  void Bind(engine::Fields& fields) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline engine::Ref<PaintCameraCtrl> m_Instance;
  engine::Ref<engine::Camera> m_Camera;
  float m_InitialSize = 0;
};

}  // namespace Tessary
