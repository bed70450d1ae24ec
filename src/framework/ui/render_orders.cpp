#include "framework/ui/render_orders.h"

#include "engine/anim/particle_system.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace Game::UI {

ENGINE_COMPONENT(UICanvasRenderOrder);
ENGINE_COMPONENT(UIEffectRenderOrder);

void UICanvasRenderOrder::Setup() const {
  if (m_IsInit) return;
  m_IsInit = true;
  canvas = GetNode().GetComponent<engine::Canvas>();
  _originalValue = canvas ? canvas->SortingOrder() : 0;
}

int UICanvasRenderOrder::sortingOrder() const {
  Setup();
  return canvas ? canvas->SortingOrder() : 0;
}

void UICanvasRenderOrder::sortingOrder(int order) {
  Setup();
  if (canvas) canvas->SetSortingOrder(order);
}

int UICanvasRenderOrder::originalValue() const {
  Setup();
  return _originalValue;
}

void UIEffectRenderOrder::Setup() const {
  if (m_IsInit) return;
  m_IsInit = true;
  m_PSRenderer = GetNode().GetComponent<engine::ParticleSystem>();
  _originalValue = m_PSRenderer ? m_PSRenderer->SortingOrder() : 0;
}

int UIEffectRenderOrder::sortingOrder() const {
  Setup();
  return m_PSRenderer ? m_PSRenderer->SortingOrder() : 0;
}

void UIEffectRenderOrder::sortingOrder(int order) {
  Setup();
  if (m_PSRenderer) m_PSRenderer->SetSortingOrder(order);
}

int UIEffectRenderOrder::originalValue() const {
  Setup();
  return _originalValue;
}

}  // namespace Game::UI
