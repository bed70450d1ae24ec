/*
 * Shows a small form with two text fields. OK passes both texts to MainListener_RK and hides the
 * form, while Cancel just hides it.
 */
#include "app/debug/panel_activity_test.h"

#include "app/listeners/main_listener_rk.h"
#include "engine/scene/fields.h"
#include "engine/ui/widgets/input_field.h"
#include "framework/ui/scale_button.h"

namespace Tessary {

ENGINE_COMPONENT(Panel_ActivityTest);

// OnInit uses both buttons without a test, so they must be bound before it runs.
void Panel_ActivityTest::Bind(engine::Fields& fields) {
  fields("inputField_eventId", inputField_eventId)("inputField_eventType", inputField_eventType)("okBtn", okBtn)(
      "cancelBtn", cancelBtn);
}

void Panel_ActivityTest::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup2;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::Black;
}

void Panel_ActivityTest::OnInit() {
  okBtn->on_click.Add(this, &Panel_ActivityTest::__OkBtnClick);
  cancelBtn->on_click.Add(this, &Panel_ActivityTest::__CancelBtnClick);
}

void Panel_ActivityTest::__OkBtnClick() {
  const std::string& eventId = inputField_eventId->Text();
  // Without an id nothing is sent and the form stays open. The type isn't checked and may be
  // empty.
  if (eventId.empty()) return;
  MainListener_RK::Instance()->ShowActivityRewardWindow(eventId, inputField_eventType->Text());
  Hide();
}

}  // namespace Tessary
