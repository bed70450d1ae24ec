#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/tween.h"
#include "framework/singleton/singleton.h"
#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"
#include "framework/windows/window_animation.h"

namespace engine {
class CanvasGroup;
class Label;
class Node;
class Toggle;
}  // namespace engine

namespace Tessary {
class TempData_DivertHazelwickInfo;
}

namespace Tessary::Hazelwick {

/// The promotion of the sister colouring app: whether it may show, its daily pop-up, its help guide, and the
/// transfer code that the page shows, asked once a run.
class DivertHazelwickControl final : public Game::Singleton<DivertHazelwickControl> {
 public:
  static constexpr const char* GuideShowSaveKey = "_DivertHazelwick_GuideShow_";
  static constexpr const char* PopupWindowShowSaveKey = "_DivertHazelwick_PopupWindowShow_";
  static constexpr const char* PopupWindowNeverShowSaveKey = "_DivertHazelwick_PopupWindowNeverShow_";
  /// The address of the sister app's store page, a setting.
  static constexpr std::string_view kStoreSetting = "promo.store_url";
  static constexpr const char* kSisterAppId = "com.hazelwick.paint.free";

  static bool CanShowDivertHazelwick();
  void ShowView();
  void CheckShowPopupWindow();
  void CheckShowGuideWindow(bool force);
  static bool IsHasShownVersionUpdateWindowToday();
  static void SavePopupWindowShowDate();
  static bool IsPopupWindowNeverShow();
  static void SetPopupWindowNeverShow();
  static int GetVipLevel();
  static std::string FormatUrl(std::string_view method);
  static std::string GetUrlFormatString();
  /// The sister app's page in the store.
  static std::string StoreUrl();
  /// The device's date, as the once-a-day record keeps it: "YYYY-MM-DD".
  static std::string Today();

  std::shared_ptr<TempData_DivertHazelwickInfo> RewardInfo;

 private:
  friend class Game::Singleton<DivertHazelwickControl>;
  DivertHazelwickControl() = default;
};

/// The transfer page: the player's code, what it brings in the sister app, and the ways to copy it and go there.
class Panel_DivertHazelwick final : public Game::UI::BaseWindow, public Game::UI::IWindowAnimation {
 public:
  UI_RES_PATH("UI/Prefabs/DivertHazelwick/Panel_DivertHazelwick");

  void EnterAnimation(const Game::UI::UIWindowContextData& showData, Game::UI::Action onComplete) override;
  void ExitAnimation(const Game::UI::UIWindowContextData& hideData, Game::UI::Action onComplete) override;
  void Bind(engine::Fields& fields) override;

  Game::UI::Action closeHandler;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInitEnd() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnClickButton(engine::Ref<engine::Node> button) override;
  void OnAndroidBackDown() override { Hide(true); }

 private:
  engine::Ref<engine::Node> contentPanel;
  engine::Ref<engine::Node> topRect;
  engine::Ref<engine::Node> middleRect;
  engine::Ref<engine::Node> adpatContent;
  engine::Ref<engine::Label> tipTxt;
  engine::Ref<engine::Node> closeBtn;
  engine::Ref<engine::Node> helpBtn;
  engine::Ref<engine::Node> downloadBtn;
  engine::Ref<engine::Label> vipDays;
  engine::Ref<engine::Label> tokenNum;
  engine::Ref<engine::Label> themeName;
  engine::Ref<engine::Label> codeTxt;
  engine::Ref<engine::Node> copyBtn;
  engine::Sequence m_pulse;
};

/// The steps of moving over to the sister app, shown one after another.
class Panel_DivertHazelwick_Guide final : public Game::UI::BaseWindow, public Game::UI::IWindowAnimation {
 public:
  UI_RES_PATH("UI/Prefabs/DivertHazelwick/Panel_DivertHazelwick_Guide");

  void ClearShowAnim();
  void EnterAnimation(const Game::UI::UIWindowContextData& showData, Game::UI::Action onComplete) override;
  void ExitAnimation(const Game::UI::UIWindowContextData& hideData, Game::UI::Action onComplete) override;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterShow(const Game::UI::UIWindowContextData& showData) override;
  void OnBeforeHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnClickButton(engine::Ref<engine::Node> button) override;
  void OnAndroidBackDown() override;

 private:
  engine::Ref<engine::Node> closeBtn;
  engine::Ref<engine::Node> btnMask;
  engine::Ref<engine::Node> btnClick;
  engine::Ref<engine::Node> trContent;
  engine::Ref<engine::Node> animContent;
  engine::Sequence _showAnimSequence;
};

/// The daily invitation to the sister app, with a box to stop it coming.
class Panel_DivertHazelwick_Popup final : public Game::UI::BaseWindow, public Game::UI::IWindowAnimation {
 public:
  UI_RES_PATH("UI/Prefabs/DivertHazelwick/Panel_DivertHazelwick_Popup");

  void EnterAnimation(const Game::UI::UIWindowContextData& showData, Game::UI::Action onComplete) override;
  void ExitAnimation(const Game::UI::UIWindowContextData& hideData, Game::UI::Action onComplete) override;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnClickButton(engine::Ref<engine::Node> button) override;
  void OnAndroidBackDown() override { Hide(true); }

 private:
  void Close();

  engine::Ref<engine::Node> confirmBtn;
  engine::Ref<engine::Node> closeBtn;
  engine::Ref<engine::Toggle> neverShowToggle;
};

}  // namespace Tessary::Hazelwick
