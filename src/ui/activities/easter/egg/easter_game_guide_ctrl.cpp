/*
 * Decides which of the numbered hints to show when the player opens the egg game or does something
 * in it. An action first marks the hints it makes needless as seen and then shows its own if that
 * is still new. The seen marks live in the preferences under one key per step, so they outlast the
 * visit.
 */
#include "ui/activities/easter/egg/easter_game_guide_ctrl.h"

#include "common/prefs/game_prefs.h"
#include "framework/windows/ui_manager.h"
#include "ui/activities/easter/easter_egg_step_guides.h"

namespace Tessary::UI {

ENGINE_COMPONENT(EasterGameGuideCtrl);

std::string EasterGameGuideCtrl::GetKeyWithIndex(int step) {
  // A changed prefix would make hints already seen appear again.
  return "EasterGameGuide_20240204_" + std::to_string(step);
}

bool EasterGameGuideCtrl::CheckHaveOpenGuide(int step) { return Game::GamePrefs::GetBool(GetKeyWithIndex(step)); }

void EasterGameGuideCtrl::RecordOpenGuide(int step) {
  if (!CheckHaveOpenGuide(step)) Game::GamePrefs::SetBool(GetKeyWithIndex(step), true);
}

void EasterGameGuideCtrl::ShowStep(int step) {
  if (auto windows = Game::UI::UIManager::Instance()) {
    switch (step) {
      case 0:
        windows->ShowWindow<Panel_Guide_EasterEgg_0_0>();
        break;
      case 1:
        windows->ShowWindow<Panel_Guide_EasterEgg_0_1>();
        break;
      case 2:
        windows->ShowWindow<Panel_Guide_EasterEgg_1_0>();
        break;
      case 3:
        windows->ShowWindow<Panel_Guide_EasterEgg_1_1>();
        break;
      case 4:
        windows->ShowWindow<Panel_Guide_EasterEgg_2_0>();
        break;
      case 5:
        windows->ShowWindow<Panel_Guide_EasterEgg_2_1>();
        break;
      case 6:
        windows->ShowWindow<Panel_Guide_EasterEgg_3_0>();
        break;
      default:
        break;
    }
  }
  // Recorded even if no window manager was there to show the hint, so a step gets one attempt.
  RecordOpenGuide(step);
}

void EasterGameGuideCtrl::Reach(std::initializer_list<int> earlier, int step) {
  for (int seen : earlier) RecordOpenGuide(seen);
  if (!CheckHaveOpenGuide(step)) ShowStep(step);
}

void EasterGameGuideCtrl::OnOpenAnimationEnd() { Reach({}, 0); }

void EasterGameGuideCtrl::OnPlayerOperate(EasterPlayerOperateType operate) {
  using Op = EasterPlayerOperateType;
  // A new player who goes straight to the stickers gets hint 2, and hint 1 is marked seen without
  // having been shown; a later colour change then shows nothing. Opening the expressions marks 0
  // and 3 but not 2, so hint 2 can still come afterwards.
  switch (operate) {
    case Op::ChangeColor:
      Reach({0}, 1);
      break;
    case Op::ClickNavigate_Sticker:
      Reach({0, 1}, 2);
      break;
    case Op::PutSticker:
      Reach({}, 3);
      break;
    case Op::ClickNavigate_Emoji:
      Reach({0, 3}, 4);
      break;
    case Op::ChangeEmoji:
      Reach({}, 5);
      break;
    case Op::ClickNavigate_Pattern:
      Reach({0, 5}, 6);
      break;
    case Op::ChangePattern:
    case Op::ClickNavigate_Color:
      break;
  }
}

}  // namespace Tessary::UI
