/*
 * Tests how a player's save and the account's cloud document are brought together, without a real
 * cloud. SyncTest calls the merge directly and applies its batch to a document in memory, so two
 * devices can take turns against it. SyncFlowTest goes through sign-in and the manual sync, and
 * hands in the cloud's answers by calling OnAccountGameInfo with the document, whether the sync is
 * manual, and the account it was read for. SingleWriteTest adds a test SDK that records reads and
 * writes and answers none of them. The managers are shared singletons, so the order of sign-in,
 * creating SyncDataManager and answering decides what happens.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "common/events/game_response_data.h"
#include "common/events/payloads/data_args.h"
#include "common/global/global_data.h"
#include "engine/core/settings.h"
#include "engine/io/preferences.h"
#include "facades/player/data_helper.h"
#include "progress/cloud/account_document.h"
#include "progress/cloud/account_info_manager.h"
#include "progress/login/player_login_proxy.h"
#include "progress/save/player_data_proxy.h"
#include "progress/sync/player_data_sync_merge.h"
#include "progress/sync/sync_data_manager.h"
#include "progress_fixture.h"
#include "support/test_sdk.h"

namespace Tessary::testing {
namespace {

using Account::AccountGameInfo;
using FD::PlayerDataSyncMerge;
using Phase = ManualSyncProcessArgs::Phase;

/// One player's cloud document, written as the store writes it: each batch member set at its dotted key.
struct CloudCopy {
  Game::JsonValue document = Game::JsonValue::MakeObject();
  int64_t clock = 1700000000;

  // Only the first dot splits a key: `cList.a1` sets member a1 inside cList and leaves the other
  // pictures there, while a key without a dot is set at the top. `time` grows by one for each
  // applied batch, so the first one stores 1700000001.
  void Apply(const Account::AccountDataBatchCache& batch) {
    for (const Account::AccountBatchDataInfo& member : batch.GetData()) {
      Game::JsonValue value = member.value;
      if (member.valueIsJsonStr) value = *Game::JsonValue::Parse(*member.value.GetString());
      const size_t dot = member.key.find('.');
      if (dot == std::string::npos) {
        document.Set(member.key, value);
        continue;
      }
      // The parent is taken out, changed and set back, which keeps its other members; a missing
      // parent starts as an empty object.
      Game::JsonValue parent = document.Find(member.key.substr(0, dot)) ? *document.Find(member.key.substr(0, dot))
                                                                        : Game::JsonValue::MakeObject();
      parent.Set(member.key.substr(dot + 1), value);
      document.Set(member.key.substr(0, dot), parent);
    }
    document.Set("time", Game::JsonValue(static_cast<long long>(++clock)));
  }
};

class SyncTest : public ProgressTest {
 protected:
  /// A data folder of its own with a save of these finished pictures, and the save loaded from it.
  std::unique_ptr<FD::PlayerDataProxy> Device(const std::string& name, const std::vector<std::string>& finished,
                                              const std::vector<std::string>& deleted = {}) {
    const std::string folder = root + "/" + name;
    // Has to come before Load, so that the proxy reads the save written below and not another
    // device's folder.
    EXPECT_TRUE(engine::Settings::Set("data.dir", folder));
    std::filesystem::create_directories(folder + "/PlayerSave");
    PlayerSaveData save;
    for (const std::string& pic : finished) {
      AddPicture(pic);
      // The time is "1" and the rest of the name, so a1 gets 11, a2 gets 12 and b1 gets 11.
      save.myPictures.push_back({.picNameID = pic, .isFinished = true, .timestamp = "1" + pic.substr(1)});
    }
    for (const std::string& pic : deleted) save.myDeletedPics.push_back({pic, "1"});
    EXPECT_TRUE(FileUtil::WriteAllText(folder + "/PlayerSave/user.player", Game::JsonHelper::ToJson(save)));
    auto device = std::make_unique<FD::PlayerDataProxy>();
    device->Load();
    return device;
  }

  /// One manual sync of a device against the cloud copy; what comes down is recorded as the download does.
  static std::vector<PicSyncInfo> Sync(FD::PlayerDataProxy& device, CloudCopy& cloud) {
    auto info = Account::AccountDocument::ParseAccountGameInfo(cloud.document);
    EXPECT_TRUE(info);
    PlayerDataSyncMerge::MergeResultData result;
    bool failed = false;
    PlayerDataSyncMerge::MergeData(device, PlayerDataSyncMerge::FilterNetUserData(info, device), result, failed);
    EXPECT_FALSE(failed);
    // Built before the downloads are saved, so the batch holds what the merge found missing in the
    // cloud, not pictures that just came from it.
    const Account::AccountDataBatchCache batch = PlayerDataSyncMerge::BuildBatch(device, result);
    // An empty batch is not applied, because Apply moves `time` forward even with no members.
    if (batch.HasData()) cloud.Apply(batch);
    for (const PicSyncInfo& pic : result.needDownload_pics) device.SaveFinishedPicBySync(pic.picNameID, pic.timestamp);
    device.SortPictures();
    return result.needDownload_pics;
  }

  static std::vector<std::string> Finished(const FD::PlayerDataProxy& device) {
    std::vector<std::string> names;
    for (const MyPictureInfo& pic : device.GetAllFinishPic(true)) names.push_back(pic.picNameID);
    // Sorted by name, so the comparisons do not depend on the device's own picture order.
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(SyncTest, TwoFoldersOfOneAccountEndUpWithEachOthersPictures) {
  ASSERT_TRUE(engine::Settings::DeclareText(R"({"data.dir": {"value": ""}})", "test"));
  GlobalData::activeDayCount.Set(4);
  auto phone = Device("phone", {"a1", "a2"});
  auto tablet = Device("tablet", {"b1"}, {"a2"});
  CloudCopy cloud;

  // The cloud starts empty, so the phone uploads a1 and a2 and gets nothing. The tablet then takes
  // a1 and uploads b1, the phone takes b1, and the last sync finds nothing left to bring down.
  EXPECT_TRUE(Sync(*phone, cloud).empty());
  EXPECT_EQ(Sync(*tablet, cloud), (std::vector<PicSyncInfo>{{"a1", "11"}})) << "a2 was deleted on the tablet";
  EXPECT_EQ(Sync(*phone, cloud), (std::vector<PicSyncInfo>{{"b1", "11"}}));
  EXPECT_TRUE(Sync(*tablet, cloud).empty());

  EXPECT_EQ(Finished(*phone), (std::vector<std::string>{"a1", "a2", "b1"}));
  EXPECT_EQ(Finished(*tablet), (std::vector<std::string>{"a1", "b1"}));
  EXPECT_EQ(tablet->GetMyPic("a1")->timestamp, "11") << "the finish time travels";
  const Game::JsonValue* pictures = cloud.document.Find("cList");
  ASSERT_TRUE(pictures);
  EXPECT_EQ(pictures->size(), 3u) << "the cloud keeps what one device deleted";
  EXPECT_EQ(cloud.document.Find("activityDay")->GetInt64(), 4);
}

TEST_F(SyncTest, UnfinishedEventAndIncompleteJigsawPicturesStayLocal) {
  AddPicture("event", PicDataType::Bonus);
  AddPicture("started");
  // The pieces are named set_0 and set_1; only set_0 is finished at the first sync.
  AddJigsaw("set", 2);
  auto device = std::make_unique<FD::PlayerDataProxy>();
  device->Load();
  // A reference into the device's own data, so set_1, added later, is seen by the second Sync.
  PlayerSaveData& save = *device->GetPlayerData();
  save.AddPic({.picNameID = "event", .isFinished = true, .timestamp = "5"});
  save.AddPic({.picNameID = "started", .isFinished = false, .timestamp = "6"});
  save.AddPic({.picNameID = "set_0", .isFinished = true, .timestamp = "7"});
  CloudCopy cloud;
  // The merge meets a picture that the cloud lists and that this device has only begun.
  cloud.document.Set("cList", *Game::JsonValue::Parse(R"({"started":{"time":"9"}})"));
  EXPECT_TRUE(Sync(*device, cloud).empty()) << "a started picture is not brought down";
  EXPECT_FALSE(device->GetMyPic("started")->isFinished);
  EXPECT_EQ(cloud.document.Find("cList")->size(), 1u) << "nothing went up";

  save.AddPic({.picNameID = "set_1", .isFinished = true, .timestamp = "8"});
  Sync(*device, cloud);
  const Game::JsonValue* pictures = cloud.document.Find("cList");
  EXPECT_TRUE(pictures->Find("set_0") && pictures->Find("set_1")) << "the whole set goes up once it is finished";
  EXPECT_FALSE(pictures->Find("event"));
}

/// A port that takes connections and never answers, so a request sent there stays in flight until its time limit.
class SilentPort {
 public:
  // Binding to port 0 lets the system pick a free port, which getsockname then reads back. The
  // listening queue completes connections although accept is never called. If a step fails, port_
  // stays 0 and Open returns false.
  SilentPort() {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(socket_, 16) != 0 || ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      return;
    }
    port_ = ntohs(address.sin_port);
  }
  ~SilentPort() {
    if (socket_ >= 0) ::close(socket_);
  }
  SilentPort(const SilentPort&) = delete;
  SilentPort& operator=(const SilentPort&) = delete;

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  bool Open() const { return port_ != 0; }

 private:
  int socket_ = -1;
  int port_ = 0;
};

/// Keeps the phases of manual syncs and the download lists.
struct SyncListener : engine::Object {
  std::vector<Phase> phases;
  int syncs = 0;
  void OnPhase(const std::shared_ptr<ManualSyncProcessArgs>& args) { phases.push_back(args->phase); }
  void OnSync(const std::shared_ptr<SyncPicFinishArgs>&) { ++syncs; }
};

class SyncFlowTest : public SyncTest {
 protected:
  // The save file has to be written before LoadAll: it makes mine1 and mine2 finished at time 100,
  // while `theirs` is added as a picture but not to the save. The day count and register date are
  // fixed here so that Document can match them.
  void SetUp() override {
    SyncTest::SetUp();
    GlobalData::activeDayCount.Set(3);
    engine::Preferences::SetString("user_register_date", "2024-1-2");
    engine::Preferences::SetInt("user_register_date_newType", 1);
    PlayerSaveData save;
    for (const char* name : {"mine1", "mine2"}) {
      AddPicture(name);
      save.myPictures.push_back({.picNameID = name, .isFinished = true, .timestamp = "100"});
    }
    AddPicture("theirs");
    ASSERT_TRUE(FileUtil::WriteAllText(root + "/PlayerSave/user.player", Game::JsonHelper::ToJson(save)));
    merge = PlayerDataSyncMerge::Instance().Get();
    manager = &LoadAll();
    listener = engine::New<SyncListener>();
    GameResponse::Data::onManualSyncProcess.Add(listener.Get(), &SyncListener::OnPhase);
    GameResponse::Data::onSyncPicFinish.Add(listener.Get(), &SyncListener::OnSync);
  }
  // Hands the login proxy a successful result directly. The sync this asks for starts at once if
  // SyncDataManager exists, and otherwise waits until it is created.
  void SignIn(const std::string& userId) {
    manager->playerLoginProxy()->OnSDKLoginResult(LoginResultType::Success, {LoginPlatformType::Google, userId}, "");
  }
  /// A document that has both local pictures and one of its own, and the local day count and register date.
  std::shared_ptr<AccountGameInfo> Document() const {
    // A new object on each call, so a test can change one document without touching the next.
    auto info = std::make_shared<AccountGameInfo>();
    info->PicList = {{"mine1", "100"}, {"mine2", "100"}, {"theirs", "50"}};
    info->ActivityDay = 3;
    info->RegisterTimeStamp = PlayerDataSyncMerge::LocalRegisterTimestamp();
    return info;
  }
  static void ExpectLocalSaveKept() {
    EXPECT_TRUE(DataHelper::IsPictureHasFinished("mine1"));
    EXPECT_TRUE(DataHelper::IsPictureHasFinished("mine2"));
  }

  PlayerDataSyncMerge* merge = nullptr;
  FD::DataManager* manager = nullptr;
  engine::Ref<SyncListener> listener;
};

// Five manual syncs each get an answer that cannot count: no document, a malformed one, one with
// an unreadable date, one read for another account, and one that comes after the sign-out. Each
// must give one Start and one Finish_Failed, in that order.
TEST_F(SyncFlowTest, AFailedLateOrMalformedAnswerKeepsTheSaveAndNeverSucceeds) {
  SignIn("u1");
  EXPECT_FALSE(merge->isLoadingPlayerData()) << "the sign-in's sync waits for the download";
  FD::SyncDataManager::Instance();
  EXPECT_TRUE(merge->isLoadingPlayerData());
  merge->OnAccountGameInfo(nullptr, false, "u1");  // The automatic read failed: silent.
  EXPECT_TRUE(listener->phases.empty());

  // A failed ASSERT in here leaves only the lambda; the test itself goes on.
  auto manual = [&](std::shared_ptr<AccountGameInfo> answer, const std::string& readFor) {
    ASSERT_TRUE(DataHelper::CanManualSyncPlayerDataNow());
    DataHelper::ManualSyncPlayerData();
    EXPECT_FALSE(DataHelper::CanManualSyncPlayerDataNow()) << "one read at a time";
    merge->OnAccountGameInfo(std::move(answer), true, readFor);
  };
  manual(nullptr, "u1");
  std::shared_ptr<AccountGameInfo> malformed;
  Account::AccountInfoManager::Instance()->OnStoreDataAnswer(
      true, *Game::JsonValue::Parse(R"({"activityDay":"many","cList":{}})"),
      [&](std::shared_ptr<AccountGameInfo> info) { malformed = std::move(info); });
  manual(malformed, "u1");
  // Pictures and register date count separately: the list with `theirs` is still passed on, which
  // raises syncs to 1, while the unreadable date makes the manual sync fail.
  auto badDate = Document();
  badDate->RegisterTimeStamp = "last spring";
  manual(badDate, "u1");
  EXPECT_EQ(listener->syncs, 1) << "the pictures of that document were still merged";

  SignIn("u2");
  // The sign-in of u2 started an automatic read, which has to end before a manual one is allowed.
  merge->OnAccountGameInfo(nullptr, false, "u2");
  manual(Document(), "u1");  // Read for the account signed in before; u2's own read follows.
  merge->OnAccountGameInfo(nullptr, false, "u2");
  DataHelper::ManualSyncPlayerData();
  DataHelper::PlayerLogout();
  merge->OnAccountGameInfo(Document(), true, "u2");  // The answer comes after the sign-out.

  const std::vector<Phase> expected = {Phase::Start, Phase::Finish_Failed, Phase::Start, Phase::Finish_Failed,
                                       Phase::Start, Phase::Finish_Failed, Phase::Start, Phase::Finish_Failed,
                                       Phase::Start, Phase::Finish_Failed};
  EXPECT_EQ(listener->phases, expected);
  EXPECT_EQ(listener->syncs, 1) << "no later answer was merged";
  ExpectLocalSaveKept();
  EXPECT_EQ(DataHelper::GetAllFinishPicCount(), 2);
}

// With nothing to upload, a manual sync succeeds at once; otherwise its end waits for the answer
// to its write. The three syncs here cover no write, a failed write and a successful one.
TEST_F(SyncFlowTest, AManualSyncSucceedsOnlyWhenItsWriteDoes) {
  FD::SyncDataManager::Instance();
  SignIn("u1");
  merge->OnAccountGameInfo(Document(), false, "u1");
  listener->phases.clear();

  DataHelper::ManualSyncPlayerData();
  merge->OnAccountGameInfo(Document(), true, "u1");  // Nothing to upload.
  auto behind = Document();
  // The list ends with mine2 and `theirs`, so the two pops leave only mine1.
  behind->PicList.pop_back();
  behind->PicList.pop_back();
  behind->ActivityDay = 2;
  DataHelper::ManualSyncPlayerData();
  merge->OnAccountGameInfo(behind, true, "u1");  // mine2 and the day count go up in one batch.
  auto account = Account::AccountInfoManager::Instance();
  // A success that is not for `batch` must not end the waiting sync; the failure on the next line
  // still decides it.
  account->OnUpdateOrAddDataCallback(true, "");
  account->OnUpdateOrAddDataCallback(false, "batch");
  DataHelper::ManualSyncPlayerData();
  merge->OnAccountGameInfo(behind, true, "u1");
  account->OnUpdateOrAddDataCallback(true, "batch");

  const std::vector<Phase> expected = {Phase::Start,         Phase::Finish_Success, Phase::Start,
                                       Phase::Finish_Failed, Phase::Start,          Phase::Finish_Success};
  EXPECT_EQ(listener->phases, expected);
  ExpectLocalSaveKept();
  EXPECT_EQ(GlobalData::activeDayCount.Get(), 3) << "the larger count stays";
}

TEST_F(SyncFlowTest, CloudPicturesComeDownOnceAndAFailedRequestIsAskedAgain) {
  SilentPort server;
  ASSERT_TRUE(server.Open());
  ASSERT_TRUE(engine::Settings::DeclareText(R"({"api.url": {"value": ""}})", "test"));
  ASSERT_TRUE(engine::Settings::Set("api.url", server.Url()));
  auto download = FD::SyncDataManager::Instance();
  SignIn("u1");
  auto info = Document();
  info->PicList.push_back({"later", "60"});
  // mine1 is now listed twice; as it is finished locally, neither entry may cause a request.
  info->PicList.push_back({"mine1", "100"});
  merge->OnAccountGameInfo(info, false, "u1");
  EXPECT_TRUE(download->IsRequesting("theirs"));
  EXPECT_TRUE(download->IsRequesting("later"));
  EXPECT_FALSE(download->IsRequesting("mine1"));
  // The arguments are the names asked for, whether the request succeeded, and the names that came
  // back.
  download->OnFinishLoadPictureFromNet({"theirs", "later"}, false, {});
  EXPECT_FALSE(download->IsRequesting("theirs")) << "a failed request does not keep its pictures";

  merge->OnAccountGameInfo(info, false, "u1");
  Frames(20);
  EXPECT_TRUE(download->IsRequesting("theirs")) << "the next sync asks again";
  AddPicture("later");
  AddPicture("extra");
  // Of the two asked for, only `later` arrives, and it takes the cloud's time 60. `extra` was not
  // asked for but is saved too, and `theirs` stays requested. The empty name must not upset the
  // others.
  download->OnFinishLoadPictureFromNet({"theirs", "later"}, true, {"later", "extra", ""});
  EXPECT_EQ(DataHelper::GetMyPic("later")->timestamp, "60");
  EXPECT_TRUE(DataHelper::IsPictureHasFinished("extra"));
  EXPECT_TRUE(download->IsRequesting("theirs")) << "asked and not answered";
  ExpectLocalSaveKept();
}

/// The same, with a native side that keeps the cloud reads and writes asked of it.
class SingleWriteTest : public SyncFlowTest {
 protected:
  void SetUp() override {
    // Installed before the base SetUp, so that the SDK object is in place when LoadAll runs.
    sdk = InstallTestSdk();
    SyncFlowTest::SetUp();
    FD::SyncDataManager::Instance();
  }
  // Works for a single key and for the text of a batch alike. It matches part of the text, so no
  // picture name used here may be the beginning of another.
  bool Wrote(const std::string& picture) const {
    return std::any_of(sdk->storeWrites.begin(), sdk->storeWrites.end(),
                       [&](const std::string& write) { return write.find("cList." + picture) != std::string::npos; });
  }

  engine::Ref<TestSdk> sdk;
};

// The write count goes 0, 0, 1, 2, 2, 2: signed out, waiting for the read, merged after it
// (`later`), saved alone (`extra`), unfinished, signed out again. The sign-in makes the one read.
TEST_F(SingleWriteTest, AFinishedPictureGoesUpAloneOnlyWhileSignedInAfterARead) {
  AddPicture("later");
  AddPicture("extra");
  AddPicture("afterwards");
  SavePainted("theirs", true);
  EXPECT_TRUE(sdk->storeReads.empty() && sdk->storeWrites.empty()) << "signed out, nothing travels";

  SignIn("u1");
  ASSERT_EQ(sdk->storeReads.size(), 1u);
  SavePainted("later", true);
  EXPECT_TRUE(sdk->storeWrites.empty()) << "before a read has come back, the read uploads it";
  EXPECT_EQ(sdk->storeReads.size(), 1u);
  // This document already has `theirs`, so of the pictures painted so far only `later` is missing
  // from the cloud.
  merge->OnAccountGameInfo(Document(), false, "u1");
  EXPECT_EQ(sdk->storeWrites.size(), 1u);
  EXPECT_TRUE(Wrote("later")) << "the merge took what the cloud lacks";

  SavePainted("extra", true);
  EXPECT_EQ(sdk->storeWrites.size(), 2u);
  EXPECT_TRUE(Wrote("extra"));
  SavePainted("extra", false);
  EXPECT_EQ(sdk->storeWrites.size(), 2u) << "an unfinished save stays local";

  DataHelper::PlayerLogout();
  SavePainted("afterwards", true);
  EXPECT_EQ(sdk->storeWrites.size(), 2u) << "the read of this run does not let a signed-out player write";
  EXPECT_EQ(sdk->storeReads.size(), 1u);
  EXPECT_FALSE(Wrote("afterwards"));
}

// An answer counts only for the account it was read for. u2 has to wait because u1's read is still
// out; when that answer comes it is dropped, and the second read goes out for u2. The failed
// answer for u2 then ends the sync without a third read.
TEST_F(SingleWriteTest, AnAccountSignedInDuringAnothersReadGetsItsOwn) {
  SignIn("u1");
  DataHelper::PlayerLogout();
  SignIn("u2");
  EXPECT_EQ(sdk->storeReads.size(), 1u) << "one read at a time";
  merge->OnAccountGameInfo(Document(), false, "u1");
  EXPECT_EQ(sdk->storeReads.size(), 2u) << "the read of the account signed in now";
  EXPECT_TRUE(merge->isLoadingPlayerData());
  EXPECT_TRUE(sdk->storeWrites.empty()) << "nothing was merged from the other account's document";
  merge->OnAccountGameInfo(nullptr, false, "u2");
  EXPECT_EQ(sdk->storeReads.size(), 2u) << "a failed read of the same account ends the sync";
}

}  // namespace
}  // namespace Tessary::testing
