/*
 * Turns a spinner over a black mask and brings up the close button after kShowCloseButtonSeconds.
 * The spin starts before the window shows and the wait after it has shown; both end before it
 * hides, so each show begins with no button and a full wait.
 */
#include "ui/store/purchase/panel_purchase_loading.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace Tessary::UI {

ENGINE_COMPONENT(Panel_purchase_loading);

void Panel_purchase_loading::Bind(engine::Fields& fields) {
  fields("btn_close", btn_close)("img_spinner", img_spinner);
}

void Panel_purchase_loading::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Top;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::Black;
}

bool Panel_purchase_loading::IsCloseButtonShown() const { return btn_close->ActiveSelf(); }

void Panel_purchase_loading::OnBeforeShow(const Game::UI::UIWindowContextData&) {
  btn_close->SetActive(false);
  // A spin still running would turn the same node twice over.
  m_spin.Kill();
  img_spinner->SetLocalEulerAngles(glm::vec3(0));
  // A full turn in 1.2 seconds at even speed ends on the angle it began with, so the endless
  // restart shows no jump.
  m_spin = engine::Tween::Rotate(img_spinner, glm::vec3(0, 0, -360), 1.2f)
               .SetEase(engine::Ease::Linear)
               .SetLoops(-1, engine::LoopType::Restart);
}

void Panel_purchase_loading::OnAfterShow(const Game::UI::UIWindowContextData&) {
  m_showCloseRoutine.Stop();
  m_showCloseRoutine = StartRoutine(ShowCloseButtonLater());
}

engine::Routine Panel_purchase_loading::ShowCloseButtonLater() {
  co_await engine::Seconds(kShowCloseButtonSeconds);
  btn_close->SetActive(true);
}

void Panel_purchase_loading::OnBeforeHide(const Game::UI::UIWindowContextData&) {
  m_showCloseRoutine.Stop();
  m_showCloseRoutine = {};
  m_spin.Kill();
}

void Panel_purchase_loading::OnClickButton(engine::Ref<engine::Node> button) {
  if (button == btn_close) Hide();
}

}  // namespace Tessary::UI
