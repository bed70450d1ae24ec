/*
 * Keeps a sampled copy of the app clock and announces new dates and the first server time. OnInit
 * brings up the clock before the checker takes its first sample; from then on the CheckTime
 * routine samples once per interval and compares dates. GetTime answers the last sample, so a
 * server time set through UpdateTime shows there only after the next one.
 */
#include "common/time/time_manager.h"

#include <algorithm>
#include <memory>

#include "common/events/game_response_common.h"
#include "common/events/payloads/common_args.h"
#include "common/global/global_data.h"
#include "common/slots.h"
#include "common/time/time_center.h"

namespace Game {

YTime::DateTime TimeManager::Now() {
  if (auto manager = InstanceNotAutoCreate()) return manager->GetTime();
  // Before the time manager samples the app clock, the clock itself: the device's own time would differ from it by
  // the server's correction and by the clock's rounding, so a time read here could lie before one read from the clock
  // a moment earlier.
  if (auto center = TimeCenter::InstanceNotAutoCreate()) return center->TimeValue();
  return YTime::DateTime::Now();
}

YTime::DateTime TimeManager::Today() {
  auto manager = InstanceNotAutoCreate();
  return manager ? manager->GetDate() : Now().Date();
}

ENGINE_COMPONENT(TimeManager);

void TimeManager::OnInit() {
  TimeCenter::Instance();
  StartTimeChecker();
}

void TimeManager::OnDestroy() {
  EngineSingleton<TimeManager>::OnDestroy();
  StopTimeChecker();
}

void TimeManager::UpdateTime(uint64_t utcTime) {
  if (utcTime == 0) return;
  if (auto center = TimeCenter::Instance()) center->UpdateTime(utcTime);
  if (m_isNetTime) return;
  // Set before the events, so a handler that calls UpdateTime again moves the clock but does not
  // raise them a second time.
  m_isNetTime = true;
  using Tessary::GameResponse;
  auto args = std::make_shared<Tessary::UpdateNetTimeArgs>();
  if (GameResponse::Common::onUpdateNetTime.HasHandlers()) GameResponse::Common::onUpdateNetTime(args);
  if (GameResponse::Common::onAfterUpdateNetTime.HasHandlers()) GameResponse::Common::onAfterUpdateNetTime(args);
}

void TimeManager::DetermineTime() {
  if (auto center = TimeCenter::Instance()) m_curTime = center->TimeValue();
}

void TimeManager::StartTimeChecker() {
  // Stopping first keeps a repeated start from leaving two routines running.
  StopTimeChecker();
  DetermineTime();
  check_routine_ = StartRoutine(CheckTime());
}

void TimeManager::StopTimeChecker() {
  check_routine_.Stop();
  check_routine_ = {};
}

YTime::DateTime TimeManager::AddDateCount(int count) {
  Tessary::GlobalData::activeDateCount.Set(Tessary::GlobalData::activeDateCount.Get() + count);
  DetermineTime();
  return m_curTime;
}

void TimeManager::RecordDate(YTime::DateTime date) { m_dateList.push_back(date); }

bool TimeManager::IsExistDate(YTime::DateTime date) const {
  return std::any_of(m_dateList.begin(), m_dateList.end(),
                     [&date](const YTime::DateTime& known) { return known.Date() == date.Date(); });
}

engine::Routine TimeManager::CheckTime() {
  m_lastTime = m_curTime;
  co_await m_checkInterval;
  for (;;) {
    DetermineTime();
    if (m_curTime.Date() > m_lastTime.Date()) {
      // Say the 10th is handled, the clock goes back to the 9th and then returns to the 10th. The
      // last time stays on the 9th, so nothing is raised again, and the 11th, later and not yet
      // recorded, is announced as usual.
      if (IsExistDate(m_curTime)) {
        co_await m_checkInterval;  // Handled already; the last time stays where it was.
        continue;
      }
      // Recorded first, so IsExistDate already answers true for the new date in the bookkeeping
      // and the handlers.
      RecordDate(m_curTime);
      if (Tessary::CommonSlots::dayBookkeeping) Tessary::CommonSlots::dayBookkeeping(m_curTime);
      using Tessary::GameResponse;
      auto args = std::make_shared<Tessary::EnterTomorrowArgs>();
      args->nowTime = m_curTime;
      if (GameResponse::Common::onEnterTomorrow.HasHandlers()) GameResponse::Common::onEnterTomorrow(args);
      if (GameResponse::Common::onAfterEnterTomorrow.HasHandlers()) GameResponse::Common::onAfterEnterTomorrow(args);
    }
    m_lastTime = m_curTime;
    co_await m_checkInterval;
  }
}

}  // namespace Game
