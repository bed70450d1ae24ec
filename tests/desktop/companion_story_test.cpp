/*
 * Drives the game's SDK bridge against a running companion, once with the Android binding and once
 * with the iOS one, and checks what the game hears back. A test starts the companion, takes the
 * bridge for its platform, adds listeners that append to local vectors, makes a request and then
 * pumps with RunUntil until the answer is recorded. Listeners are added before the request they
 * observe, and they write into locals of the test body. Effects that the companion merely records,
 * such as analytics or a consumed order, are read back through Events without pumping.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "desktop/companion/companion.h"
#include "desktop/companion_fixture.h"
#include "engine/scene/messages.h"
#include "platform/sdk/sdk_define.h"
#include "platform/sdk/sdk_manager.h"

namespace desktop::companion {
namespace {

using SDK::SDKManager;

// The parameter is the platform handed to Bridge, so a test body runs once per value listed in the
// instantiation at the end and has to hold for both bindings.
class CompanionStoryTest : public CompanionTest, public testing::WithParamInterface<engine::RuntimePlatform> {};

TEST_P(CompanionStoryTest, AVideoAPurchaseASignInAndADocumentWriteAndReadGoThroughTheRealBinding) {
  StartCompanion();
  engine::Ref<SDKManager> sdk = Bridge(GetParam());
  // typeid on the dereferenced object gives its dynamic type. Were it plain SDKManager, no
  // platform binding would be in place and the rest of the story would prove nothing about one, so
  // the test stops here.
  ASSERT_NE(typeid(*sdk.Get()), typeid(SDKManager));

  // The string store answers before and after the start, and gives the default for an absent key.
  sdk->SetSqliteString("greeting", "hello");
  EXPECT_EQ(sdk->GetSqliteString("greeting", "none"), "hello");
  EXPECT_EQ(sdk->GetSqliteString("absent", "none"), "none");
  EXPECT_EQ(sdk->GetAppVersion(), "9.0.0.1");

  // A rewarded video: reported as loaded, shown away from the game, then rewarded after the return.
  std::vector<std::string> heard;
  // All five listeners write into one log, so the comparisons below check the order between
  // different events as well as their presence. A failed video would show up there as an extra
  // entry.
  sdk->VideoReady.Add(owner.Get(), [&] { heard.push_back("ready"); });
  sdk->PlayVideoComplete.Add(owner.Get(), [&] { heard.push_back("complete"); });
  sdk->VideoPlayFailed(SDK::Callback<>([&] { heard.push_back("failed"); }));
  sdk->onADRevenue.Add(
      owner.Get(), [&](const SDK::ADRevenueInfo& info) { heard.push_back("revenue " + std::to_string(info.adType)); });
  SDKManager::OnAppReturnFront.Add(owner.Get(), [&](int) { heard.push_back("front"); });
  sdk->StartAdLogic();
  // Any entry ends this wait, so a "failed" report is shown by the comparison that follows instead
  // of by a timeout.
  ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
  EXPECT_EQ(heard, std::vector<std::string>{"ready"});
  // Emptied so that the count of four below covers only what showing the video causes.
  heard.clear();
  ASSERT_TRUE(sdk->IsCanPlayVideo("enter_pic"));
  ASSERT_TRUE(sdk->ShowRewardVideo("enter_pic"));
  // The fourth entry is a second "ready": after one video has been watched, the next is reported
  // as loaded without another StartAdLogic.
  ASSERT_TRUE(RunUntil([&] { return heard.size() >= 4; }));
  EXPECT_EQ(heard, (std::vector<std::string>{"front", "complete", "revenue 1", "ready"}));

  // A purchase, then its consumption.
  std::vector<SDK::PayResultInfo> pays;
  sdk->PayCallBack.Add(owner.Get(), [&](const SDK::PayResultInfo& info) { pays.push_back(info); });
  ASSERT_TRUE(sdk->PayProduction(SDK::PayProductInfo{"hints_10", "Hints", 1.99f}, false, "store", "USD", 1.99f, 1.99f));
  ASSERT_TRUE(RunUntil([&] { return !pays.empty(); }));
  EXPECT_TRUE(pays[0].success);
  EXPECT_EQ(pays[0].data, "hints_10");
  sdk->ConsumePayOrder(pays[0], false);
  // No frame is pumped after ConsumePayOrder, so the consumption has to be on record by the time
  // that call returns.
  EXPECT_EQ(Events("consume").size(), 1u);

  // A sign-in, remembered for the user-info request.
  std::vector<SDK::LoginPlatformResultInfo> logins;
  sdk->onLoginResult.Add(owner.Get(), [&](const SDK::LoginPlatformResultInfo& info) { logins.push_back(info); });
  sdk->Login(SDK::LoginPlatformType::Google, std::string(SDK::SDKDefine::FirebaseAccountCollectionName));
  ASSERT_TRUE(RunUntil([&] { return !logins.empty(); }));
  EXPECT_EQ(logins[0].result, SDK::LoginPlatformResult::Success);
  EXPECT_EQ(logins[0].platformType, SDK::LoginPlatformType::Google);
  EXPECT_EQ(logins[0].email, "painter@veyrin.example");
  ASSERT_FALSE(logins[0].userID.empty());
  std::optional<SDK::LoginPlatformResultInfo> user;
  // The request names no account, so the userID compared below is what ties its answer to the
  // sign-in above.
  sdk->GetUserInfo(SDK::Callback<const SDK::LoginPlatformResultInfo&>([&](const auto& info) { user = info; }));
  ASSERT_TRUE(RunUntil([&] { return user.has_value(); }));
  EXPECT_EQ(user->result, SDK::LoginPlatformResult::Success);
  EXPECT_EQ(user->userID, logins[0].userID);

  // A field write, a batch write and a read of the whole document.
  const std::string users(SDK::SDKDefine::FirebaseAccountCollectionName);
  std::vector<std::string> writes;
  // Builds a callback that tags its entry with the write it belongs to. The name is captured by
  // value because the callback runs after this lambda has returned. A success for "pic" that
  // carries the custom data "pic" is logged as "pic ok pic".
  auto write = [&](std::string name) {
    return SDK::Callback<const SDK::UpdateAccountResultInfo&>(
        [&writes, name](const SDK::UpdateAccountResultInfo& info) {
          writes.push_back(name + (info.Result == SDK::AccountResultType::Success ? " ok " : " no ") + info.customData);
        });
  };
  sdk->onUpdateOrAddDataGlobalCallback.Add(
      owner.Get(), [&](const SDK::UpdateAccountResultInfo& info) { writes.push_back("global " + info.customData); });
  // The dotted key addresses a nested field: the read below finds the value under cList, then
  // pic_1.
  sdk->UpdateOrAddData(users, "cList.pic_1", Game::JsonValue(R"({"time":"1711353600"})"), true, "pic", write("pic"));
  sdk->UpdateOrAddBatchData(users, R"([{"key":"activityDay","value":3,"valueIsJsonStr":false}])", "batch",
                            write("batch"));
  // Two writes, each told to its own callback and to the global handler, make four entries.
  ASSERT_TRUE(RunUntil([&] { return writes.size() == 4; }));
  std::sort(writes.begin(), writes.end());  // Android and iOS tell the action and the global handler in turn.
  EXPECT_EQ(writes, (std::vector<std::string>{"batch ok batch", "global batch", "global pic", "pic ok pic"}));

  std::optional<SDK::GetAccountResultInfo> read;
  sdk->GetStoreData(users, "", SDK::Callback<const SDK::GetAccountResultInfo&>([&](const auto& info) { read = info; }));
  ASSERT_TRUE(RunUntil([&] { return read.has_value(); }));
  ASSERT_EQ(read->Result, SDK::AccountResultType::Success);
  // A missing cList becomes a null pic here, so the assertion fails with the whole document
  // printed instead of a null pointer being followed.
  const Game::JsonValue* pic = read->Data.Find("cList") ? read->Data.Find("cList")->Find("pic_1") : nullptr;
  ASSERT_TRUE(pic) << read->Data.Dump();
  EXPECT_EQ(*pic->Find("time")->GetString(), "1711353600") << "a value marked as JSON is stored as structure";
  EXPECT_EQ(read->Data.Find("activityDay")->GetInt64(), 3);
  EXPECT_TRUE(read->Data.Find("time")->IsInteger()) << "each write stamps the document in UTC seconds";
}

TEST_P(CompanionStoryTest, AnalyticsAndUserPropertiesAreWrittenInOrderWithTheirParametersAsHandedOver) {
  StartCompanion();
  engine::Ref<SDKManager> sdk = Bridge(GetParam());
  auto params = Game::JsonValue::Parse(R"({"e_action":"stuck","e_result":["a","b"],"e_number":3})");
  ASSERT_TRUE(params);
  sdk->SendFlurryEvent("act_stuckpoint", *params);
  sdk->SendProperty("u_hint_count", "12", SDK::SDKPropertyType::SetUserProperty);
  sdk->SendFlurryEvent("act_app_launch", Game::JsonValue::Parse(R"({"e_source":"icon"})").value());
  // The property was sent between the two events, yet two entries are expected here: Events picks
  // out one kind of record and keeps the order within it.
  const std::vector<Game::JsonValue> events = Events("event");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(*events[0].Find("name")->GetString(), "act_stuckpoint");
  // Comparing the dumped text also pins the order of the keys, the array as an array and the
  // number as a number.
  EXPECT_EQ(events[0].Find("params")->Dump(), R"({"e_action":"stuck","e_result":["a","b"],"e_number":3})");
  EXPECT_EQ(*events[1].Find("name")->GetString(), "act_app_launch");
  const std::vector<Game::JsonValue> properties = Events("property");
  ASSERT_EQ(properties.size(), 1u);
  EXPECT_EQ(*properties[0].Find("key")->GetString(), "u_hint_count");
  EXPECT_EQ(*properties[0].Find("value")->GetString(), "12");
}

TEST_P(CompanionStoryTest, AMalformedNativeMessageIsLoggedAndChangesNothing) {
  StartCompanion();
  engine::Ref<SDKManager> sdk = Bridge(GetParam());
  std::vector<SDK::PayResultInfo> pays;
  sdk->PayCallBack.Add(owner.Get(), [&](const SDK::PayResultInfo& info) { pays.push_back(info); });
  int logins = 0;
  sdk->onLoginResult.Add(owner.Get(), [&](const SDK::LoginPlatformResultInfo&) { ++logins; });
  const bool android = GetParam() == engine::RuntimePlatform::Android;
  // The two bindings receive the read answer under different message names. With the wrong one,
  // the broken text would test the unknown-name case instead of the parsing.
  const std::string read_answer = android ? "OnGetStoreData" : "__OnGetStoreDataCallback";

  // A read is on its way; a broken answer does not end it, so the real one still arrives.
  std::vector<SDK::AccountResultType> reads;
  sdk->Login(SDK::LoginPlatformType::Google, "veyrin-users");
  ASSERT_TRUE(RunUntil([&] { return logins == 1; }));
  sdk->GetStoreData("veyrin-users", "", SDK::Callback<const SDK::GetAccountResultInfo&>([&](const auto& info) {
                      reads.push_back(info.Result);
                    }));
  // This text and the purchase below break off after a colon, so neither is complete JSON. The
  // third message has an ordinary payload but a name without a handler, which is what the log
  // check looks for.
  engine::Messages::Send(std::string(SDK::SDKManager::kObjectName), read_answer, "{\"fireKey\":");
  engine::Messages::Send(std::string(SDK::SDKManager::kObjectName), "PaySuc", "{\"productId\":");
  engine::Messages::Send(std::string(SDK::SDKManager::kObjectName), "NoSuchMessage", "1");
  Frames(1);
  EXPECT_TRUE(Logged("no handler of that name"));
  // Both silence and a report of failure pass; what must not happen is a first report that claims
  // success.
  EXPECT_TRUE(pays.empty() || !pays[0].success) << "a broken purchase message grants nothing";
  if (android) {
    EXPECT_TRUE(reads.empty()) << "the pending read waits for its real answer";
  }
  // Looks at the last entry, so an earlier unsuccessful report is tolerated as long as the real
  // answer follows it.
  ASSERT_TRUE(RunUntil([&] { return !reads.empty() && reads.back() == SDK::AccountResultType::Success; }));
}

INSTANTIATE_TEST_SUITE_P(BothBindings, CompanionStoryTest,
                         testing::Values(engine::RuntimePlatform::Android, engine::RuntimePlatform::IPhonePlayer),
                         [](const testing::TestParamInfo<engine::RuntimePlatform>& info) {
                           // GoogleTest appends this to the test name, where it accepts letters,
                           // digits and underscores, so a run reads as
                           // BothBindings/CompanionStoryTest, the test, then Android or IOS.
                           return info.param == engine::RuntimePlatform::Android ? "Android" : "IOS";
                         });

}  // namespace
}  // namespace desktop::companion
