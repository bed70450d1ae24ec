#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
class RenderTarget;
}  // namespace engine

namespace Tessary {

/// The camera of an animated picture's scene: while rendering it draws the scene every frame into "_APSceneRT",
/// and the started areas' outlines into "_APAreaMask", which the picture material combines with the painting.
class APSceneCamera final : public engine::Component {
 public:
  static constexpr int kTargetSize = 1024;
  static constexpr int kMaskSize = 256;

  void Awake() override;
  void OnDestroy() override;

  void StartRendering();
  void StopRendering();
  /// Draws once now, not while a draw is under way.
  void RenderScene();
  void CheckRenderTarget(int width, int height);
  void ReleaseRenderTarget();
  void SetShaderParams(bool setNull);
  /// Draws the started areas' outlines into "_APAreaMask" now; the camera does it after each of its draws.
  void DrawAreaMasks();
  bool IsRendering() const { return m_StartRendering; }
  engine::Ref<engine::RenderTarget> Target() const { return m_RenderRT; }
  engine::Ref<engine::RenderTarget> MaskTarget() const { return m_MaskRT; }

 private:
  void OnPreRender(engine::Camera& camera);
  void OnPostRender(engine::Camera& camera);

  engine::Ref<engine::Camera> m_Camera;
  engine::Ref<engine::RenderTarget> m_RenderRT;
  engine::Ref<engine::RenderTarget> m_MaskRT;
  bool m_IsRendering = false;
  bool m_StartRendering = false;
};

}  // namespace Tessary
