/*
 * Flips one card to its back or front from two buttons and logs a line when a flip finishes. The
 * card is set to its front before each show, and since its binding is optional, every use tests it
 * first.
 */
#include "ui/popups/debug/panel_qv_test.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "framework/ui/scale_button.h"
#include "ui/activities/flip_card/flip_card_ani_comp.h"

namespace Tessary::UI {

ENGINE_COMPONENT(Panel_QVTest);

void Panel_QVTest::Bind(engine::Fields& fields) {
  fields.Optional("fcac", fcac);
  fields("btn_doBack", btn_doBack)("btn_doFront", btn_doFront);
}

void Panel_QVTest::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup2;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::Black;
}

void Panel_QVTest::OnInit() {
  btn_doBack->on_click.Add(this, [this] { Turn(true); });
  btn_doFront->on_click.Add(this, [this] { Turn(false); });
}

void Panel_QVTest::OnBeforeShow(const Game::UI::UIWindowContextData&) {
  if (fcac) fcac->SetState(FlipCardAniComp::CardState::Front);
}

void Panel_QVTest::Turn(bool back) {
  if (!fcac) return;
  // Neither button starts a second flip during a running one; the press only sets the card to the
  // state it already reports.
  if (fcac->OnAnimation()) {
    fcac->SetState(fcac->State());
    return;
  }
  // The completion callback may run after Turn has returned, so it copies this pointer, which
  // refers to a constant string that lives as long as the program.
  const char* done = back ? kBackDoneLog : kFrontDoneLog;
  fcac->DoFilpCard(back ? FlipCardAniComp::CardState::Back : FlipCardAniComp::CardState::Front,
                   [done] { engine::LogInfo("{}", done); });
}

}  // namespace Tessary::UI
