#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "common/prefs/game_prefs.h"
#include "engine/core/call_bridge.h"
#include "engine/core/device.h"
#include "engine/core/object.h"
#include "engine/io/preferences.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "framework/extensions/y_tools.h"
#include "framework/threading/task_helper.h"
#include "platform/android/sdk_android.h"

namespace Game {
namespace {

/// The Android binding's string store over a Java side that keeps its texts in memory, as the phone's SDK keeps
/// them on its disk.
class JavaStringStore {
 public:
  // Registers the Java calls, switches the platform to Android and returns the map that both
  // lambdas share, so a test can inspect what was stored. The registrations and the platform are
  // global and last until TearDown resets them.
  static std::shared_ptr<std::map<std::string, std::string>> Install() {
    auto texts = std::make_shared<std::map<std::string, std::string>>();
    const std::string java(SDK::SDK_Android::kJavaClassName);
    engine::CallBridge::RegisterStatic(java, "getInstance", [java] { return engine::CallBridge::NewObject(java); });
    engine::CallBridge::Register(java, "SetString",
                                 [texts](const std::string& key, const std::string& value) { (*texts)[key] = value; });
    engine::CallBridge::Register(java, "GetString", [texts](const std::string& key, const std::string& fallback) {
      const auto found = texts->find(key);
      // The fallback is given for an absent key alone. A stored empty text is returned as it is,
      // which the "cleared" case depends on.
      return found == texts->end() ? fallback : found->second;
    });
    engine::Device::SetPlatform(engine::RuntimePlatform::Android);
    return texts;
  }
};

class GamePrefsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the file name, so tests running side by side do not share a
    // store. A file left by an interrupted run is removed before opening.
    file = std::filesystem::path(testing::TempDir()) /
           ("game_prefs_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + ".sqlite");
    std::filesystem::remove(file);
    ASSERT_TRUE(engine::Preferences::Open(file));
  }
  void TearDown() override {
    // The store is closed before its files are deleted. SQLite may leave "-wal" and "-shm" files
    // beside the database, so these are removed too.
    engine::Preferences::Close();
    engine::CallBridge::Clear();
    engine::Device::Reset();
    engine::Scenes::Clear();
    engine::DestroyAllKept();
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
  }
  std::filesystem::path file;
};

TEST_F(GamePrefsTest, SettersActOnlyOnTheRecordedMainThread) {
  GamePrefs::SetInt("early", 1);
  GamePrefs::SetBool("early_flag", true);
  EXPECT_FALSE(GamePrefs::HasKey("early")) << "before the main thread is recorded";
  EXPECT_FALSE(GamePrefs::HasKey("early_flag"));

  YTools::Init();
  GamePrefs::SetInt("coins", 5);
  std::atomic<bool> done{false};
  int read_there = 0;
  TaskHelper::DispatchThread([&] {
    GamePrefs::SetInt("coins", 99);
    GamePrefs::SetBool("coins_flag", true);
    read_there = GamePrefs::GetInt("coins");
    // Set last, after read_there is written. The waiting thread reads that plain int only once it
    // sees this atomic flag, so there is no data race, and the locals captured by reference stay
    // alive until the job has finished with them.
    done = true;
  });
  while (!done) std::this_thread::yield();
  EXPECT_EQ(GamePrefs::GetInt("coins"), 5);
  EXPECT_EQ(read_there, 5) << "readers work anywhere";
  EXPECT_FALSE(GamePrefs::HasKey("coins_flag"));
}

TEST_F(GamePrefsTest, FlagsAreTheNumbersOneAndZeroAndOnlyOneIsTrue) {
  YTools::Init();
  EXPECT_TRUE(GamePrefs::GetBool("missing", true));
  EXPECT_FALSE(GamePrefs::GetBool("missing", false));
  GamePrefs::SetBool("on", true);
  GamePrefs::SetBool("off", false);
  EXPECT_EQ(GamePrefs::GetInt("on"), 1);
  // The fallback of 7 shows that a stored 0 is told apart from a missing key.
  EXPECT_EQ(GamePrefs::GetInt("off", 7), 0);
  GamePrefs::SetInt("two", 2);
  // A stored number other than 1 reads as false even with a fallback of true, because the fallback
  // applies to missing keys only.
  EXPECT_FALSE(GamePrefs::GetBool("two", true));
  GamePrefs::DeleteKey("on");
  EXPECT_FALSE(GamePrefs::HasKey("on"));
}

TEST_F(GamePrefsTest, OnlyAMarkedStoreIsWrittenAndOnlyOnce) {
  YTools::Init();
  GamePrefs::SetInt("level", 3);
  // Saves are counted relative to this value, so writes made earlier do not matter.
  const uint64_t before = engine::Preferences::SaveCount();
  GamePrefs::RealSave();
  EXPECT_EQ(engine::Preferences::SaveCount(), before) << "setters do not mark the store";
  // Save only marks the store. RealSave does the writing and clears the mark, so the second of the
  // two calls below writes nothing and the count rises by 1.
  GamePrefs::Save();
  EXPECT_TRUE(GamePrefs::IsDirty());
  GamePrefs::RealSave();
  GamePrefs::RealSave();
  EXPECT_EQ(engine::Preferences::SaveCount(), before + 1);
  EXPECT_FALSE(GamePrefs::IsDirty());
}

TEST_F(GamePrefsTest, TextsLiveInTheSdkStoreAndAnAbsentOneGivesTheFallback) {
  const auto texts = JavaStringStore::Install();
  EXPECT_EQ(GamePrefs::GetString("nowhere", "fallback"), "fallback");
  GamePrefs::SetString("early", "lost");
  EXPECT_TRUE(texts->empty()) << "before the main thread is recorded";

  YTools::Init();
  GamePrefs::SetString("nickname", "Ann");
  GamePrefs::SetString("cleared", "");
  EXPECT_EQ(GamePrefs::GetString("nickname", "x"), "Ann");
  EXPECT_EQ(GamePrefs::GetString("cleared", "x"), "") << "the empty text is a value";
  EXPECT_EQ(*texts, (std::map<std::string, std::string>{{"cleared", ""}, {"nickname", "Ann"}}));
  EXPECT_FALSE(GamePrefs::HasKey("nickname")) << "texts stay out of the engine's preferences";
}

TEST_F(GamePrefsTest, ATextLeftInTheEnginePreferencesMovesToTheSdkStoreOnItsFirstRead) {
  const auto texts = JavaStringStore::Install();
  engine::Preferences::SetString("old_text", "from an earlier install");
  // This read has a side effect: it copies the text into the SDK store and then deletes the
  // engine's copy. The later read of the same key is therefore answered from the SDK store.
  EXPECT_EQ(GamePrefs::GetString("old_text", ""), "from an earlier install");
  EXPECT_EQ(texts->at("old_text"), "from an earlier install");
  EXPECT_FALSE(engine::Preferences::HasKey("old_text")) << "the old copy goes once the store holds the text";
  EXPECT_EQ(GamePrefs::GetString("old_text", ""), "from an earlier install");
  EXPECT_EQ(GamePrefs::GetString("nowhere", "fallback"), "fallback");
  EXPECT_FALSE(GamePrefs::HasKey("nowhere")) << "reading changes nothing";
}

TEST_F(GamePrefsTest, AStoreThatKeepsNothingNeverCostsTheOnlyCopyOfAText) {
  engine::Preferences::SetString("old_text", "from an earlier install");  // No native side: the plain bridge.
  // With no store installed the text cannot be kept on the other side, so the engine's copy must
  // stay. The second read would give the empty fallback if the first had deleted it.
  EXPECT_EQ(GamePrefs::GetString("old_text", ""), "from an earlier install");
  EXPECT_EQ(GamePrefs::GetString("old_text", ""), "from an earlier install");
  EXPECT_TRUE(engine::Preferences::HasKey("old_text"));
}

}  // namespace
}  // namespace Game
