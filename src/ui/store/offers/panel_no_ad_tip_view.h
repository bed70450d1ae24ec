#pragma once

#include <functional>
#include <memory>

#include "engine/core/routine.h"
#include "framework/windows/ui_res_path.h"
#include "ui/store/offers/weekly_premium_tip.h"

namespace Tessary {
struct PayFinishArgs;
}

namespace Tessary::UI {

/// Opens instead of a video when none is ready: it keeps watching for one and offers the cheap weekly Premium in
/// the meantime.
class Panel_NoAdTipView final : public WeeklyPremiumTip {
 public:
  UI_RES_PATH("UI/Prefabs/NoAdTipView/Panel_NoAdTipView");
  static constexpr float kRecheckSeconds = 3;

  Panel_NoAdTipView();

  static void CheckToShow(Action watchVideoAction) { ShowView(std::move(watchVideoAction)); }
  static void ShowView(Action watchVideoAction);
  void RefreshAdStatus(bool isFirst);

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitEnd() override;
  void OnShow(const Game::UI::UIWindowContextData& showData) override;
  void OnHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnDestroyWindow() override;
  bool CanWatchVideo() const override;

 private:
  engine::Routine RecheckLater();
  void OnVideoStateChanged(bool ready);
  void OnPayFinish(const std::shared_ptr<PayFinishArgs>& args);

  engine::Ref<LocalizationAgent> noticeTxt;
  engine::RoutineHandle checkAdCoroutine;
  bool m_listening = false;
};

}  // namespace Tessary::UI
