/*
 * Plays whole starts of the game against a shared cloud file and checks what ends up in the saves
 * and in the cloud. A start is forked by InOwnProcess and runs Boot, Settle and Quit in that
 * order: load and sign in, run frames until the sync is quiet, then write the save. Nothing a
 * child changes in memory reaches the parent, so results come back as an exit code and as files.
 * The parent reads those files with FinishedIn and InTheCloud once the child has ended.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "common/events/game_response_data.h"
#include "common/events/payloads/data_args.h"
#include "data/records/login_types.h"
#include "desktop/companion/companion.h"
#include "desktop/companion/stores/cloud_store.h"
#include "desktop/server/local_server.h"
#include "engine/core/device.h"
#include "engine/core/settings.h"
#include "engine/io/resources.h"
#include "facades/player/data_helper.h"
#include "framework/threading/main_loop.h"
#include "platform/sdk/sdk_manager.h"
#include "progress/cloud/account_info_manager.h"
#include "progress/save/player_data_proxy.h"
#include "progress/sync/player_data_sync_merge.h"
#include "progress/sync/sync_data_manager.h"
#include "progress_fixture.h"

namespace Tessary::testing {
namespace {

using Clock = std::chrono::steady_clock;
using Phase = ManualSyncProcessArgs::Phase;

/// Keeps the phases of the manual syncs.
struct PhaseListener : engine::Object {
  // Kept in order of arrival, since the test compares the whole sequence and not just the last
  // phase.
  std::vector<Phase> phases;
  void OnPhase(const std::shared_ptr<ManualSyncProcessArgs>& args) { phases.push_back(args->phase); }
};

/// Each device is a process of its own, with its own data folder, on one cloud file and one account, as two phones
/// of one player are. The companion answers the bindings as the phone's SDK would, and the local server answers
/// for the pictures that come down.
class CloudSyncJourneyTest : public ProgressTest {
 protected:
  static constexpr const char* kPictures[] = {"fox_meadow", "tulip_vase", "lighthouse_bay", "ladybird_leaf"};
  static constexpr const char* kAccount = "painter-7";

  // Everything set here happens in the parent before any fork, so each child starts with a copy of
  // the same settings and pictures. The data folder and server address differ per start and are
  // left to Boot.
  void SetUp() override {
    ProgressTest::SetUp();
    ASSERT_TRUE(engine::Settings::Declare(engine::Resources::Root() / "settings.json"));
    for (const auto& [key, value] : std::map<std::string, std::string>{{"cloud.file", CloudFile()},
                                                                       {"login.user_id", kAccount},
                                                                       {"login.sheet_seconds", "0.05"},
                                                                       {"login.outcome", "success"}}) {
      ASSERT_TRUE(engine::Settings::Set(key, value)) << key;
    }
    for (const char* name : kPictures) AddPicture(name);
    std::filesystem::create_directories(root + "/cdn");
  }

  // Lies beside the device folders, not inside one, which is what lets two devices share it.
  std::string CloudFile() const { return root + "/cloud.sqlite"; }

  /// Runs `step` as one start of the game in a process of its own; false when it answered false or crashed.
  static bool InOwnProcess(const std::function<bool()>& step) {
    // The child leaves through _exit, so it runs no exit handlers or static destructors of the
    // test program it was copied from. A failed EXPECT inside a step would stay in the child's
    // memory, which is why steps answer with a bool.
    const pid_t child = fork();
    if (child == 0) _exit(step() ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    // The check of child comes first because a failed fork returns -1 and leaves status at 0,
    // which would otherwise read as a clean exit. A crash ends the child by a signal, and
    // WIFEXITED is then false.
    return child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  /// The start of the game on a device, up to the loaded data and the sign-in asked for. Pictures painted on the
  /// device since its last start are added to its save first.
  std::unique_ptr<desktop::server::LocalServer> Boot(engine::RuntimePlatform platform, const std::string& folder,
                                                     const std::vector<std::string>& finishedHere) {
    const std::string dataDir = root + "/" + folder;
    if (!engine::Settings::Set("data.dir", dataDir)) return nullptr;
    std::filesystem::create_directories(dataDir + "/PlayerSave");
    // The address is known only once the server runs, so the setting follows the start. The caller
    // owns the returned server and has to keep it alive while the device is in use.
    auto server = desktop::server::LocalServer::Start({.contentDir = VEYRIN_CONTENT_DIR,
                                                       .cdnDir = root + "/cdn",
                                                       .payloadKey = engine::Settings::Text("api.payload_key")});
    if (!server || !engine::Settings::Set("api.url", (*server)->BaseUrl())) return nullptr;
    engine::Device::SetPlatform(platform);
    if (!desktop::companion::Companion::Start({dataDir, true})) return nullptr;
    Game::MainLoop::Init();
    SDK::SDKManager::Instance()->InitSDKManager();
    // Uses a save proxy of its own and writes it to disk before LoadAll, so the game loads these
    // pictures as if they had been painted in an earlier session.
    if (!finishedHere.empty()) {
      FD::PlayerDataProxy save;
      save.Load();
      for (const std::string& name : finishedHere) {
        save.GetPlayerData()->AddPic({.picNameID = name, .isFinished = true, .timestamp = "17"});
      }
      save.WriteToFile(false);
    }
    // Called for the creation alone: the merge exists before the data is loaded, and both sync
    // objects exist before the login is requested.
    FD::PlayerDataSyncMerge::Instance();
    LoadAll();
    FD::SyncDataManager::Instance();
    // This only asks for the sign-in. Its answer arrives while Settle runs frames.
    DataHelper::PlayerLogin(LoginType::Google);
    return std::move(*server);
  }

  /// Runs frames until the signed-in player's read has ended and nothing is on its way for a while.
  static bool Settle() {
    auto merge = FD::PlayerDataSyncMerge::Instance();
    auto download = FD::SyncDataManager::Instance();
    // A sync that hangs, or a sign-in that never succeeds, ends in false after 20 seconds instead
    // of blocking the child and the waiting parent.
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    for (int quiet = 0; Clock::now() < deadline;) {
      Frames();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      // Not being signed in counts as busy, otherwise the quiet time before the login answer would
      // pass for a finished sync.
      const bool busy = !DataHelper::IsPlayerLogined() || merge->isLoadingPlayerData() ||
                        std::any_of(std::begin(kPictures), std::end(kPictures),
                                    [&](const char* name) { return download->IsRequesting(name); });
      // One busy frame starts the count again. 121 quiet frames in a row are needed, which at 2 ms
      // of sleep each is at least 242 ms.
      quiet = busy ? 0 : quiet + 1;
      if (quiet > 120) return true;  // Long enough for the single writes to be answered too.
    }
    return false;
  }

  /// Quits as the app does on pause.
  static void Quit() {
    // The save must reach the disk here, because the process ends without further cleanup and the
    // parent looks only at the file.
    FD::DataManager::Instance()->playerDataProxy()->WriteToFile(false);
    desktop::companion::Companion::Stop();
  }

  // Reads the save file directly, as the parent has none of the child's loaded data. A missing or
  // unreadable save gives an empty list. Names are sorted for comparison but not made unique, so a
  // picture saved twice would show.
  std::vector<std::string> FinishedIn(const std::string& folder) const {
    auto text = FileUtil::ReadAllText(root + "/" + folder + "/PlayerSave/user.player");
    std::vector<std::string> names;
    if (!text) return names;
    auto save = Game::JsonHelper::ToObject<PlayerSaveData>(*text);
    if (!save || !*save) return names;
    for (const MyPictureInfo& pic : (*save)->myPictures) {
      if (pic.isFinished) names.push_back(pic.picNameID);
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // Opens the store afresh and takes the member names under cList as picture names. A missing
  // account or list gives an empty result, like a store that does not open.
  std::vector<std::string> InTheCloud() const {
    auto cloud = desktop::companion::CloudStore::Open(CloudFile());
    std::vector<std::string> names;
    if (!cloud) return names;
    auto document = (*cloud)->Read(Account::AccountInfoManager::kCollectionName, kAccount);
    if (!document || !document->Find("cList")) return names;
    for (const Game::JsonMember& member : document->Find("cList")->members()) names.push_back(member.key);
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(CloudSyncJourneyTest, TwoDataFoldersOfOneAccountEndUpWithEachOthersPictures) {
  using engine::RuntimePlatform;
  // Quit runs even when Settle gave up, so the save is written either way, while the answer still
  // reports the failure.
  auto start = [this](RuntimePlatform platform, const std::string& folder, std::vector<std::string> painted) {
    return InOwnProcess([=, this] {
      auto server = Boot(platform, folder, painted);
      const bool settled = server && Settle();
      Quit();
      return settled;
    });
  };
  // The phone uploads two pictures, then the tablet fetches them and adds a third. The phone's
  // second start fetches that one and adds a fourth. The tablet's last start paints nothing: it is
  // there to fetch ladybird_leaf, which did not exist in the cloud when the tablet last ran.
  ASSERT_TRUE(start(RuntimePlatform::Android, "phone", {"fox_meadow", "tulip_vase"}));
  EXPECT_EQ(InTheCloud(), (std::vector<std::string>{"fox_meadow", "tulip_vase"}));
  ASSERT_TRUE(start(RuntimePlatform::IPhonePlayer, "tablet", {"lighthouse_bay"}));
  ASSERT_TRUE(start(RuntimePlatform::Android, "phone", {"ladybird_leaf"}));
  ASSERT_TRUE(start(RuntimePlatform::IPhonePlayer, "tablet", {}));

  const std::vector<std::string> all = {"fox_meadow", "ladybird_leaf", "lighthouse_bay", "tulip_vase"};
  EXPECT_EQ(InTheCloud(), all);
  EXPECT_EQ(FinishedIn("phone"), all);
  EXPECT_EQ(FinishedIn("tablet"), all);
}

TEST_F(CloudSyncJourneyTest, AFailingCloudOrServerNeverEndsASyncAsDoneNorCostsTheSave) {
  for (auto platform : {engine::RuntimePlatform::Android, engine::RuntimePlatform::IPhonePlayer}) {
    const std::string folder = platform == engine::RuntimePlatform::Android ? "phone" : "tablet";
    SCOPED_TRACE(folder);
    // Both platforms use the same cloud file, so without this the second round would begin with
    // the first round's fox_meadow already uploaded.
    std::filesystem::remove(CloudFile());
    {
      // The inner block closes the store before the fork, since an open SQLite connection must not
      // be carried into a child process.
      auto cloud = desktop::companion::CloudStore::Open(CloudFile());
      ASSERT_TRUE(cloud);  // Another device of the player finished a picture.
      ASSERT_TRUE((*cloud)->Write(Account::AccountInfoManager::kCollectionName, kAccount,
                                  {{"cList.tulip_vase", *Game::JsonValue::Parse(R"({"time":"33"})")}}, 1));
    }
    const bool passed = InOwnProcess([&] {
      // Listens before Boot, so a phase raised by the sync at sign-in would be recorded as well.
      // The expected list has room for the three manual syncs only.
      auto listener = engine::New<PhaseListener>();
      GameResponse::Data::onManualSyncProcess.Add(listener.Get(), &PhaseListener::OnPhase);
      // Set before Boot so that the read after sign-in fails too. Settle must still come to rest
      // then.
      if (!engine::Settings::Set("cloud.fail", "true")) return false;
      auto server = Boot(platform, folder, {"fox_meadow"});
      auto manualSync = [] {
        DataHelper::ManualSyncPlayerData();
        return Settle();
      };
      bool ok = server && Settle() && manualSync();  // Every cloud call fails.
      // Chaining through ok skips the remaining sync steps after the first failure, yet still
      // reaches Quit.
      ok = ok && engine::Settings::Set("cloud.fail", "false");
      // The cloud works again, but the request for the picture itself gets a 500, so tulip_vase is
      // known to the account and still not painted here.
      server->SetFault("getTargetPicList", {.status = 500});
      ok = ok && manualSync() && !DataHelper::IsPictureHasPainted("tulip_vase");
      server->ClearFaults();
      ok = ok && manualSync() && DataHelper::IsPictureHasFinished("tulip_vase");
      // Two phases per manual sync. The second sync is expected to end in Finish_Success although
      // its picture did not arrive: the phase follows the cloud exchange, not the download.
      const std::vector<Phase> expected = {Phase::Start,          Phase::Finish_Failed, Phase::Start,
                                           Phase::Finish_Success, Phase::Start,         Phase::Finish_Success};
      ok = ok && listener->phases == expected && DataHelper::IsPictureHasFinished("fox_meadow");
      Quit();
      return ok;
    });
    EXPECT_TRUE(passed);
    // fox_meadow in the cloud shows that a picture whose first upload failed is sent by a later
    // sync, and tulip_vase in the save shows the same for a failed download.
    EXPECT_EQ(FinishedIn(folder), (std::vector<std::string>{"fox_meadow", "tulip_vase"}));
    EXPECT_EQ(InTheCloud(), (std::vector<std::string>{"fox_meadow", "tulip_vase"}));
  }
}

}  // namespace
}  // namespace Tessary::testing
