#pragma once

#include <memory>
#include <string>

#include "activities/tidy/tidy_activity_statistics_ctrl.h"
#include "framework/ui/scale_button.h"
#include "ui/activities/tidy/tidy_tip_views.h"

namespace engine {
class Label;
}  // namespace engine

namespace Tessary {
struct TidyActivityInfoChangedArgs;
struct TidyActivityPropChangedArgs;
struct TidyActivityTaskChangedArgs;
struct VipLevelChangedArgs;
}  // namespace Tessary

namespace Tessary::UI {

class LocalizationAgent;

/// A task's button: coloured while it can act, grey while not, with its label.
class TidyTaskBtn final : public Game::UI::ScaleButton {
 public:
  void Bind(engine::Fields& fields) override;
  void SetGray(bool gray);
  void SetBtnTxt(const std::string& key);
  void ShowBtnTxt(bool show);
  void SetEnable(bool enable);

 private:
  engine::Ref<engine::Node> normalBg;
  engine::Ref<engine::Node> grayBg;
  engine::Ref<LocalizationAgent> btnTxt;
};

/// The key variant's daily tasks: open the app, finish a daily picture, watch a video; each pays keys.
class Panel_TidyActivityTaskView final : public TidyPopupWindow {
 public:
  UI_RES_PATH("UI/Prefabs/TidyActivity/Panel_TidyActivityTaskView");
  using BtnState = TidyActivityStatisticsCtrl::TaskBtnType;
  static constexpr float kNotch = 88;
  static constexpr float kKeyMoveSeconds = 0.8f;

  Panel_TidyActivityTaskView() : TidyPopupWindow(0.75f) {}
  static void ShowView();

  void OnLoginBtnClick();
  void OnDailyBtnClick();
  void OnWatchBtnClick();
  void ClamTask(TidyTaskType type);
  void DoWatchAd();
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterShow(const Game::UI::UIWindowContextData& showData) override;
  void OnBeforeHide(const Game::UI::UIWindowContextData& hideData) override;

 private:
  /// The tasks as the store now holds them; looked up each time, since a load or a new day may replace them.
  static const TidyTaskData* TaskData();
  void Refresh();
  void RefreshWatchBtn();
  void SendTap(TidyTaskType type, BtnState state);
  static BtnState StateOf(TaskStatus status);
  void OnVideoStateChanged(bool canWatch);
  void OnAfterVipLevelChanged(const std::shared_ptr<VipLevelChangedArgs>& args);
  void OnInfoChanged(const std::shared_ptr<TidyActivityInfoChangedArgs>& args);
  void OnTaskChanged(const std::shared_ptr<TidyActivityTaskChangedArgs>& args);
  void OnPropChanged(const std::shared_ptr<TidyActivityPropChangedArgs>& args);

  engine::Ref<engine::Node> topPanel;
  engine::Ref<TidyPropComp> keyPropComp;
  engine::Ref<Game::UI::ScaleButton> closeBtn;
  engine::Ref<TidyTaskBtn> btn_login;
  engine::Ref<TidyTaskBtn> btn_daily;
  engine::Ref<TidyTaskBtn> btn_watchAd;
  engine::Ref<engine::Label> remainAdCount;
  engine::Ref<engine::Node> adIcon;
  bool m_isCanWatchVideo = false;
  bool m_isVip = false;
};

}  // namespace Tessary::UI
