/*
 * Plays a guide made of a single step: the begin action fades the bubble in and moves the hand to
 * a named scene object, and a primary press sends the event that moves the guide on. The concrete
 * panels supply the object's name and a log text and share all the rest.
 */
#include "ui/activities/easter/easter_egg_step_guides.h"

#include "common/events/keyed/c_event_manager.h"
#include "engine/anim/tween.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/graphic.h"
#include "ui/popups/guide/guide_stage.h"

namespace Tessary::UI {

ENGINE_COMPONENT(Panel_Guide_EasterEgg_0_0);
ENGINE_COMPONENT(Panel_Guide_EasterEgg_0_1);
ENGINE_COMPONENT(Panel_Guide_EasterEgg_1_0);
ENGINE_COMPONENT(Panel_Guide_EasterEgg_1_1);
ENGINE_COMPONENT(Panel_Guide_EasterEgg_2_0);
ENGINE_COMPONENT(Panel_Guide_EasterEgg_2_1);
ENGINE_COMPONENT(Panel_Guide_EasterEgg_3_0);

void EasterEggStepGuide::Bind(engine::Fields& fields) {
  BasicGuidePanel::Bind(fields);
  fields("cg", cg)("graphic", graphic)("rect_hand", rect_hand);
}

void EasterEggStepGuide::OnInit() {
  BasicGuidePanel::OnInit();
  engine::Ref<EasterEggStepGuide> self(this);
  // The step number is ignored, as there is just one step. The Ref is checked on each call in case
  // the panel has gone.
  guideBeginAct = [self](int) {
    if (EasterEggStepGuide* guide = self.Get()) guide->OnBegin();
  };
  guideSuccessAct = [self](int) {
    if (EasterEggStepGuide* guide = self.Get()) engine::LogInfo("{}", guide->LogText());
  };
}

void EasterEggStepGuide::SetStages() { AddStep({}, "", GuideType::AlwaysPass, {}, true); }

void EasterEggStepGuide::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  BasicGuidePanel::OnBeforeShow(showData);
  // The begin step has already run; its fades start from nothing.
  if (cg) cg->SetAlpha(0);
  if (graphic) graphic->SetAlpha(0);
}

void EasterEggStepGuide::OnBegin() {
  if (cg) engine::Tween::Fade(cg, 1, kFadeSeconds);
  if (graphic) engine::Tween::Fade(graphic, 1, kFadeSeconds);
  if (!rect_hand) return;
  // Without its target the hand stays where the layout put it.
  if (engine::Ref<engine::Node> target = engine::Scenes::Find(TargetName())) {
    // The position is copied once, when the step begins, so the hand does not follow a target that
    // moves afterwards.
    rect_hand->SetWorldPosition(target->WorldPosition());
  }
}

void EasterEggStepGuide::OnUpdate() {
  BasicGuidePanel::OnUpdate();
  // The event goes through the shared event manager and names no panel, so the shown test keeps a
  // hidden hint from advancing some other guide. The press may land anywhere, not just on the
  // target.
  if (!IsShown() || !engine::Input::PrimaryDown()) return;
  Game::CEventManager::Instance()->DispatchEvent(static_cast<int>(Game::CEventType::GUIDE_NEXT_STEP),
                                                 Game::TEventData());
}

}  // namespace Tessary::UI
