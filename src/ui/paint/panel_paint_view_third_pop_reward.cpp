// The painting screen's offer of two extra hints after the player has been idle a while: whether it may show, the
// offer itself with its countdown, and the claim by rewarded video or video token.
#include "commerce/ads/ad_manager.h"
#include "commerce/analytics/statistics_helper_new.h"
#include "commerce/analytics/statisticser.h"
#include "common/events/payloads/common_args.h"
#include "common/prefs/game_prefs.h"
#include "data/records/prop_types.h"
#include "engine/core/log.h"
#include "facades/player/data_helper.h"
#include "net/config/server_config_helper.h"
#include "ui/paint/paint_view_tool_third.h"
#include "ui/paint/panel_paint_view_third.h"
#include "ui/paint/pop_reward_checker.h"
#include "ui/store/unlock/panel_use_video_token_tip.h"

namespace Tessary::UI {
namespace {

// Both ways of claiming the offer grant this amount: the rewarded video and the video token.
constexpr int kPopRewardHints = 2;

}  // namespace

// Sets up the state that CheckIsCanShowPopReward reads: the shown count returns to zero, the
// maximum comes from the server config, and the activation flag is read back from the prefs, where
// OnHintVideoFinished stores it.
void Panel_PaintView_Third::CheckIsStartPopReward() {
  if (engine::Ref<PopRewardChecker> checker = PopRewardChecker::Instance()) checker->StartCheck();
  engine::LogInfo("开启弹出+2Hint检测");
  m_shownPopRewardCount = 0;
  m_showPopRewardMaxCount = ServerConfigHelper::GetPopRewardShowCount();
  m_isPopRewardActivated = Game::GamePrefs::GetBool(kIsActivatePopRewardKey, false);
}

bool Panel_PaintView_Third::CheckIsCanShowPopReward() const {
  // With the server test on, the activation flag does not matter. With it off, the offer needs a
  // completed hint video first.
  if (!ServerConfigHelper::GetHint2ABTest() && !m_isPopRewardActivated) {
    engine::LogInfo("尝试触发弹出+2Hint, 但未用初次广告Hint激活");
    return false;
  }
  const int limit = ServerConfigHelper::GetPopHintLimitTest();
  // A stock equal to the limit still passes: with a limit of 2, a player holding 2 hints gets the
  // offer and one holding 3 does not.
  if (DataHelper::GetHintCount() > limit) {
    engine::LogInfo("尝试触发弹出+2Hint, 但Hint数量超过限制数量{}", limit);
    return false;
  }
  if (m_shownPopRewardCount >= m_showPopRewardMaxCount) {
    engine::LogInfo("尝试触发弹出+2Hint, 但出现次数已达上限{}", m_showPopRewardMaxCount);
    return false;
  }
  if (DataHelper::IsVipOrSuperVip()) {
    engine::LogInfo("尝试出发弹出+2hint,但是你是高贵的vip啊～");
    return false;
  }
  engine::LogInfo("成功触发弹出+2Hint");
  return true;
}

void Panel_PaintView_Third::OnTriggerPopReward(const std::shared_ptr<TriggerPopRewardArgs>& args) {
  if (!args || !CheckIsCanShowPopReward()) return;
  StatisticsHelper_New::Send_PaintView_PopupHintEvent(StatisticsHelper_New::Action_PaintView_PopupHint::show);
  // The countdown is loaded before the tool shows but started only in the callback given to Show.
  // The callback holds the tool rather than the panel, and tests it because it may be gone by
  // then.
  getHintTool->ResetTimer();
  getHintTool->SetTimer(args->duration);
  const engine::Ref<GetHintTool_Third> tool = getHintTool;
  getHintTool->Show([tool] {
    if (!tool) return;
    tool->PlayLoopAnimation();
    tool->StartTimer();
  });
  // Showing the offer uses up one appearance, claimed or not. With a maximum of 1, the next
  // trigger is refused.
  ++m_shownPopRewardCount;
}

void Panel_PaintView_Third::OnGetHintToolTimeEnd() { getHintTool->Hide(true); }

void Panel_PaintView_Third::OnGetHintToolClicked() {
  if (DataHelper::GetVideoTokenCount() < 1) {
    using AdShow = StatisticsAdShowRate;
    const engine::Ref<Statisticser> statistics = Statisticser::Instance();
    const std::string picName = m_picName;
    // Captures copies instead of the panel, so the video callback below can report and grant the
    // hints without touching the panel.
    auto send = [statistics, picName](AdShow::ActionProValue action) {
      if (statistics)
        statistics->SendAdShowRate(picName, action, AdShow::ObjectProValue::reward, AdShow::ScenesProValue::hint_pop);
    };
    send(AdShow::ActionProValue::try_to_show);
    if (AdManager::CanWatchVideoAD()) {
      send(AdShow::ActionProValue::show);
      AdManager::WatchVideoAD(false, [send](bool success) {
        if (!success) return;
        send(AdShow::ActionProValue::show_success);
        DataHelper::AddHintCount(kPopRewardHints, PropChangedReason::PopVideo);
      });
    }
  } else if (DataHelper::AddPropCount(-1, PropType::VideoToken, PropChangedReason::Use, true, true)) {
    // Read after the token was taken, so left + 1 is the count before it: from 3 tokens, left is 2
    // and the tip gets 3 and 2.
    const int left = DataHelper::GetVideoTokenCount();
    Panel_UseVideoTokenTip::ShowView(Panel_UseVideoTokenTip::PropToastTipType::videoToken, left + 1, left, 0);
    DataHelper::AddHintCount(kPopRewardHints, PropChangedReason::PopVideo);
    AdManager::StartCooldown_InterstitialAD();
  }
  // Reached on every path, so a click closes the offer even when no video is available.
  getHintTool->Hide(true);
}

}  // namespace Tessary::UI
