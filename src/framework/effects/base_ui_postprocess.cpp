/*
 * Connects a component to the UI camera's postprocess callback while it is enabled, and gives a
 * raw image a material made from the frosted-glass shader. The camera found on enabling is kept,
 * so that disabling removes the handler from the same one.
 */
#include "framework/effects/base_ui_postprocess.h"

#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/raw_image.h"
#include "framework/logging/debuger.h"
#include "framework/text/text_format.h"
#include "framework/ui/ui_camera.h"
#include "framework/windows/base_window.h"
#include "framework/windows/ui_manager.h"

namespace Game::UI {

ENGINE_COMPONENT(UIFrostedGlass);

void BaseUIPostprocess::OnEnable() {
  engine::Ref<UIManager> manager = UIManager::InstanceNotAutoCreate();
  // Without a manager the camera stays empty, and neither enabling nor disabling touches a
  // callback.
  m_Camera = manager ? manager->uiCamera() : engine::Ref<UICamera>();
  if (m_Camera) m_Camera->onPostprocessCallback.Add(this, &BaseUIPostprocess::Postprocess);
}

void BaseUIPostprocess::OnDisable() {
  if (m_Camera) m_Camera->onPostprocessCallback.Remove(this, &BaseUIPostprocess::Postprocess);
  m_Camera.Reset();
}

void UIFrostedGlass::Awake() {
  m_RawImage = GetNode().GetComponent<engine::RawImage>();
  engine::Ref<engine::Shader> shader = engine::Shader::Find(kShader);
  if (!shader) {
    Debuger::LogError(std::string("can't find shader named \"") + kShader + "\"");
    // The raw image then keeps the material it had.
    return;
  }
  m_RawImageMat = engine::Material::Create(shader);
  if (m_RawImage) m_RawImage->SetMaterial(m_RawImageMat);
}

void UIFrostedGlass::Start() {
  engine::Ref<BaseWindow> window = GetNode().GetComponentInParent<BaseWindow>();
  // Both checks only log; the component goes on working under a wrong window or none.
  if (!window) {
    Debuger::LogError("UIFrostedGlass: can't find BaseWindow!");
  } else if (window->WindowProperty().windowType != UIWindowType::SpecialEffect) {
    Debuger::LogError(
        FormatText("UIFrostedGlass: windowType is not UIWindowType.SpecialEffect, you should set "
                   "UIWindowType.SpecialEffect if use this effect!, window = {0}",
                   window->ClassName()));
  }
}

// Awake created this material for this component alone, so it has to be destroyed along with it.
void UIFrostedGlass::OnDestroy() { engine::Destroy(m_RawImageMat); }

}  // namespace Game::UI
