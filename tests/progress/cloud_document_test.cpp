/*
 * Checks how a player's cloud document is read, written and deleted by feeding made-up store
 * answers straight into the account layer. AccountDocument turns JSON into account data, while
 * AccountInfoManager takes whole answers and passes the outcome to a callback or to its listeners.
 * The manager is reached through a shared Instance(), so checks such as an empty last update date
 * rely on no earlier call having changed it. Some answers are reported at once, others only after
 * the test has run frames, which is why two tests loop on Frames().
 */
#include <chrono>
#include <thread>

#include "facades/player/data_helper.h"
#include "framework/threading/main_loop.h"
#include "framework/time/time_zone.h"
#include "progress/achievements/achievement_reward_data_proxy.h"
#include "progress/cloud/account_document.h"
#include "progress/cloud/account_info_manager.h"
#include "progress/login/player_login_proxy.h"
#include "progress/save/player_data_proxy.h"
#include "progress_fixture.h"

namespace Tessary::testing {
namespace {

using Account::AccountDocument;
using Account::AccountGameInfo;
using Account::AccountInfoManager;

class CloudDocumentTest : public ProgressTest {
 protected:
  // The local time zone is global state. Resetting it here rather than at the end of a test also
  // covers a failed ASSERT, which leaves the test body early.
  void TearDown() override {
    YTime::SetLocalTimeZone(nullptr);
    ProgressTest::TearDown();
  }
  // Bad JSON is recorded as a failure but does not stop the test: the caller gets a default value
  // and carries on.
  static Game::JsonValue Json(std::string_view text) {
    auto json = Game::JsonValue::Parse(text);
    EXPECT_TRUE(json) << text;
    return json ? *json : Game::JsonValue();
  }
};

TEST_F(CloudDocumentTest, APictureMemberIsReadInEachOfItsForms) {
  // The flag says whether a member stored as text may be opened as JSON of its own. The same text
  // therefore gives "200" with it and nothing without it. A number comes back as text, a time one
  // level down is found under a named key such as "device", but not under an empty key.
  const std::tuple<const char*, bool, std::optional<std::string>> cases[] = {
      {R"({"time":"100"})", false, "100"},
      {R"({"time":400})", false, "400"},
      {R"("{\"time\":\"200\"}")", true, "200"},
      {R"("{\"time\":\"200\"}")", false, std::nullopt},
      {R"("not json")", true, std::nullopt},
      {R"({"device":{"time":"300"},"other":1})", false, "300"},
      {R"({"device":5})", false, std::nullopt},
      {R"({"":{"time":"300"}})", false, std::nullopt},
      {R"({"time":null})", false, std::nullopt},
      {R"({})", false, std::nullopt},
      {"null", false, std::nullopt},
      {"[1]", false, std::nullopt},
  };
  for (const auto& [text, expand, time] : cases) {
    EXPECT_EQ(AccountDocument::ReadPicTime(Json(text), expand), time) << text << (expand ? " expanded" : "");
  }
}

TEST_F(CloudDocumentTest, TheDocumentsOtherMembersAndAMalformedOne) {
  // A fixed zone makes the expected time independent of the machine: 1700000000 plus 2 * 3600
  // gives 1700007200. The register timestamp, by contrast, must come through unshifted.
  YTime::SetLocalTimeZone(YTime::FixedTimeZone(YTime::TimeSpan::FromHours(2)));
  auto info = AccountDocument::ParseAccountGameInfo(
      Json(R"({"activityDay":12,"registerTimestamp":1600000000,"time":"1700000000","lvInfo":{"lv":3},)"
           R"("cList":{"a":{"time":"100"},"b":"{\"time\":\"5\"}","c":{}}})"));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->ActivityDay, 12);
  EXPECT_EQ(info->RegisterTimeStamp, "1600000000");
  EXPECT_EQ(info->ServerTimeStamp, std::to_string(1700000000 + 2 * 3600)) << "the store's UTC time in local seconds";
  EXPECT_EQ(info->LvInfo, R"({"lv":3})");
  // Of the three members only "a" remains: "b" is text, and "c" is an object without a time.
  ASSERT_EQ(info->PicList.size(), 1u) << "a member given as text is not expanded by the quick parse";
  EXPECT_EQ(info->PicList[0].PicName, "a");

  auto empty = AccountDocument::ParseAccountGameInfo(Json("{}"));
  ASSERT_TRUE(empty) << "an account with no document yet reads as an empty one";
  // -1 marks a missing activity day, so an absent value can be told from day 0.
  EXPECT_EQ(empty->ActivityDay, -1);
  EXPECT_FALSE(empty->RegisterTimeStamp);
  EXPECT_EQ(AccountDocument::ParseAccountGameInfo(Json(R"({"activityDay":"7"})"))->ActivityDay, 7);
  // One unusable activity day rejects the whole document instead of falling back to -1.
  // 99999999999 is a whole number but exceeds the 2147483647 of a 32-bit integer. The last two
  // inputs fail because the document itself is not an object.
  for (const char* malformed : {R"({"activityDay":"seven"})", R"({"activityDay":2.5})", R"({"activityDay":[1]})",
                                R"({"activityDay":99999999999})", "[]", R"("text")"}) {
    EXPECT_FALSE(AccountDocument::ParseAccountGameInfo(Json(malformed))) << malformed;
  }
}

TEST_F(CloudDocumentTest, TheBatchTextKeepsTheFormTheStoreReads) {
  Account::AccountDataBatchCache batch;
  EXPECT_EQ(batch.ToBatchText(), "[]");
  // Entries appear in the order of the Add calls, and the day stays a bare number while the
  // register timestamp is quoted.
  batch.AddActivityTimestamp(5);
  batch.AddRegisterTimestamp("1600000000");
  // A picture is written as JSON inside a string and flagged as such. If it is read back still as
  // text, ReadPicTime needs its expand flag to find the time.
  batch.AddPicInfo({{"cat", "100"}});
  EXPECT_EQ(batch.ToBatchText(), R"([{"key":"activityDay","value":5,"valueIsJsonStr":false},)"
                                 R"({"key":"registerTimestamp","value":"1600000000","valueIsJsonStr":false},)"
                                 R"({"key":"cList.cat","value":"{\"time\":\"100\"}","valueIsJsonStr":true}])");
}

/// Keeps what the account layer reports.
struct AccountListener : engine::Object {
  std::vector<bool> batches;
  std::vector<std::string> dates;
  void OnBatch(bool success) { batches.push_back(success); }
  void OnDate(const std::string& date) { dates.push_back(date); }
};

TEST_F(CloudDocumentTest, AReadIsParsedAcrossFramesAndOnlyAGoodOneIsHandedOn) {
  auto account = AccountInfoManager::Instance();
  int answers = 0;
  std::shared_ptr<AccountGameInfo> last;
  // Counts the answers apart from their content, because a failed read also calls back, with a
  // null pointer.
  auto keep = [&](std::shared_ptr<AccountGameInfo> info) {
    ++answers;
    last = std::move(info);
  };
  // Neither bad answer needs a frame: a failed read is refused even though its document is well
  // formed, and a successful one is refused because an array is no document.
  account->OnStoreDataAnswer(false, Json(R"({"cList":{}})"), keep);
  account->OnStoreDataAnswer(true, Json("[]"), keep);
  EXPECT_EQ(answers, 2);
  EXPECT_FALSE(last);

  Game::JsonValue document = Json(R"({"activityDay":3})");
  Game::JsonValue pictures = Game::JsonValue::MakeObject();
  // Members given as text do count here, unlike in the quick parse: all 120 must arrive. That
  // number crosses the pauses at members 1, 51 and 101 and leaves a last stretch that ends without
  // another one.
  for (int i = 0; i < 120; ++i) pictures.Add("p" + std::to_string(i), Json(R"("{\"time\":\"7\"}")"));
  document.Add("cList", pictures);
  account->OnStoreDataAnswer(true, document, keep);
  // The limit of 10 frames turns an answer that never comes into a failed check instead of an
  // endless loop.
  int frames = 0;
  while (answers == 2 && frames < 10) Frames(), ++frames;
  EXPECT_EQ(frames, 3) << "a frame after the 1st, 51st and 101st member";
  ASSERT_TRUE(last);
  EXPECT_EQ(last->PicList.size(), 120u);
  EXPECT_EQ(last->ActivityDay, 3);
}

TEST_F(CloudDocumentTest, OnlyTheBatchAnswerEndsAManualSyncAndOnlyAGoodWriteIsDated) {
  auto account = AccountInfoManager::Instance();
  auto listener = engine::New<AccountListener>();
  account->onBatchUpdateSyncResult.Add(listener.Get(), &AccountListener::OnBatch);
  // The empty tag also matters: this answer must not show up among the batch results checked
  // below.
  account->OnUpdateOrAddDataCallback(true, "");
  EXPECT_TRUE(account->GetLastUpdateDate().empty()) << "no one listens for the date";
  account->onUpdateSyncDate.Add(listener.Get(), &AccountListener::OnDate);
  // Each of these two calls lacks one condition for a date: the first is a batch that failed, the
  // second a success that is not the batch. Only the first reaches the batch listener.
  account->OnUpdateOrAddDataCallback(false, "batch");
  account->OnUpdateOrAddDataCallback(true, "other");
  EXPECT_TRUE(listener->dates.empty());
  account->OnUpdateOrAddDataCallback(true, "batch");
  std::vector<bool> written;
  // A single write reports to its own callback alone. It comes before the batch check so that a
  // stray false would show up there as a third entry.
  account->OnWriteAnswer(false, [&](bool success) { written.push_back(success); });
  EXPECT_EQ(listener->batches, (std::vector<bool>{false, true}));
  EXPECT_EQ(written, (std::vector<bool>{false}));
  ASSERT_EQ(listener->dates.size(), 1u);
  // The date comes from the running clock, so its length of 19 characters is compared rather than
  // its value.
  EXPECT_EQ(listener->dates[0].size(), std::string("2024-03-05 08:30:00").size());
  EXPECT_EQ(account->GetLastUpdateDate(), listener->dates[0]);
}

TEST_F(CloudDocumentTest, DeletingTheAccountClearsTheSaveOnlyWhenTheStoreDeleted) {
  AddPicture("cat");
  AddPicture("story", PicDataType::Storybook);
  Game::MainLoop::Init();
  FD::DataManager& manager = LoadAll();
  SavePainted("cat", true);
  SavePainted("story", true);
  const std::string texture = PathDefine::GetPicTexturePath("cat", PicTextureType::Paint_High, PicAspectType::Normal);
  const std::string storyTexture =
      PathDefine::GetPicTexturePath("story", PicTextureType::Paint_High, PicAspectType::Normal);
  // The texture files are written by hand so that there is something on disk for the deletion to
  // remove or to spare.
  ASSERT_TRUE(FileUtil::WriteAllText(texture, "painted"));
  ASSERT_TRUE(FileUtil::WriteAllText(storyTexture, "painted"));
  manager.playerLoginProxy()->OnSDKLoginResult(LoginResultType::Success, {LoginPlatformType::Google, "u1"}, "");
  ASSERT_TRUE(DataHelper::IsPlayerLogined());

  auto account = AccountInfoManager::Instance();
  std::vector<bool> finished;
  // The failed answer calls back before returning, so the state can be checked without running a
  // frame.
  account->OnDeleteStoreDataAnswer(false, "offline", [&](bool success) { finished.push_back(success); });
  EXPECT_EQ(finished, (std::vector<bool>{false}));
  EXPECT_TRUE(DataHelper::IsPictureHasFinished("cat")) << "a failed deletion changes nothing here";
  EXPECT_TRUE(DataHelper::IsPlayerLogined());

  account->OnDeleteStoreDataAnswer(true, "", [&](bool success) { finished.push_back(success); });
  // Painted state, login and achievement status are already reset when the call returns. The files
  // are checked only after the callback, which may come some frames later.
  EXPECT_FALSE(DataHelper::IsPictureHasPainted("cat"));
  EXPECT_FALSE(DataHelper::IsPlayerLogined());
  EXPECT_EQ(DataHelper::GetAchievementRewardStatus(AchievementType::FinishPicture, 1),
            FD::AchievementRewardStatus::UnFinish);
  // Waits for the second callback with real time passing between frames, for at most 200 rounds of
  // 5 ms, about one second plus the frames themselves.
  for (int frame = 0; frame < 200 && finished.size() < 2; ++frame) {
    Frames();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(finished, (std::vector<bool>{false, true}));
  EXPECT_FALSE(FileUtil::Exists(texture));
  EXPECT_TRUE(FileUtil::Exists(storyTexture)) << "story-book pictures keep their files";
  EXPECT_EQ(DataHelper::GetRecordedPicCount(), 2) << "the finished-picture record stays";
}

}  // namespace
}  // namespace Tessary::testing
