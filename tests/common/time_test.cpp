/*
 * Checks the game clock and its day-change events with time moved by hand. TimeManager takes in
 * server times, samples the clock about once a second and raises the events, while TimeCenter
 * holds the time as a base plus what the monotonic clock has counted since. A hearer and a
 * bookkeeping function record what was raised. The local zone is fixed at UTC+2, so that midnight
 * falls at a known server time. Frame time and the monotonic clock are separate: Run moves both,
 * and some tests move the clock alone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "common/events/game_response_common.h"
#include "common/events/payloads/common_args.h"
#include "common/global/global_data.h"
#include "common/slots.h"
#include "common/time/time_center.h"
#include "common/time/time_manager.h"
#include "engine/core/time.h"
#include "engine/io/preferences.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "framework/extensions/y_tools.h"
#include "framework/time/time_zone.h"

namespace Game {
namespace {

using YTime::DateTime;
using YTime::TimeSpan;

int64_t fake_ms = 0;  // The monotonic clock that the tests move by hand.
// At namespace scope because Bookkeeping is a free function with no fixture to write to; SetUp
// empties it.
std::vector<DateTime> bookkept;
void Bookkeeping(DateTime now) { bookkept.push_back(now); }

/// Hears the day and net-time events, keeping the payloads it was handed.
struct Hearer : engine::Object {
  // The shared pointers are kept, not copies of the contents, so a test can tell whether two
  // events carried the very same payload.
  std::vector<std::shared_ptr<Tessary::EnterTomorrowArgs>> tomorrow, after_tomorrow;
  std::vector<std::shared_ptr<Tessary::UpdateNetTimeArgs>> net, after_net;
  void OnEnterTomorrow(const std::shared_ptr<Tessary::EnterTomorrowArgs>& args) { tomorrow.push_back(args); }
  void OnAfterEnterTomorrow(const std::shared_ptr<Tessary::EnterTomorrowArgs>& args) { after_tomorrow.push_back(args); }
  void OnUpdateNetTime(const std::shared_ptr<Tessary::UpdateNetTimeArgs>& args) { net.push_back(args); }
  void OnAfterUpdateNetTime(const std::shared_ptr<Tessary::UpdateNetTimeArgs>& args) { after_net.push_back(args); }
};

// A quarter of a second is exact in binary, so the sum in Run does not drift: Run(1) is exactly
// four frames of 250 ms.
constexpr double kStep = 0.25;

class TimeTest : public testing::Test {
 protected:
  void SetUp() override {
    YTools::Init();
    // Set to zero before the clock is installed, so counts in the tests start from a known point.
    fake_ms = 0;
    bookkept.clear();
    TimeCenter::SetMonotonicClock([] { return TimeCenter::Milliseconds(fake_ms); });
    YTime::SetLocalTimeZone(YTime::FixedTimeZone(TimeSpan::FromHours(2)));
    engine::Time::SetFixedStep(kStep);
    Tessary::CommonSlots::dayBookkeeping = &Bookkeeping;
    using Tessary::GameResponse;
    GameResponse::Common::onEnterTomorrow.Add(hearer.Get(), &Hearer::OnEnterTomorrow);
    GameResponse::Common::onAfterEnterTomorrow.Add(hearer.Get(), &Hearer::OnAfterEnterTomorrow);
    GameResponse::Common::onUpdateNetTime.Add(hearer.Get(), &Hearer::OnUpdateNetTime);
    GameResponse::Common::onAfterUpdateNetTime.Add(hearer.Get(), &Hearer::OnAfterUpdateNetTime);
  }
  void TearDown() override {
    // A time scale left at 0 would hold up the checks of the next test.
    engine::Time::SetTimeScale(1);
    engine::Scenes::Clear();
    engine::Frame::Clear();
    engine::Routines::Clear();
    engine::DestroyAllKept();
  }
  /// Frames that last `seconds` in all, with the monotonic clock moving along.
  static void Run(double seconds) {
    for (double passed = 0; passed < seconds; passed += kStep) {
      // The clock moves before the frame, so the frame already sees the new time. It also moves at
      // time scale 0, as real time does during a pause.
      fake_ms += static_cast<int64_t>(kStep * 1000);
      engine::Frame::Run(0);
    }
  }
  /// Local time of a Unix time, in the tests' zone (UTC+2).
  static DateTime Local(int64_t unix_seconds) {
    return DateTime::FromUnixSeconds(unix_seconds).Add(TimeSpan::FromHours(2));
  }

  engine::Ref<Hearer> hearer = engine::New<Hearer>();
};

// 2023-11-14 22:13:20 UTC, 2023-11-15 00:13:20 local.
constexpr uint64_t kServerTime = 1'700'000'000;
// 2023-11-15 21:59:58 UTC: two seconds before local midnight.
constexpr uint64_t kBeforeMidnight = 1'700'085'598;

TEST_F(TimeTest, ServerTimeIsTheBaseAndRealTimeRunsOnIncludingSuspension) {
  engine::Ref<TimeManager> manager = TimeManager::Instance();
  manager->UpdateTime(kServerTime);
  manager->DetermineTime();
  EXPECT_EQ(manager->GetTime(), Local(kServerTime));
  Run(1);
  EXPECT_EQ(manager->GetTime(), Local(kServerTime + 1)) << "sampled once a second";
  // Only the clock moves, with no frames, as when the app is suspended; the next sample has to
  // catch up in one go.
  fake_ms += 3 * 3600 * 1000;  // The phone slept for three hours.
  manager->DetermineTime();
  EXPECT_EQ(manager->GetTime(), Local(kServerTime + 1 + 3 * 3600));
  // One second of frames plus three hours is 1,000 + 10,800,000 = 10,801,000 ms since the server
  // time was set.
  EXPECT_EQ(TimeCenter::Instance()->mRecordMilliseconds(), 1000u + 3 * 3600 * 1000);
  EXPECT_EQ(manager->GetDate(), manager->GetTime().Date());
}

TEST_F(TimeTest, WithoutServerTimeTheClockIsTheDeviceTimeAtStartPlusRealTime) {
  // Taken before the manager exists, so the clock's base cannot be earlier and the 90 s are a true
  // lower bound. The upper one leaves five seconds for a slow run.
  const DateTime start = DateTime::Now();
  engine::Ref<TimeManager> manager = TimeManager::Instance();
  fake_ms += 90'000;
  manager->DetermineTime();
  const TimeSpan ahead = manager->GetTime() - start;
  EXPECT_GE(ahead, TimeSpan::FromSeconds(90));
  EXPECT_LT(ahead, TimeSpan::FromSeconds(95));
}

TEST_F(TimeTest, OnlyTheFirstRealServerTimeRaisesTheNetTimeEventsWithOnePayload) {
  engine::Ref<TimeManager> manager = TimeManager::Instance();
  const DateTime before = TimeCenter::Instance()->TimeValue();
  manager->UpdateTime(0);
  EXPECT_FALSE(manager->IsNetTime()) << "a failed request's 0 is no server time";
  EXPECT_TRUE(hearer->net.empty());
  EXPECT_LT(TimeCenter::Instance()->TimeValue() - before, TimeSpan::FromSeconds(5)) << "the clock is unchanged";

  manager->UpdateTime(kServerTime);
  EXPECT_TRUE(manager->IsNetTime());
  ASSERT_EQ(hearer->net.size(), 1u);
  ASSERT_EQ(hearer->after_net.size(), 1u);
  // Compares pointers: the second event hands on the object that the first one carried.
  EXPECT_EQ(hearer->net[0], hearer->after_net[0]);
  manager->UpdateTime(kServerTime + 60);
  EXPECT_EQ(hearer->net.size(), 1u);
  EXPECT_EQ(TimeCenter::Instance()->TimeValue(), Local(kServerTime + 60)) << "later replies set the clock quietly";
}

TEST_F(TimeTest, CrossingMidnightRaisesTheDayEventsOnceWithinASecond) {
  engine::Ref<TimeManager> manager = TimeManager::Instance();
  manager->UpdateTime(kBeforeMidnight);
  manager->StartTimeChecker();
  // Midnight is 2 s after the base. At 1.5 s the old day still holds; the next run ends at 2.5 s,
  // past the check that finds the new date.
  Run(1.5);
  EXPECT_TRUE(hearer->tomorrow.empty());
  Run(1);
  ASSERT_EQ(bookkept.size(), 1u);
  ASSERT_EQ(hearer->tomorrow.size(), 1u);
  ASSERT_EQ(hearer->after_tomorrow.size(), 1u);
  EXPECT_EQ(hearer->tomorrow[0], hearer->after_tomorrow[0]) << "one payload for the pair";
  EXPECT_EQ(hearer->tomorrow[0]->nowTime.Date(), Local(kBeforeMidnight + 2).Date());
  EXPECT_EQ(bookkept[0], hearer->tomorrow[0]->nowTime);
  // Several more checks run on the new date, and none may raise the events again.
  Run(5);
  EXPECT_EQ(hearer->tomorrow.size(), 1u);
}

TEST_F(TimeTest, AServerTimeOnTheNextDayCountsOnceWhateverComesBackAndForth) {
  engine::Ref<TimeManager> manager = TimeManager::Instance();
  manager->UpdateTime(kServerTime);
  manager->StartTimeChecker();
  Run(2);
  // 86,400 seconds are one day, so the time of day stays the same and the date moves on by one.
  manager->UpdateTime(kServerTime + 86'400);
  Run(1);
  ASSERT_EQ(hearer->tomorrow.size(), 1u);
  // Going back to the earlier date raises nothing, and returning to the later one does not count
  // as new, since that date has been handled.
  manager->UpdateTime(kServerTime);
  Run(2);
  manager->UpdateTime(kServerTime + 86'400 + 10);
  Run(3);
  EXPECT_EQ(hearer->tomorrow.size(), 1u);
  EXPECT_EQ(bookkept.size(), 1u);
  manager->UpdateTime(kServerTime + 2 * 86'400);
  Run(1);
  EXPECT_EQ(hearer->tomorrow.size(), 2u) << "a date not handled yet";
}

TEST_F(TimeTest, WhilePausedNoCheckRunsAndTheDayComesASecondAfterResuming) {
  engine::Ref<TimeManager> manager = TimeManager::Instance();
  manager->UpdateTime(kBeforeMidnight);
  manager->StartTimeChecker();
  // Uses up one of the two seconds before midnight.
  Run(1);
  engine::Time::SetTimeScale(0);
  // The clock passes midnight during these ten seconds, but the checker waits in scaled time,
  // which stands still.
  Run(10);
  EXPECT_TRUE(hearer->tomorrow.empty());
  engine::Time::SetTimeScale(1);
  // Half of the checker's one-second wait; the other half below completes it and the new day is
  // found.
  Run(0.5);
  EXPECT_TRUE(hearer->tomorrow.empty());
  Run(0.5);
  EXPECT_EQ(hearer->tomorrow.size(), 1u);
}

TEST_F(TimeTest, AddDateCountCountsAndLeavesTheTimeAsItIs) {
  engine::Ref<TimeManager> manager = TimeManager::Instance();
  manager->UpdateTime(kServerTime);
  Tessary::GlobalData::activeDateCount.Set(4);
  // Returns the current time unchanged; only the stored count moves, from 4 to 5.
  EXPECT_EQ(manager->AddDateCount(1), Local(kServerTime));
  EXPECT_EQ(Tessary::GlobalData::activeDateCount.Get(), 5);
}

}  // namespace
}  // namespace Game
