#pragma once

#include <glm/vec2.hpp>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class RenderTarget;
class Texture;
}  // namespace engine

namespace Game::UI {

/// The camera that the UI is seen through, with hooks around its drawing for post-processing. With
/// `usePostprocessRT` it draws into a target of the screen's size, published as "_UIPostprocessTex".
class UICamera : public engine::Component {
 public:
  /// Before each drawing of the UI, with the camera.
  engine::Event<engine::Camera&> onPreRenderCallback;
  /// After each drawing, with the target drawn into (empty without `usePostprocessRT`).
  engine::Event<engine::Ref<engine::Texture>> onPostprocessCallback;

  engine::Ref<engine::Camera> currentCamera() const { return m_CurrentCamera; }
  bool usePostprocessRT() const { return m_UsePostprocessRT; }
  /// Off clears the published texture.
  void usePostprocessRT(bool use);

  void Bind(engine::Fields& fields) override;
  void Awake() override;
  void OnDestroy() override;

  static constexpr const char* kPostprocessTexture = "_UIPostprocessTex";

 private:
  void BeforeRender(engine::Camera& camera);
  void AfterRender(engine::Camera& camera);
  void ReleaseTarget();

  engine::Ref<engine::Camera> m_CurrentCamera;
  bool m_UsePostprocessRT = false;
  glm::ivec2 m_LastScreenSize{0, 0};
  engine::Ref<engine::RenderTarget> m_CameraRT;
};

}  // namespace Game::UI
