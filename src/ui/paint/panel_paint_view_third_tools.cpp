// The painting screen's hint and bucket buttons: whether a use is free, paid from the stock, with a video token or
// by a rewarded video; the hint reminder; and the counters' animations when the stock changes.
#include "commerce/ads/ad_manager.h"
#include "commerce/analytics/statistics_helper_new.h"
#include "commerce/analytics/statisticser.h"
#include "commerce/records/statistics_proxy.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/payloads/ui_response_args.h"
#include "common/events/ui_bridge.h"
#include "common/events/ui_response.h"
#include "common/prefs/game_prefs.h"
#include "common/sound/game_sound_help.h"
#include "data/records/prop_types.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "facades/data_manager/data_manager.h"
#include "facades/player/data_helper.h"
#include "net/config/server_config_helper.h"
#include "painting/canvas/paint_controller.h"
#include "painting/tools/paint_hint.h"
#include "progress/daily/daily_task_data_proxy.h"
#include "ui/navigation/ui_logic_controller.h"
#include "ui/paint/block_item.h"
#include "ui/paint/block_panel.h"
#include "ui/paint/bucket_tool.h"
#include "ui/paint/hint_tool.h"
#include "ui/paint/panel_paint_view_third.h"
#include "ui/store/unlock/panel_use_video_token_tip.h"

namespace Tessary::UI {
namespace {

using HintState = PaintHint::PaintHintAvailableState;
using Stats = StatisticsHelper_New;
using AdShow = StatisticsAdShowRate;

void SendUseTool(Stats::Action_PaintView_UseTool action, const std::string& picName,
                 Stats::Status_PaintView_UseTool status) {
  Stats::Send_PaintView_UseTool(action, picName, status);
}

/// The local record of successful bucket uses.
void RecordBucketSuccess() {
  // Without a data manager or its statistics proxy, the use goes unrecorded and the fill is not
  // affected.
  engine::Ref<FD::DataManager> data = FD::DataManager::Instance();
  if (StatisticsProxy* record = data ? data->statisticsProxy() : nullptr) record->UseBucketSuccess();
}

void SendAdShowRate(const std::string& picName, AdShow::ActionProValue action, AdShow::ScenesProValue scene) {
  if (engine::Ref<Statisticser> statistics = Statisticser::Instance()) {
    statistics->SendAdShowRate(picName, action, AdShow::ObjectProValue::reward, scene);
  }
}

/// Takes one video token, saved at once; false when there was none to take.
bool TakeVideoToken() { return DataHelper::AddPropCount(-1, PropType::VideoToken, PropChangedReason::Use, true, true); }

// Must run after the token has been taken, because the old count is rebuilt as left + 1: with 4
// tokens before the use, left is 3 and the tip gets 4 and 3.
void ShowTokenToastAndCooldown() {
  const int left = DataHelper::GetVideoTokenCount();
  Panel_UseVideoTokenTip::ShowView(Panel_UseVideoTokenTip::PropToastTipType::videoToken, left + 1, left, 0);
  AdManager::StartCooldown_InterstitialAD();
}

}  // namespace

// The hint paths call this again when they need the colour instead of keeping an earlier result,
// since the selection can change or be finished while a video plays. An empty result covers three
// cases: no palette, no selection, or a finished colour.
engine::Ref<BlockItem> Panel_PaintView_Third::SelectedUnfinishedItem() const {
  if (!blockPanel) return {};
  engine::Ref<BlockItem> item = blockPanel->curSelItem();
  // A colour whose last region was just painted has nothing left to hint or fill.
  if (!item || item->isFinish()) return {};
  return item;
}

bool Panel_PaintView_Third::IsCanUseHint() const {
  // Video tokens and videos do not count here: a player with no hints in stock and no unlimited
  // hints gets false, even while holding tokens.
  return DataHelper::HasUnlimitedhints() || DataHelper::GetHintCount() >= 1;
}

bool Panel_PaintView_Third::HasUsedHint() const { return DataHelper::GetUseHintTotalCount() > 0; }

// Hint.

void Panel_PaintView_Third::OnHintClicked() {
  const engine::Ref<BlockItem> item = SelectedUnfinishedItem();
  if (!item) return;
  engine::Ref<PaintController> controller = PaintController::InstanceNotAutoCreate();
  // Asked before any payment branch, so a hint the canvas refuses costs neither stock nor token
  // and starts no video.
  if (controller && controller->CanHint()) {
    GameSoundHelp::PlaySound2D("s_button");
    const int groupId = item->groupId();
    // The cheapest source for the player comes first: free use, then stock, then token, then
    // video. With 0 hints and 2 tokens, for example, the token branch runs and no video is
    // offered.
    if (DataHelper::HasRemoveAds(RemoveAdType::Hint)) {
      SendUseHelpMsg(groupId);
      SendUseTool(Stats::Action_PaintView_UseTool::click_hint, m_picName, Stats::Status_PaintView_UseTool::vip);
      DataHelper::RecordUseHintCount(1);
    } else if (DataHelper::GetHintCount() >= 1) {
      SendUseHelpMsg(groupId);
      SendUseTool(Stats::Action_PaintView_UseTool::click_hint, m_picName, Stats::Status_PaintView_UseTool::balance);
      // The hint message carries no result callback, so the stock is charged right after it is
      // sent. The bucket differs: its charge waits for the outcome of the fill.
      DataHelper::AddHintCount(-1, PropChangedReason::Use);
      DataHelper::RecordUseHintCount(1);
      hintTool->StopSpecialTipAnimation();
    } else if (DataHelper::GetVideoTokenCount() >= 1) {
      UseHintByToken();
    } else {
      WatchVideoForHint();
    }
    return;
  }
  // A hint is already on display, so its effect is played again on the same room and nothing is
  // charged. Other refusals do nothing.
  if (controller && controller->GetCanHintState() == static_cast<int>(HintState::AlreadyHint)) {
    controller->PlayHintEffectOnLastHintRoom();
  }
}

void Panel_PaintView_Third::UseHintByToken() {
  // The token is taken first, and a failed take ends the method before any hint is sent.
  if (!TakeVideoToken()) return;
  if (const engine::Ref<BlockItem> item = SelectedUnfinishedItem()) SendUseHelpMsg(item->groupId());
  ShowTokenToastAndCooldown();
}

void Panel_PaintView_Third::WatchVideoForHint() {
  // Both nested callbacks may run after the panel is gone, so they hold a reference and test it
  // before using any member.
  const engine::Ref<Panel_PaintView_Third> self(this);
  UILogicController::Instance()->NormalDoWatchVideo([self] {
    if (!self) return;
    SendAdShowRate(self->m_picName, AdShow::ActionProValue::try_to_show, AdShow::ScenesProValue::click_hint);
    // The attempt is reported before this test and the show after it, so the reports can tell
    // wanted videos from available ones. show_success follows in OnHintVideoFinished.
    if (!AdManager::CanWatchVideoAD()) {
      SendUseTool(Stats::Action_PaintView_UseTool::click_hint, self->m_picName, Stats::Status_PaintView_UseTool::no_ad);
      return;
    }
    SendAdShowRate(self->m_picName, AdShow::ActionProValue::show, AdShow::ScenesProValue::click_hint);
    AdManager::WatchVideoAD(false, [self](bool success) {
      if (self) self->OnHintVideoFinished(success);
    });
  });
}

// An unsuccessful video changes nothing. A successful one either gives a hint on the colour
// selected now, which may not be the one selected at the click, or adds a hint to the stock when
// there is no unfinished selection.
void Panel_PaintView_Third::OnHintVideoFinished(bool success) {
  if (!success) return;
  // The first completed hint video unlocks the idle offer tested in CheckIsCanShowPopReward.
  // Saving the flag keeps it for later sessions, and the test avoids writing it again.
  if (!m_isPopRewardActivated) {
    m_isPopRewardActivated = true;
    Game::GamePrefs::SetBool(kIsActivatePopRewardKey, true);
  }
  SendAdShowRate(m_picName, AdShow::ActionProValue::show_success, AdShow::ScenesProValue::click_hint);
  const engine::Ref<BlockItem> item = SelectedUnfinishedItem();
  // The item is also empty when the palette is null, so the inner test serves only to pick the log
  // text.
  if (!blockPanel || !item) {
    if (!blockPanel) {
      engine::LogWarning("blockPanel 意外的为null, 看视频使用hint失败, 自动补1个hint");
    } else {
      engine::LogWarning("blockPanel.curSelItem 意外的为null, 看视频使用hint失败, 自动补1个hint");
    }
    // The video was watched: the hint it paid for goes to the stock.
    DataHelper::AddHintCount(1, PropChangedReason::WatchVideo);
    return;
  }
  // The video pays for this hint directly: the use is recorded, but the stock is neither raised
  // nor lowered.
  SendUseHelpMsg(item->groupId());
  DataHelper::RecordUseHintCount(1);
  DataHelper::AddDailyTaskCount(FD::DailyTaskType::UseHints);
  SendUseTool(Stats::Action_PaintView_UseTool::click_hint, m_picName, Stats::Status_PaintView_UseTool::video);
  Stats::Send_AddProp(Stats::Action_AddProp::get_hint, Stats::Source_AddProp::hint_ad);
}

// The stock, token, video and free paths all send their hint through here. The reminder is stopped
// even when nobody listens to the event, so a hint request always ends the wait.
void Panel_PaintView_Third::SendUseHelpMsg(int groupId) {
  if (UIResponse::onClickHelpGame.HasHandlers()) {
    auto args = std::make_shared<ClickHelpGameArgs>();
    args->groupId = groupId;
    UIResponse::onClickHelpGame(args);
  }
  StopHintReminder();
}

// Bucket.

void Panel_PaintView_Third::OnBucketClicked() {
  if (!blockPanel || !blockPanel->curSelItem()) return;
  GameSoundHelp::PlaySound2D("s_button");
  if (DataHelper::HasRemoveAds(RemoveAdType::Bucket)) {
    // No charge depends on the outcome, so the callback is empty; SendUseBucketMsg tests it before
    // calling.
    SendUseBucketMsg({});
    SendUseTool(Stats::Action_PaintView_UseTool::click_bucket, m_picName, Stats::Status_PaintView_UseTool::vip);
  } else if (DataHelper::GetBucketCount() >= 1) {
    // The stock drops only once the fill reports success, so a failed fill costs nothing. The
    // callback captures nothing and so does not depend on the panel.
    SendUseBucketMsg([](bool used) {
      if (used) DataHelper::AddBucketCount(-1, PropChangedReason::Use);
    });
    SendUseTool(Stats::Action_PaintView_UseTool::click_bucket, m_picName, Stats::Status_PaintView_UseTool::balance);
  } else if (DataHelper::GetVideoTokenCount() >= 1) {
    UseBucketByToken();
  } else {
    WatchVideoForBucket();
  }
}

void Panel_PaintView_Third::UseBucketByToken() {
  // The order is the reverse of UseHintByToken: the fill comes first and the token is taken only
  // if it worked. When used is false, the && stops before TakeVideoToken, so neither the token nor
  // the tip is touched.
  SendUseBucketMsg([](bool used) {
    if (used && TakeVideoToken()) ShowTokenToastAndCooldown();
  });
}

void Panel_PaintView_Third::WatchVideoForBucket() {
  const engine::Ref<Panel_PaintView_Third> self(this);
  UILogicController::Instance()->NormalDoWatchVideo([self] {
    if (!self) return;
    SendAdShowRate(self->m_picName, AdShow::ActionProValue::try_to_show, AdShow::ScenesProValue::click_bucket);
    if (!AdManager::CanWatchVideoAD()) {
      SendUseTool(Stats::Action_PaintView_UseTool::click_bucket, self->m_picName,
                  Stats::Status_PaintView_UseTool::no_ad);
      return;
    }
    SendAdShowRate(self->m_picName, AdShow::ActionProValue::show, AdShow::ScenesProValue::click_bucket);
    // The panel is tested again here because it may have closed while the video played.
    AdManager::WatchVideoAD(false, [self](bool success) {
      if (self) self->OnBucketVideoFinished(success);
    });
  });
}

// The bucket stock is not lowered for a fill paid by video; it is only raised when that fill
// fails. The daily task counts successful fills alone.
void Panel_PaintView_Third::OnBucketVideoFinished(bool success) {
  if (!success) return;
  SendUseBucketMsg([](bool used) {
    if (!used) {
      // The fill failed after the video was watched: the bucket it paid for goes to the stock.
      DataHelper::AddBucketCount(1, PropChangedReason::WatchVideo);
      return;
    }
    DataHelper::AddDailyTaskCount(FD::DailyTaskType::UseBuckets);
  });
  // These reports concern the watched video, so they do not wait for the fill's result.
  SendUseTool(Stats::Action_PaintView_UseTool::click_bucket, m_picName, Stats::Status_PaintView_UseTool::video);
  Stats::Send_AddProp(Stats::Action_AddProp::get_bucket, Stats::Source_AddProp::bucket_ad);
  SendAdShowRate(m_picName, AdShow::ActionProValue::show_success, AdShow::ScenesProValue::click_bucket);
}

// Sends the selected colour to the canvas side and passes the outcome back through
// useResultAction. Without a palette or a selection the action gets false at once, which lets the
// callers skip the charge or return a bucket to the stock.
void Panel_PaintView_Third::SendUseBucketMsg(std::function<void(bool)> useResultAction) {
  if (!blockPanel) {
    engine::LogWarning("blockPanel 意外的为null, 使用bucket失败");
    if (useResultAction) useResultAction(false);
    return;
  }
  const engine::Ref<BlockItem> item = blockPanel->curSelItem();
  if (!item) {
    engine::LogWarning("blockPanel.curSelItem 意外的为null, 使用bucket失败");
    if (useResultAction) useResultAction(false);
    return;
  }
  if (!UIBridge::onUseBucket.HasHandlers()) return;
  auto args = std::make_shared<UseBucketArgs>();
  args->groupId = item->groupId();
  // Both positions are in world space, so the handler can relate the colour item to the bucket
  // button although they sit under different parents.
  args->position_item = item->rectTransform().WorldPosition();
  args->position_bucket = bucketTool->rectTransform().WorldPosition();
  // Wraps the caller's action so that a successful fill is recorded whichever way it was paid for.
  // The action is moved in here and must not be used below this point.
  args->onUseResult = [useResultAction = std::move(useResultAction)](bool used) {
    if (used) RecordBucketSuccess();
    if (useResultAction) useResultAction(used);
  };
  UIBridge::onUseBucket(args);
}

// The hint reminder.

void Panel_PaintView_Third::StartHintReminder(float seconds) {
  // Stopping the earlier routine first keeps at most one reminder waiting, so a new start restarts
  // the full wait.
  StopHintReminder();
  // The special reminder is for players who have never used a hint and have not seen it yet. With
  // the server test off it is the only reason to start: once its flag is set, this method starts
  // nothing.
  const bool special = DataHelper::GetUseHintTotalCount() < 1 && !HasTipHintToolSpecialAni();
  if (!ServerConfigHelper::GetHintABTest() && !special) return;
  m_hintReminderTimer = StartRoutine(HintReminder(seconds));
}

void Panel_PaintView_Third::StopHintReminder() {
  // The handle is emptied after the stop, so it does not keep pointing at a finished routine.
  m_hintReminderTimer.Stop();
  m_hintReminderTimer = {};
}

// Waits once, plays at most one animation and ends; another reminder needs a new
// StartHintReminder. The conditions are read after the wait, since the stock may have changed
// meanwhile.
engine::Routine Panel_PaintView_Third::HintReminder(float seconds) {
  co_await engine::Seconds(seconds);
  if (IsCanUseHint()) {
    if (DataHelper::GetUseHintTotalCount() < 1 && !HasTipHintToolSpecialAni()) {
      // The flag is set before the animation, so the special version is not chosen again. With no
      // usable hint this point is not reached, and the special reminder stays available for later.
      HasTipHintToolSpecialAni(true);
      hintTool->PlaySpecialTipAnimation();
    } else {
      hintTool->PlayTipAnimation();
    }
  }
  m_hintReminderTimer = {};
}

// The counters.

void Panel_PaintView_Third::PlayPropCountChangeAnimation(PropType type, int oldCount, int newCount,
                                                         Game::UI::Action onFinish) {
  // Only the bucket and the hint have a counter here. For other types the tool stays null and the
  // method returns without calling onFinish.
  BasePaintTool* tool = nullptr;
  if (type == PropType::Bucket) tool = bucketTool.Get();
  if (type == PropType::Hint) tool = hintTool.Get();
  if (!tool) return;
  // A drop or an unchanged count is written straight away and onFinish is not called: 3 to 2 just
  // shows 2. A rise such as 2 to 4 moves the icon first, then runs the number from 2 to 4 and
  // hands onFinish on.
  if (newCount <= oldCount) {
    tool->RefreshCount(newCount, false);
    return;
  }
  // The raw pointer is wrapped in a reference because the callback runs later, when the tool may
  // no longer exist.
  const engine::Ref<BasePaintTool> target(tool);
  tool->PlayIconMoveAni([target, oldCount, newCount, onFinish = std::move(onFinish)] {
    if (target) target->PlayCountTextAni(oldCount, newCount, onFinish);
  });
}

}  // namespace Tessary::UI
