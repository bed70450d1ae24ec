#include "ui/activities/easter/egg/easter_game_guide_ctrl.h"

#include "common/prefs/game_prefs.h"

namespace Tessary::UI {

ENGINE_COMPONENT(EasterGameGuideCtrl);

std::string EasterGameGuideCtrl::GetKeyWithIndex(int step) {
  return "EasterGameGuide_20240204_" + std::to_string(step);
}

bool EasterGameGuideCtrl::CheckHaveOpenGuide(int step) { return Game::GamePrefs::GetBool(GetKeyWithIndex(step)); }

void EasterGameGuideCtrl::RecordOpenGuide(int step) {
  if (!CheckHaveOpenGuide(step)) Game::GamePrefs::SetBool(GetKeyWithIndex(step), true);
}

void EasterGameGuideCtrl::ShowStep(int step) {
  // TODO: Panel_Guide_EasterEgg_0_0 … Panel_Guide_EasterEgg_3_0 — show the step's hint window, with no context data.
  RecordOpenGuide(step);
}

void EasterGameGuideCtrl::Reach(std::initializer_list<int> earlier, int step) {
  for (int seen : earlier) RecordOpenGuide(seen);
  if (!CheckHaveOpenGuide(step)) ShowStep(step);
}

void EasterGameGuideCtrl::OnOpenAnimationEnd() { Reach({}, 0); }

void EasterGameGuideCtrl::OnPlayerOperate(EasterPlayerOperateType operate) {
  using Op = EasterPlayerOperateType;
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
