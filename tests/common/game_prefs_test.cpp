#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

#include "common/prefs/game_prefs.h"
#include "engine/core/object.h"
#include "engine/io/preferences.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "framework/threading/task_helper.h"
#include "framework/util/y_tools.h"

namespace Game {
namespace {

class GamePrefsTest : public testing::Test {
 protected:
  void SetUp() override {
    file = std::filesystem::path(testing::TempDir()) /
           ("game_prefs_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + ".sqlite");
    std::filesystem::remove(file);
    ASSERT_TRUE(engine::Preferences::Open(file));
  }
  void TearDown() override {
    engine::Preferences::Close();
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
  EXPECT_EQ(GamePrefs::GetInt("off", 7), 0);
  GamePrefs::SetInt("two", 2);
  EXPECT_FALSE(GamePrefs::GetBool("two", true));
  GamePrefs::DeleteKey("on");
  EXPECT_FALSE(GamePrefs::HasKey("on"));
}

TEST_F(GamePrefsTest, OnlyAMarkedStoreIsWrittenAndOnlyOnce) {
  YTools::Init();
  GamePrefs::SetInt("level", 3);
  const uint64_t before = engine::Preferences::SaveCount();
  GamePrefs::RealSave();
  EXPECT_EQ(engine::Preferences::SaveCount(), before) << "setters do not mark the store";
  GamePrefs::Save();
  EXPECT_TRUE(GamePrefs::IsDirty());
  GamePrefs::RealSave();
  GamePrefs::RealSave();
  EXPECT_EQ(engine::Preferences::SaveCount(), before + 1);
  EXPECT_FALSE(GamePrefs::IsDirty());
}

TEST_F(GamePrefsTest, ATextLeftInTheEnginePreferencesIsReadAndAnAbsentOneGivesTheFallback) {
  engine::Preferences::SetString("old_text", "from an earlier install");
  EXPECT_EQ(GamePrefs::GetString("old_text", ""), "from an earlier install");
  EXPECT_EQ(GamePrefs::GetString("nowhere", "fallback"), "fallback");
  EXPECT_FALSE(GamePrefs::HasKey("nowhere")) << "reading changes nothing";
}

}  // namespace
}  // namespace Game
