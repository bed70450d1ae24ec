#pragma once

#include <functional>

#include "engine/core/routine.h"
#include "framework/windows/ui_res_path.h"
#include "ui/store/offers/weekly_premium_tip.h"

namespace Tessary::UI {

/// Stands before a video on a later day: the cheap weekly Premium beside its normal price, and the video, which can
/// be watched after a short countdown. It keeps the days on which it was shown.
class Panel_SecondDayIapTip final : public WeeklyPremiumTip {
 public:
  UI_RES_PATH("UI/Prefabs/Store/Offers/Panel_SecondDayIapTip");
  static constexpr const char* kShownKey = "ShownSecondDayIapTip";
  static constexpr const char* kActiveDayKey = "SecondDayIapTipActiveDay";
  static constexpr const char* kThirdDayKey = "ThirdDayIapTipActiveDay";
  static constexpr int kCountdownSeconds = 3;

  Panel_SecondDayIapTip();

  static void ShowView(Action watchVideoAction);
  static void SetHasShowThisTipView();
  static int GetShowThisTipActiveDay();
  static void SetThirdDayIapTipActiveDay();
  static int GetThirdDayIapTipActiveDay();
  static void HideView();

  void RefreshAdStatus(int secondsLeft);

  void Bind(engine::Fields& fields) override;

 protected:
  void OnShow(const Game::UI::UIWindowContextData& showData) override;
  void OnHide(const Game::UI::UIWindowContextData& hideData) override;

 private:
  engine::Routine CountDown();

  engine::Ref<engine::Label> noticeTxt;
  engine::RoutineHandle countdown;
};

}  // namespace Tessary::UI
