#include "facades/data_manager/data_saver.h"

#include <map>

#include "common/prefs/game_prefs.h"
#include "data/data_fixture.h"
#include "engine/core/device.h"
#include "facades/data_manager/data_manager.h"
#include "platform/sdk/sdk_manager.h"
#include "progress/login/player_login_proxy.h"
#include "progress/sync/player_data_sync_merge.h"

namespace Tessary::testing {
namespace {

/// The native side, as far as the way out goes: the string store that keeps the preferences' texts, and the exit.
class ExitSdk final : public SDK::SDKManager {
 public:
  std::map<std::string, std::string, std::less<>> store;
  int exits = 0;
  void SetSqliteString(const std::string& key, const std::string& value) override { store[key] = value; }
  std::string GetSqliteString(const std::string& key, const std::string& fallback) override {
    auto found = store.find(key);
    return found == store.end() ? fallback : found->second;
  }
  void ForceExit() override { ++exits; }
};

/// The local data loaded, a cloud sync done in this run, and the saver ready.
class DataSaverTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    engine::Ref<engine::Node> node = engine::Node::Create(std::string(SDK::SDKManager::kObjectName));
    sdk = node->AddComponent<ExitSdk>();
    engine::Scenes::KeepAcrossLoads(*node);
    auto manager = FD::DataManager::Instance();
    manager->LoadData(nullptr);
    for (int frame = 0; frame < 30 && !manager->isDone(); ++frame) Frames();
    ASSERT_TRUE(manager->isDone());
    FD::PlayerDataSyncMerge::onPlayerDataSyncDateUpdated(YTime::DateTime::Now());
    saver = FD::DataSaver::Instance();
  }
  void TearDown() override {
    engine::Device::Reset();
    DataTest::TearDown();
  }
  static std::string LastSync() { return Game::GamePrefs::GetString(FD::PlayerLoginProxy::kSaveKey_LastSyncTimestamp); }

  engine::Ref<ExitSdk> sdk;
  engine::Ref<FD::DataSaver> saver;
};

// The way out on Android used to leave the login record behind, so the time of the last cloud sync was lost.
TEST_F(DataSaverTest, TheAndroidWayOutKeepsTheLastSyncTimeOneRecordAFrameAndThenExits) {
  engine::Device::SetPlatform(engine::RuntimePlatform::Android);
  ASSERT_TRUE(LastSync().empty());
  saver->OnApplicationWillQuitCallback();
  EXPECT_TRUE(saver->isSaving());
  saver->OnApplicationWillQuitCallback();  // a second press while it runs is ignored
  int frames = 0;
  while (sdk->exits == 0 && frames < 40) {
    Frames();
    ++frames;
  }
  EXPECT_EQ(sdk->exits, 1);
  EXPECT_EQ(frames, 18)
      << "the painting, the flush, thirteen records, the content, the check point and the preferences";
  EXPECT_FALSE(LastSync().empty());
  EXPECT_FALSE(saver->isSaving());
}

TEST_F(DataSaverTest, ElsewhereTheWillQuitEventSavesAtOnceAndDoesNotExit) {
  engine::Device::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
  saver->OnApplicationWillQuitCallback();
  EXPECT_FALSE(LastSync().empty());
  EXPECT_FALSE(saver->isSaving());
  Frames(30);
  EXPECT_EQ(sdk->exits, 0);
}

}  // namespace
}  // namespace Tessary::testing
