#pragma once

#include <functional>
#include <set>
#include <string>

#include "commerce/analytics/statistics_helper_new.h"
#include "engine/core/routine.h"
#include "framework/time/date_time.h"
#include "framework/windows/popup_window.h"
#include "framework/windows/ui_res_path.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace Tessary::UI {

/// Asks whether to leave the app, and counts down to the next day by the game's clock.
class Panel_QuitGameTip final : public Game::UI::PopupWindow {
 public:
  UI_RES_PATH("UI/Prefabs/NewPanel_GameMainWindow/Panel_QuitGameTip");

  /// The time left until the next day, "hh:mm:ss".
  static std::string FormatRemaining(YTime::DateTime now, YTime::DateTime nextDate);
  void Bind(engine::Fields& fields) override;

 protected:
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterShow(const Game::UI::UIWindowContextData& showData) override;
  void OnBeforeHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnClickButton(engine::Ref<engine::Node> button) override;
  engine::Ref<engine::Node> PopupPanel() const override { return panel; }

 private:
  engine::Routine CountDown();
  bool RefreshTime();

  engine::Ref<engine::Node> panel;
  engine::Ref<engine::Node> btn_ok;
  engine::Ref<engine::Node> btn_no;
  engine::Ref<engine::Node> btn_close;
  engine::Ref<engine::Label> lb_time;
  YTime::DateTime nextDate;
  engine::RoutineHandle m_countDown;
};

/// Tells the player of a newer version and sends them to the store.
class Panel_VersionUpdate final : public Game::UI::PopupWindow {
 public:
  UI_RES_PATH("UI/Prefabs/NewPanel_VersionUpdate/NewPanel_VersionUpdate");
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnClickButton(engine::Ref<engine::Node> button) override;
  void OnClickBgMask() override { Hide(true); }
  engine::Ref<engine::Node> PopupPanel() const override { return content; }

 private:
  engine::Ref<engine::Node> confirmBtn;
  engine::Ref<engine::Node> closeBtn;
  engine::Ref<engine::Label> newVersionContent;
  engine::Ref<engine::Node> content;
  float m_contentHeight = 0;
};

/// Asks the player to let the game send reminders; told apart by where it was opened from.
class Panel_NotificationSettingTip final : public Game::UI::PopupWindow {
 public:
  UI_RES_PATH("UI/Prefabs/NotificationSettingTip/Panel_NotificationSettingTip");
  using Source = StatisticsHelper_New::Source_Dlg_Notification_Guide;

  static constexpr const char* kHideAction = "onHide";
  static engine::Ref<Panel_NotificationSettingTip> ShowView(Source source, std::function<void()> onHide);
  Source source() const { return m_source; }
  void Bind(engine::Fields& fields) override;

 protected:
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnClickButton(engine::Ref<engine::Node> button) override;
  void OnAndroidBackDown() override;
  engine::Ref<engine::Node> PopupPanel() const override { return content; }

 private:
  void OnCancel();
  void OnSetNow();

  engine::Ref<engine::Node> content;
  engine::Ref<engine::Node> closeBtn;
  engine::Ref<engine::Node> setNowBtn;
  std::function<void()> onHideHandle;
  Source m_source = Source::auto_;
};

/// Tells the player that a picture came out black, once a picture in a run.
class Panel_BlackPictureTipView final : public Game::UI::PopupWindow {
 public:
  UI_RES_PATH("UI/Prefabs/Panel_BlackPictureTipView/Panel_BlackPictureTipView");

  static constexpr const char* kCloseAction = "closeHandle";
  /// False, and nothing shown, for an empty name or one already told of in this run.
  static bool TryShowView(const std::string& picName, std::function<void()> onClose);
  static void ForgetTippedPictures() { hadTipPics().clear(); }
  void Bind(engine::Fields& fields) override;

 protected:
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnClickButton(engine::Ref<engine::Node> button) override;
  engine::Ref<engine::Node> PopupPanel() const override { return content; }

 private:
  static std::set<std::string, std::less<>>& hadTipPics();

  engine::Ref<engine::Node> content;
  engine::Ref<engine::Node> closeBtn;
  engine::Ref<engine::Node> okBtn;
  std::function<void()> onCloseHandle;
};

}  // namespace Tessary::UI
