#pragma once

#include <functional>
#include <memory>

#include "framework/ui/base_ui_component.h"

namespace engine {
class Button;
class CanvasGroup;
class Node;
}  // namespace engine

namespace Tessary {
struct EasterActivityLevelChangedArgs;
struct VipLevelChangedArgs;
namespace FD {
class EasterActivityData;
class EasterActivityLevelData;
}  // namespace FD
}  // namespace Tessary

namespace Tessary::UI {

class EasterGiftPanelComp;
class EasterLevelItemComp;
class EasterLevelPanelComp;
class UISkeletonPlayer;

/// The hint of a first visit: a pointing hand over the first level card, gone at the first touch.
class EasterGuideCtrl final : public Game::UI::BaseUIComponent, public Game::UI::IUIComponentAnimation {
 public:
  static constexpr float kEnterSeconds = 0.6f;
  static constexpr float kExitSeconds = 0.5f;

  void Bind(engine::Fields& fields) override;
  void ShowGuide(const engine::Node& target);
  void SetAlpha(float alpha);
  void EnterAnimation(Game::UI::Action onFinish) override;
  void ExitAnimation(Game::UI::Action onFinish) override;

 protected:
  void OnInit() override;
  void OnBeforeShow() override;
  void OnAfterHide() override;
  void Update() override;

 private:
  engine::Ref<engine::Node> tipRoot;
  engine::Ref<engine::Node> skeletonRoot;
  engine::Ref<UISkeletonPlayer> skeletonPlayer;
  engine::Ref<engine::CanvasGroup> tip_canvasGroup;
};

/// The Easter page: countdown and gift bar, the four level cards, the rules and unlock-all buttons. Opens levels,
/// plays their unlock and hands out the gifts that fall due.
class EasterDetailContentComp final : public Game::UI::BaseUIComponent {
 public:
  static constexpr float kNotchExtra = 88;
  static constexpr float kTickSeconds = 1;
  static constexpr float kAfterBarSeconds = 0.3f;
  static constexpr float kGiftSpacing = 0.1f;
  static constexpr float kTipSeconds = 2.5f;

  void Bind(engine::Fields& fields) override;
  void ShowWithData(FD::EasterActivityData* data);
  void WindowBeforShow();
  void RefreshUnlockAllBtnState();
  void CheckToGetGiftReward();
  void CheckToShowGuide();
  void OnLevelItemClick(EasterLevelItemComp* item);

  engine::Ref<EasterLevelPanelComp> LevelPanel() const { return levelPanelComp; }
  engine::Ref<EasterGiftPanelComp> GiftPanel() const { return giftPanelComp; }
  engine::Ref<EasterGuideCtrl> Guide() const { return guideCtrl; }
  /// The activity as the store now holds it; null before the page is shown with one and after it hides.
  FD::EasterActivityData* ActivityData() const;

  std::function<void()> closeBtnHandle;

 protected:
  void OnInit() override;
  void OnBeforeShow() override;
  void OnAfterHide() override;
  void OnRelease() override;
  void Update() override;

 private:
  void Adapt();
  void Subscribe(bool on);
  void OnCloseBtnClick();
  void OnInfoBtnClick();
  void OnUnlockAllBtnClick();
  void OnEasterActivityLevelChanged(const std::shared_ptr<EasterActivityLevelChangedArgs>& args);
  void OnAfterVipLevelChanged(const std::shared_ptr<VipLevelChangedArgs>& args);
  void TryToUnlockLevel(FD::EasterActivityLevelData* level, EasterLevelItemComp* item);
  void DoWatchAd(int levelId);
  /// The props of a claimed gift are added and fly into their counters.
  static void ClaimGiftProps(int hints, int tokens);

  engine::Ref<engine::Node> topPanel;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> infoBtn;
  engine::Ref<engine::Node> listContent;
  engine::Ref<EasterGiftPanelComp> giftPanelComp;
  engine::Ref<EasterLevelPanelComp> levelPanelComp;
  engine::Ref<engine::Button> btn_UnlockAll;
  engine::Ref<EasterGuideCtrl> guideCtrl;
  bool hasActivity = false;
  bool m_NeedGuideAni = false;
  float last_tick_time = 0;
  bool m_subscribed = false;
};

}  // namespace Tessary::UI
