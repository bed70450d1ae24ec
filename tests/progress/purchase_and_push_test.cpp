/*
 * Tests two stored records: the purchase flag for unlimited hints, and the counts of starts from
 * which the next push time is worked out. The first test takes one backup file through a good
 * load, a broken load and an unlock that writes it anew. The others feed made-up start times to
 * GetPushTime, which both counts the start and returns a time, so the order of the calls matters.
 */
#include "common/events/game_response_data.h"
#include "common/events/payloads/data_args.h"
#include "common/prefs/game_prefs.h"
#include "data/files/serialize_util.h"
#include "data/purchases/purchase_data_proxy.h"
#include "progress/save/push_record_data.h"
#include "progress_fixture.h"

namespace Tessary::testing {
namespace {

class PurchaseAndPushTest : public ProgressTest {};

/// Counts the unlimited-hints announcements.
struct UnlockListener : engine::Object {
  int count = 0;
  void OnUnlock(const std::shared_ptr<UnlockUnlimitedhintsAbilityArgs>&) { ++count; }
};

TEST_F(PurchaseAndPushTest, TheBackupFileAloneKeepsUnlimitedHintsAndTheFlagIsAnnouncedOnce) {
  const std::string backup = root + "/PlayerSave/p.pbu";
  ASSERT_TRUE(FileUtil::WriteAllText(backup, FD::SerializeUtil::EncodeToBase64String(R"({"unlimitedhints":true})")));
  FD::PurchaseDataProxy restored;
  restored.Load();
  EXPECT_TRUE(restored.HasUnlimitedhints());
  EXPECT_TRUE(Game::GamePrefs::GetString("123").empty()) << "nothing is written at load";

  // The spaces and the exclamation mark are outside the base64 alphabet, so decoding fails; Load
  // must log that and leave the flag off.
  ASSERT_TRUE(FileUtil::WriteAllText(backup, "not base64 !"));
  LogRecorder log;
  FD::PurchaseDataProxy fresh;
  fresh.Load();
  EXPECT_FALSE(fresh.HasUnlimitedhints());
  EXPECT_TRUE(log.Has("内购数据存档(备份) 解析失败, msg = "));

  auto listener = engine::New<UnlockListener>();
  GameResponse::Data::onUnlockUnlimitedhintsAbility.Add(listener.Get(), &UnlockListener::OnUnlock);
  fresh.UnlockUnlimitedhints();
  // The flag is already set here, so this call must not announce it again.
  fresh.UnlockUnlimitedhints();
  EXPECT_EQ(listener->count, 1);
  EXPECT_EQ(Read(backup), FD::SerializeUtil::EncodeToBase64String(R"({"unlimitedhints":true})"));
}

YTime::DateTime At(int hour, int minute = 0) { return *YTime::DateTime::FromParts(2024, 3, 5, hour, minute); }

TEST_F(PurchaseAndPushTest, StartsAreCountedByPartOfTheDay) {
  using Part = FD::TimePartType;
  const std::pair<YTime::DateTime, Part> cases[] = {
      {At(5, 59), Part::Others},     {At(6), Part::Morning},  {At(12, 59), Part::Morning}, {At(13), Part::Afternoon},
      {At(18, 59), Part::Afternoon}, {At(19), Part::Evening}, {At(22, 59), Part::Evening}, {At(23, 30), Part::Others},
  };
  for (const auto& [date, part] : cases) {
    EXPECT_EQ(FD::PushRecordData::CheckTimeType(date), part) << date.ToString();
  }
  FD::PushRecordData record;
  record.Check();
  // No start has been counted yet, so there is no average to use; any of the three hours is
  // accepted.
  const FD::PushResultInfo first = record.GetPushTime(At(23, 30));
  EXPECT_TRUE(first.PushTime.Hour() == 10 || first.PushTime.Hour() == 14 || first.PushTime.Hour() == 21);
  EXPECT_EQ(first.PushTime.Date(), At(0).AddDays(1).Date());
  EXPECT_EQ(record.MorningCout + record.AfternoonCout + record.EveningCout, 0) << "23:30 is not counted";
  // Hours 6, 7 and 8 repeat, all in the morning: the counter reaches 12 while the hour list stops
  // at 11.
  for (int i = 0; i < 12; ++i) record.GetPushTime(At(6 + i % 3));
  EXPECT_EQ(record.MorningCout, 12);
  EXPECT_EQ(record.MorningRecord->size(), 11u) << "the last eleven hours";
}

TEST_F(PurchaseAndPushTest, TheBusiestPartOfTheDayGivesTheNextTime) {
  FD::PushRecordData record;
  record.Check();
  record.MorningCout = record.AfternoonCout = record.EveningCout = 2;
  // These average 20, which gives the 20:00 expected when evening wins.
  record.EveningRecord = {19, 21};
  FD::PushResultInfo info = record.GetPushTime(At(10, 15));  // Morning 3, evening 2: morning wins.
  EXPECT_EQ(info.PushTime, At(10, 15).Date().AddDays(1).AddHours(10).AddMinutes(15)) << "the one morning start";
  record.EveningCout = 3;
  info = record.GetPushTime(At(14, 0));  // All three at 3: evening wins.
  EXPECT_EQ(info.PushTime, At(20, 0).AddDays(1));
  // From 14:00 to 20:00 on the next day is 24 + 6 = 30 hours.
  EXPECT_EQ(info.PushHour, 30);
  EXPECT_FALSE(info.Content) << "no notification texts ship";
  record.EveningCout = 0;
  // (10 + 7) / 2 is 8.5, and the half is dropped, hence 8:00.
  info = record.GetPushTime(At(7, 0));  // Morning 4, afternoon 3: morning, average of 10 and 7.
  EXPECT_EQ(info.PushTime, At(8, 0).AddDays(1));
}

}  // namespace
}  // namespace Tessary::testing
