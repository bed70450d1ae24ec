#pragma once

#include <optional>
#include <string>

#include "commerce/analytics/statistics_helper_new.h"
#include "data/records/content_records.h"
#include "engine/core/routine.h"
#include "framework/time/date_time.h"
#include "framework/windows/popup_window.h"
#include "framework/windows/ui_res_path.h"

namespace Tessary::UI {

class Discount_ProductPanelComp;
class Discount_SubscribePanelComp;

/// The server's discount offer, as a pack of props or as the cheap weekly Premium, with the time left. It keeps the
/// day it last showed, so that it comes once a day.
class Panel_DiscountProductPopView final : public Game::UI::PopupWindow {
 public:
  UI_RES_PATH("UI/Prefabs/Store/Offers/Panel_DiscountProductPopView");
  using Source_dlg_discount = StatisticsHelper_New::Source_dlg_discount;
  static constexpr const char* kLastShownKey = "LastShownDiscountPopViewTime";
  static constexpr const char* kNeverShown = "1980-1-1";
  static constexpr double kTickSeconds = 1.0;

  static void ShowView(const DiscountConfig* config, Source_dlg_discount source);
  static Game::UI::UIWindowContextData GetShowViewContxtData(const DiscountConfig& config, Source_dlg_discount source);
  static void SetShowTime(YTime::DateTime time);
  static YTime::DateTime GetShowTime();
  static bool HadShownToday();
  static void HideView();
  /// Forgets the day kept for this run, as a new start does.
  static void ResetShowTimeCache() { s_lastShowTime.reset(); }
  /// "hh:mm:ss", hours unbounded, of the seconds left; zero once they have run out.
  static std::string FormatTime(double secondsLeft);

  void OnBtnClick(bool isSub);
  const std::optional<DiscountConfig>& offer() const { return m_config; }

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitEnd() override;
  void OnShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnClickButton(engine::Ref<engine::Node> button) override;
  void OnClickBgMask() override { Close(); }
  void OnAndroidBackDown() override { Close(); }
  engine::Ref<engine::Node> PopupPanel() const override { return content; }

 private:
  void ShowTime();
  void ShowRemaining(double seconds);
  engine::Routine CountDown();
  void SendPurchaseMsg(bool isSub);
  void Close();
  void Send(StatisticsHelper_New::Action_dlg_discount action) const;

  engine::Ref<engine::Node> content;
  engine::Ref<Discount_ProductPanelComp> productPanel;
  engine::Ref<Discount_SubscribePanelComp> subscribePanel;
  std::optional<DiscountConfig> m_config;
  Source_dlg_discount m_source = Source_dlg_discount::retention_user_pop;
  engine::RoutineHandle m_countdown;
  YTime::DateTime m_endTime;
  static inline std::optional<YTime::DateTime> s_lastShowTime;
};

}  // namespace Tessary::UI
