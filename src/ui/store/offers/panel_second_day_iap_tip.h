#pragma once

#include <functional>

#include "engine/core/routine.h"
#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"
#include "framework/windows/window_animation.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace Tessary::UI {

class LocalizationAgent;

/// Stands before a video on a later day: the cheap weekly Premium beside its normal price, and the video, which can
/// be watched after a short countdown. It keeps the days on which it was shown.
class Panel_SecondDayIapTip final : public Game::UI::BaseWindow, public Game::UI::IWindowAnimation {
 public:
  UI_RES_PATH("UI/Prefabs/Store/Offers/Panel_SecondDayIapTip");
  using Action = std::function<void()>;
  static constexpr const char* kShownKey = "ShownSecondDayIapTip";
  static constexpr const char* kActiveDayKey = "SecondDayIapTipActiveDay";
  static constexpr const char* kThirdDayKey = "ThirdDayIapTipActiveDay";
  static constexpr int kCountdownSeconds = 3;
  static constexpr float kRowGap = 10;

  static void ShowView(Action watchVideoAction);
  static void SetHasShowThisTipView();
  static int GetShowThisTipActiveDay();
  static void SetThirdDayIapTipActiveDay();
  static int GetThirdDayIapTipActiveDay();
  static void HideView();

  void RefreshAdStatus(int secondsLeft);

  void EnterAnimation(const Game::UI::UIWindowContextData& showData, Game::UI::Action onComplete) override;
  void ExitAnimation(const Game::UI::UIWindowContextData& hideData, Game::UI::Action onComplete) override;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInitEnd() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnShow(const Game::UI::UIWindowContextData& showData) override;
  void OnHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnClickButton(engine::Ref<engine::Node> button) override;
  void OnAndroidBackDown() override;

 private:
  engine::Routine CountDown();

  engine::Ref<engine::Node> content;
  engine::Ref<engine::Node> closeBtn;
  engine::Ref<engine::Node> videoBtn;
  engine::Ref<engine::Node> payBtn;
  engine::Ref<LocalizationAgent> title;
  engine::Ref<engine::Label> noticeTxt;
  engine::Ref<engine::Node> hasAdPanel;
  engine::Ref<engine::Node> noAdPanel;
  engine::Ref<engine::Label> priceTxt;
  engine::Ref<engine::Label> oldpriceTxt;
  engine::Ref<LocalizationAgent> desTxt;
  engine::Ref<engine::Node> privacyPolicyBtn;
  engine::Ref<engine::Node> termsOfUseBtn;
  Action watchVideoHandle;
  engine::RoutineHandle countdown;
};

}  // namespace Tessary::UI
