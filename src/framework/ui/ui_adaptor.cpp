/*
 * Compares the screen size with the last one handled on each update and picks the scaler's match
 * again only when it differs.
 */
#include "framework/ui/ui_adaptor.h"

#include "engine/core/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas_scaler.h"

namespace Game::UI {

ENGINE_COMPONENT(UIAdaptor);

void UIAdaptor::Awake() {
  m_CanvasScaler = GetNode().GetComponent<engine::CanvasScaler>();
  Adapt();
}

void UIAdaptor::Update() {
  if (engine::Screen::Size() != m_LastScreenSize) Adapt();
}

void UIAdaptor::Adapt() {
  m_LastScreenSize = engine::Screen::Size();
  if (!m_CanvasScaler) return;
  const glm::vec2 reference = m_CanvasScaler->ReferenceResolution();
  const float aspect = m_LastScreenSize.x / m_LastScreenSize.y;
  // With a 1080 by 1920 reference (0.5625), a 1080 by 2400 screen (0.45) gives 0.
  m_CanvasScaler->SetMatchWidthOrHeight(aspect < reference.x / reference.y ? 0 : 1);
}

}  // namespace Game::UI
