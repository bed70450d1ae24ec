/*
 * Shows one of two graphics by a single flag, tints the title to match, and can let clicks flip
 * the flag. Setters and clicks change the flag and then go through one function that redraws
 * everything from it. The click handler lives on a listener component that is fetched or destroyed
 * as click checking goes on or off.
 */
#include "framework/ui/target_enable_ctrl.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/graphic.h"
#include "framework/ui/pointer_listeners.h"

namespace Game::UI {

ENGINE_COMPONENT(UIButtonTargetEnableCtrl);

void UIButtonTargetEnableCtrl::Bind(engine::Fields& fields) {
  fields.Optional("enable_target", enableTarget).Optional("disable_target", disableTarget);
  fields.Optional("title", titleInfo.title)("title_enable_color", titleInfo.enableColor)("title_disable_color",
                                                                                         titleInfo.disableColor);
  fields("check_click", m_CheckClick)("is_enable", m_IsEnable);
}

void UIButtonTargetEnableCtrl::Start() {
  Apply();
  ListenForClicks();
}

void UIButtonTargetEnableCtrl::IsTargetEnable(bool enable) {
  if (m_IsEnable == enable) return;
  m_IsEnable = enable;
  Apply();
}

void UIButtonTargetEnableCtrl::Apply() {
  if (enableTarget) enableTarget->GetNode().SetActive(m_IsEnable);
  if (disableTarget) disableTarget->GetNode().SetActive(!m_IsEnable);
  if (titleInfo.title) titleInfo.title->SetColor(m_IsEnable ? titleInfo.enableColor : titleInfo.disableColor);
}

void UIButtonTargetEnableCtrl::CheckClick(bool check) {
  if (m_CheckClick == check) return;
  m_CheckClick = check;
  ListenForClicks();
}

void UIButtonTargetEnableCtrl::ListenForClicks() {
  if (!m_CheckClick) {
    engine::Destroy(m_EventListener);
    m_EventListener.Reset();
    return;
  }
  m_EventListener = UIEventListener::Get(NodeRef());
  // The handler tests this reference first, so a click that arrives after the component is gone
  // does nothing.
  engine::Ref<UIButtonTargetEnableCtrl> self(this);
  m_EventListener->onClick = [self](engine::Ref<engine::Node>, engine::PointerEventData&) {
    if (!self) return;
    self->m_IsEnable = !self->m_IsEnable;
    self->Apply();
    // Told last, so the callback finds the graphics and the title already switched.
    if (self->onStateChanged) self->onStateChanged(self->m_IsEnable);
  };
}

}  // namespace Game::UI
