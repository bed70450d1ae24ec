/*
 * Keeps activity counters over several spans (the current picture, the day, all time) and passes
 * new totals to the two delivery milestone objects. Init subscribes the handlers and Load supplies
 * the record that nearly every method checks for first. Opening a picture starts the clock that
 * Tick advances; leaving or finishing it stops the clock. Unlike the other counters, painting time
 * is reported only when a picture is finished.
 */
#include "commerce/records/statistics_proxy.h"

#include "commerce/milestones/delivery_statisticser.h"
#include "commerce/records/statistics_record_file.h"
#include "common/events/game_response_data.h"
#include "common/events/game_response_paint.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/paint_args.h"
#include "common/events/ui_response_rk.h"
#include "common/global/global_data.h"
#include "common/prefs/game_prefs.h"
#include "common/time/time_manager.h"
#include "data/paths/path_define.h"
#include "data/records/player_pictures.h"
#include "engine/core/log.h"

namespace Tessary {

namespace {

/// Hands a new total to both generations of the milestones.
template <typename Check>
void BothGenerations(Check check) {
  // A generation that does not exist is skipped and not created; the total has already been raised
  // in the record by then. The two are different classes, so callers pass a lambda taking auto&.
  if (auto first = DeliveryStatisticser::InstanceNotAutoCreate()) check(*first);
  if (auto second = DeliveryStatisticser_New::InstanceNotAutoCreate()) check(*second);
}

}  // namespace

bool StatisticsProxy::StatisticsPatch::IsAlreadySend() { return Game::GamePrefs::GetBool(kKey, false); }

void StatisticsProxy::StatisticsPatch::Patch() {
  // The flag is written on the first load only; later loads find it true and leave the preferences
  // alone.
  if (!IsAlreadySend()) Game::GamePrefs::SetBool(kKey, true);
}

// Mirrors Init event by event; a subscription added there needs its removal here, since the events
// hold this object's address.
StatisticsProxy::~StatisticsProxy() {
  GameResponse::Paint::onPaintInitFinish.RemoveAll(this);
  GameResponse::Paint::onExitPaint.RemoveAll(this);
  GameResponse::Paint::onFinishAllPaint.RemoveAll(this);
  GameResponse::Paint::onPaintHint.RemoveAll(this);
  GameResponse::Data::onCollectedEventPics.RemoveAll(this);
  UIResponse_RK::onShowRewardPanel.RemoveAll(this);
  UIResponse_RK::onActivityRewardGetBtnClick.RemoveAll(this);
}

void StatisticsProxy::Init() {
  GameResponse::Paint::onPaintInitFinish.Add(this, &StatisticsProxy::OnPaintInitFinish);
  GameResponse::Paint::onExitPaint.Add(this, &StatisticsProxy::OnExitPaint);
  GameResponse::Paint::onFinishAllPaint.Add(this, &StatisticsProxy::OnFinishAllPaint);
  GameResponse::Paint::onPaintHint.Add(this, &StatisticsProxy::OnPaintHint);
  GameResponse::Data::onCollectedEventPics.Add(this, &StatisticsProxy::OnCollectedEventPics);
  UIResponse_RK::onShowRewardPanel.Add(this, &StatisticsProxy::OnShowRewardPanel);
  UIResponse_RK::onActivityRewardGetBtnClick.Add(this, &StatisticsProxy::OnActivityRewardGetBtnClick);
}

void StatisticsProxy::Load() {
  m_SaveData = ReadStatisticsRecord<StatisticsData>(PathDefine::GetStatisticsDataPath());
  if (!m_SaveData) m_SaveData.emplace();
  // The record, read or new, gets the current time before m_IsDone lets Tick add to it, so new
  // painting time is never added to a record that has not been checked.
  m_SaveData->CheckAndReset(Game::TimeManager::Now());
  StatisticsPatch::Patch();
  m_IsDone = true;
}

void StatisticsProxy::WriteToFile() const {
  if (!m_SaveData) return;
  WriteStatisticsRecord(*m_SaveData, PathDefine::GetStatisticsDataPath());
}

void StatisticsProxy::Tick(float deltaTime) {
  if (!m_IsDone || !GlobalData::isInApp || !m_SaveData || !m_IsInPainting) return;
  // Both figures grow by the same frame time, and only while the app is in front and a picture is
  // open.
  m_SaveData->paintTime_day += deltaTime;
  m_SaveData->paintSecond_total += deltaTime;
}

void StatisticsProxy::OnPaintInitFinish(const std::shared_ptr<PaintInitFinishArgs>& args) {
  if (!m_SaveData) return;
  m_SaveData->useHintCount_once = 0;
  ++m_SaveData->enterPaintCount_day;
  // Set before the early return below, so that time also counts for a picture that was entered
  // before.
  m_IsInPainting = true;
  // The day counter rises on each entry, the total only on a picture's first. With an enter count
  // of 0 both rise; with 1 only the day's does. This needs the count to be still 0 when the
  // handler runs, so it must be raised afterwards.
  if (FD::PlayerPictures::EnterCount(args->picNameID) != 0) return;
  const int total = ++m_SaveData->enterPaintCount_total;
  BothGenerations([total](auto& milestones) { milestones.CheckStartPictureCount(total); });
}

void StatisticsProxy::OnExitPaint(const std::shared_ptr<ExitPaintArgs>&) {
  // The per-picture hint count is cleared here as well as on opening, so it reads 0 between
  // pictures.
  if (m_SaveData) m_SaveData->useHintCount_once = 0;
  m_IsInPainting = false;
}

void StatisticsProxy::OnFinishAllPaint(const std::shared_ptr<FinishAllPaintArgs>&) {
  // Cleared ahead of the record check, so the clock stops even when nothing can be counted.
  m_IsInPainting = false;
  if (!m_SaveData) return;
  const int total = ++m_SaveData->finishPaintCount_total;
  ++m_SaveData->finishPaintCount_day;
  // The time total is taken as Tick left it; each generation receives the finish count first and
  // then these seconds.
  const float seconds = m_SaveData->paintSecond_total;
  if (auto first = DeliveryStatisticser::InstanceNotAutoCreate()) {
    first->CheckFinishPicture(total);
    first->CheckPaintTime(seconds);
  }
  if (auto second = DeliveryStatisticser_New::InstanceNotAutoCreate()) {
    second->CheckFinishPicture(total);
    second->CheckPaintTime(seconds);
  }
}

void StatisticsProxy::OnPaintHint(const std::shared_ptr<PaintHintArgs>& args) {
  // Only free hints count; a hint paid with a video does not.
  if (!m_SaveData || args->result != PaintHintArgs::HintResult::HintSuccess_Free) return;
  const int total = ++m_SaveData->useHintCount_total;
  // Three free hints in one picture raise all three counters by 3; opening the next picture sets
  // only this one back to 0.
  ++m_SaveData->useHintCount_once;
  ++m_SaveData->useHintCount_day;
  BothGenerations([total](auto& milestones) { milestones.CheckUsedHintCount(total); });
}

void StatisticsProxy::UseBucketSuccess() {
  if (!m_SaveData) return;
  // Each call counts one use with no further test, so callers must call it only after a bucket has
  // worked.
  const int total = ++m_SaveData->useBucketCount_total;
  BothGenerations([total](auto& milestones) { milestones.CheckUsedBucketCount(total); });
}

void StatisticsProxy::WatchInner() {
  if (!m_SaveData) return;
  const int total = ++m_SaveData->watchInnerCount_total;
  BothGenerations([total](auto& milestones) { milestones.CheckInnerCount(total); });
}

void StatisticsProxy::WatchVideoComplete() {
  if (!m_SaveData) return;
  const int total = ++m_SaveData->watchVideoCount_total;
  BothGenerations([total](auto& milestones) { milestones.CheckWatchVideo(total); });
  engine::LogInfo("Call video callbak");
}

void StatisticsProxy::OnCollectedEventPics(const std::shared_ptr<CollectedEventPicsArgs>&) {
  // Adds one per event, however many pictures it carries, and no milestone is told.
  if (m_SaveData) ++m_SaveData->fbEventGetCount_total;
}

// The reward panel's showing and its take button count nothing in this record.
void StatisticsProxy::OnShowRewardPanel(const std::shared_ptr<ShowRewardPanelArgs>&) {}

void StatisticsProxy::OnActivityRewardGetBtnClick(const std::shared_ptr<ActivityRewardGetBtnClickArgs>&) {}

}  // namespace Tessary
