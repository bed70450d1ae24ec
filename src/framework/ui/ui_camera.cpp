/*
 * Sends the UI camera's drawing into an off-screen target when asked, and publishes the result to
 * shaders. The render events are static and carry the camera, so both handlers first drop cameras
 * other than their own. The target is made or resized just before a draw, and handed to listeners
 * and shaders just after it.
 */
#include "framework/ui/ui_camera.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_target.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace Game::UI {

ENGINE_COMPONENT(UICamera);

void UICamera::Bind(engine::Fields& fields) { fields("use_postprocess_rt", m_UsePostprocessRT); }

void UICamera::Awake() {
  m_CurrentCamera = GetNode().GetComponent<engine::Camera>();
  engine::Camera::PreRender().Add(this, &UICamera::BeforeRender);
  engine::Camera::PostRender().Add(this, &UICamera::AfterRender);
}

void UICamera::OnDestroy() {
  engine::Camera::PreRender().RemoveAll(this);
  engine::Camera::PostRender().RemoveAll(this);
  ReleaseTarget();
}

void UICamera::usePostprocessRT(bool use) {
  m_UsePostprocessRT = use;
  // Turning it on needs no more, as the next BeforeRender makes the target.
  if (use) return;
  ReleaseTarget();
  engine::ShaderGlobals::SetTexture(kPostprocessTexture, {});
}

void UICamera::ReleaseTarget() {
  // The camera lets go before the target is destroyed, but a target that other code has set stays
  // in place.
  if (m_CurrentCamera && m_CameraRT && m_CurrentCamera->TargetTexture() == m_CameraRT) {
    m_CurrentCamera->SetTargetTexture({});
  }
  engine::Destroy(m_CameraRT);
  m_CameraRT.Reset();
}

void UICamera::BeforeRender(engine::Camera& camera) {
  if (&camera != m_CurrentCamera.Get()) return;
  onPreRenderCallback.Raise(camera);
  if (!m_UsePostprocessRT) return;
  const glm::ivec2 screen(engine::Screen::Size());
  if (!m_CameraRT || screen != m_LastScreenSize) {
    ReleaseTarget();
    m_CameraRT = engine::RenderTarget::Create(screen.x, screen.y);
    m_LastScreenSize = screen;
  }
  camera.SetTargetTexture(m_CameraRT);
}

void UICamera::AfterRender(engine::Camera& camera) {
  if (&camera != m_CurrentCamera.Get()) return;
  engine::Ref<engine::Texture> texture = m_CameraRT ? m_CameraRT->ColorTexture() : engine::Ref<engine::Texture>();
  onPostprocessCallback.Raise(texture);
  // Read after the listeners ran, so one that turns the target off keeps the released texture from
  // being published.
  if (m_UsePostprocessRT) engine::ShaderGlobals::SetTexture(kPostprocessTexture, texture);
}

}  // namespace Game::UI
