#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "framework/ui/base_ui_component.h"
#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"
#include "framework/windows/window_animation.h"

namespace engine {
class Button;
class Label;
class Node;
struct PointerEventData;
}  // namespace engine

namespace Game::UI {
class ScaleButton;
}

namespace Tessary {
struct PaintHighlightTextureIndexSelectArgs;
}

namespace Tessary::UI {

class AccountInfoComponent;
class HighLightExampleComp;
class SettingItemSwitch;
class SettingTipComp;

/// Why the settings page was opened: as itself, or to lead the player to the hide-coloured switch.
enum class GameSettingViewType { normal = 0, hideColoredGuide = 1 };

/// One settings row with a two-state switch: a tap flips it and hands the new state to `btnHandler`.
class PaintSettingItem final : public engine::Component {
 public:
  std::function<void(bool)> btnHandler;

  void SetStatus(bool status) { __SetStatus(status); }
  bool Status() const { return m_status; }
  engine::Ref<engine::Node> ButtonNode() const;

  void Awake() override;
  void Bind(engine::Fields& fields) override;

 private:
  void __SetStatus(bool status);
  void __OnBtnClick();

  engine::Ref<Game::UI::ScaleButton> btn;
  engine::Ref<engine::Label> title;
  engine::Ref<SettingItemSwitch> itemSwitch;
  bool m_status = false;
};

/// The row that opens the highlight chooser, with a preview of the stored highlight style.
class HighLightSetItem final : public Game::UI::BaseUIComponent {
 public:
  std::function<void()> btnHandler;

  void RefreshSprite();
  void Bind(engine::Fields& fields) override;
  void OnDestroy() override;

 protected:
  void OnInit() override;

 private:
  void OnBtnClick();
  void OnPaintHighlightTextureIndexSelect(const std::shared_ptr<PaintHighlightTextureIndexSelectArgs>& args);

  engine::Ref<Game::UI::ScaleButton> btn;
  engine::Ref<HighLightExampleComp> highLightExampleComp;
};

/// The settings page: the player's painting and app switches, the highlight style, the account block and the
/// links to help, cache clearing, the legal pages and the account deletion. It slides in from the right and closes
/// by its button, the back key or a quick swipe to the left.
class Panel_GameSetting final : public Game::UI::BaseWindow, public Game::UI::IWindowAnimation {
 public:
  UI_RES_PATH("UI/Prefabs/Setting/Panel_GameSetting");

  /// A swipe closes the page only when it is quicker than this and longer than `limitDragDistance` to the left.
  static constexpr float limitDragTime = 0.8f;
  static constexpr float limitDragDistance = 50;
  static constexpr const char* kAccountGuideRecordKey = "AccountGuideRecordKey";

  static void ShowView(const std::string& fromView, GameSettingViewType viewType);
  static float GetScaleX_Horizontal();
  static void OnAccountInfoLoginClick();

  float GetAndSetSwitchRootHeigth(engine::Ref<engine::Node> group);
  /// Closes the page when a drag of `duration` seconds was a quick swipe to the left.
  bool __CheckIsDragHide(double duration, const engine::PointerEventData& pointer);
  void StopHideColoredAni();

  GameSettingViewType ViewType() const { return viewType; }
  const std::string& FromView() const { return m_fromView; }
  bool HideColoredAniRunning() const;

  void EnterAnimation(const Game::UI::UIWindowContextData& showData, Game::UI::Action onComplete) override;
  void ExitAnimation(const Game::UI::UIWindowContextData& hideData, Game::UI::Action onComplete) override;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInit() override;
  void OnInitEnd() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterShow(const Game::UI::UIWindowContextData& showData) override;
  void OnBeforeHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnAndroidBackDown() override { Hide(); }
  void OnDestroyWindow() override;

 private:
  void _init();
  void SetVersion();
  void SetAdjustIphoneX();
  void SetBgSize_Wight();
  void InitBtnActive();
  void InitSubscriptions();
  void RefreshSwitches();
  void UpdateBtnActive();
  void UpdateBtnActiveWhenShown();
  void RelayoutRows();
  bool CheckToShowAccountGuide();
  void CheckPlayHideColoredGuideAni();

  void __OnItemNotifactionSwitchClick(bool status);
  void __OnItemAutoSwitchClick(bool status);
  void __OnItemHideColoredClick(bool status);
  void __OnItemHideNumberClick(bool status);
  void __OnItemVibrateClick(bool status);
  void __OnItemSoundClick(bool status);
  void __OnItemFillAnimatioClick(bool status);
  void __OnItemHighlightFlashClick(bool status);
  static void __SendSettingMsg(int type, bool status);
  static void __SendStatistics(int object, bool status);

  void OnClickCloseBtn() { Hide(); }
  void ClickContactUs();
  void ClickClearCache();
  void ClickPrivacyPolicy();
  void ClickTermsService();
  void ClickUmpConsent();
  void ClickFaq();
  void ClickBlockedPicture();
  void OnClickAccountLogout();
  void OnHighLightTxtureClick();
  void OnTipBtnClick();

  void __OnBgMaskBeginDrag();
  void __OnBgMaskEndDrag(engine::PointerEventData& pointer);
  void __OnScrollRectBeginDrag();
  void __OnScrollRectEndDrag(engine::PointerEventData& pointer);

  engine::Ref<engine::Node> contentPanel;
  engine::Ref<Game::UI::ScaleButton> closeBtn;
  engine::Ref<engine::Label> title;
  engine::Ref<engine::Node> scrollView;
  engine::Ref<engine::Label> appVersionText;
  std::vector<engine::Ref<engine::Node>> switchRoots;
  engine::Ref<PaintSettingItem> item_notifactionSwitch;
  engine::Ref<PaintSettingItem> item_AutoSwitch;
  engine::Ref<PaintSettingItem> item_HideColored;
  engine::Ref<PaintSettingItem> item_HideNumber;
  engine::Ref<PaintSettingItem> item_Vibrate;
  engine::Ref<PaintSettingItem> item_Sound;
  engine::Ref<PaintSettingItem> item_FillAnimation;
  engine::Ref<PaintSettingItem> item_HighLightFlash;
  engine::Ref<HighLightSetItem> highLightSetItem;
  engine::Ref<Game::UI::ScaleButton> contactUs;
  engine::Ref<Game::UI::ScaleButton> clearCache;
  engine::Ref<Game::UI::ScaleButton> privacyPolicy;
  engine::Ref<Game::UI::ScaleButton> termsService;
  engine::Ref<Game::UI::ScaleButton> umpConsent;
  engine::Ref<Game::UI::ScaleButton> faqBtn;
  engine::Ref<Game::UI::ScaleButton> blockedPicBtn;
  engine::Ref<AccountInfoComponent> accountInfoComponent;
  engine::Ref<Game::UI::ScaleButton> m_logoutBtn;
  engine::Ref<Game::UI::ScaleButton> tipBtn;
  engine::Ref<SettingTipComp> tipComp;

  std::string m_fromView;
  GameSettingViewType viewType = GameSettingViewType::normal;
  double m_dragTime_bgMask = 0;
  double m_dragTime_scrollRect = 0;
  std::optional<engine::Tween> hideColoredAni;
  bool m_initDone = false;

  static constexpr engine::Color color1{0.9607843f, 0.9607843f, 0.9607843f, 1};
  static constexpr engine::Color color2{0.78431374f, 0.78431374f, 0.78431374f, 1};
};

}  // namespace Tessary::UI
