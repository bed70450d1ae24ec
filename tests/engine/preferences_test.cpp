#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/object.h"
#include "engine/core/settings.h"
#include "engine/io/preferences.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

class PreferencesTest : public testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::path(testing::TempDir()) /
             ("prefs_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    file = folder / Preferences::kFileName;
  }
  void TearDown() override {
    Preferences::Close();
    Scenes::Clear();
    Frame::Clear();
    DestroyAllKept();
    std::filesystem::remove_all(folder);
  }

  /// What another reader of the file sees: the value under `key`, or "none".
  std::string OnDisk(const std::string& key) const {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* select = nullptr;
    std::string found = "none";
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?", -1, &select, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(select) == SQLITE_ROW) found = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return found;
  }

  std::filesystem::path folder;
  std::filesystem::path file;
};

TEST_F(PreferencesTest, ValuesOfEachKindSurviveReopeningAndOtherKindsReadAsTheFallback) {
  ASSERT_TRUE(Preferences::Open(file));
  Preferences::SetInt("count", -42);
  Preferences::SetFloat("volume", 0.25f);
  Preferences::SetString("name", "Ada \"the\" painter ' ; DROP TABLE prefs;");
  Preferences::SetString("empty", "");
  Preferences::Close();

  ASSERT_TRUE(Preferences::Open(file));
  EXPECT_EQ(Preferences::GetInt("count", 7), -42);
  EXPECT_FLOAT_EQ(Preferences::GetFloat("volume"), 0.25f);
  EXPECT_EQ(Preferences::GetString("name"), "Ada \"the\" painter ' ; DROP TABLE prefs;");
  EXPECT_TRUE(Preferences::HasKey("empty"));
  EXPECT_EQ(Preferences::GetString("empty", "x"), "");
  EXPECT_EQ(Preferences::GetInt("name", 5), 5) << "a text is no number";
  EXPECT_EQ(Preferences::GetString("count", "fallback"), "fallback");
  EXPECT_FALSE(Preferences::HasKey("missing"));
  EXPECT_EQ(Preferences::GetInt("missing", 3), 3);
}

TEST_F(PreferencesTest, OnlyASaveReachesTheFileAndASaveWithoutChangesWritesNothing) {
  ASSERT_TRUE(Preferences::Open(file));
  Preferences::SetInt("coins", 10);
  EXPECT_EQ(OnDisk("coins"), "none");
  const uint64_t before = Preferences::SaveCount();
  ASSERT_TRUE(Preferences::Save());
  EXPECT_EQ(OnDisk("coins"), "10");
  ASSERT_TRUE(Preferences::Save());
  EXPECT_EQ(Preferences::SaveCount(), before + 1);

  Preferences::DeleteKey("coins");
  Preferences::SetInt("hints", 2);
  ASSERT_TRUE(Preferences::Save());
  EXPECT_EQ(OnDisk("coins"), "none");
  EXPECT_EQ(OnDisk("hints"), "2");
  Preferences::DeleteAll();
  Preferences::SetInt("after", 1);
  ASSERT_TRUE(Preferences::Save());
  EXPECT_EQ(OnDisk("hints"), "none");
  EXPECT_EQ(OnDisk("after"), "1");
}

TEST_F(PreferencesTest, PauseAndQuitSave) {
  ASSERT_TRUE(Preferences::Open(file));
  Preferences::SetInt("paused", 1);
  Frame::Pause(false);
  EXPECT_EQ(OnDisk("paused"), "none") << "coming back saves nothing";
  Frame::Pause(true);
  EXPECT_EQ(OnDisk("paused"), "1");
  Preferences::SetInt("quit", 1);
  Frame::Quit();
  EXPECT_EQ(OnDisk("quit"), "1");
}

TEST_F(PreferencesTest, AnUnreadableFileIsKeptAsideAndAFreshStoreBegins) {
  std::ofstream(file) << "this is no database, only text that happens to be long enough to have a header page";
  const Status opened = Preferences::Open(file);
  ASSERT_TRUE(opened) << opened.message();
  EXPECT_TRUE(std::filesystem::exists(folder / "preferences.sqlite.bad"));
  Preferences::SetInt("fresh", 1);
  ASSERT_TRUE(Preferences::Save());
  EXPECT_EQ(OnDisk("fresh"), "1");
}

TEST_F(PreferencesTest, FirstUseOpensTheStoreInTheDataFolder) {
  ASSERT_TRUE(Settings::DeclareText(R"({"data.dir": {"value": ""}})", "test"));
  ASSERT_TRUE(Settings::Set("data.dir", (folder / "player").string()));
  Preferences::SetInt("first", 5);
  EXPECT_EQ(Preferences::File(), folder / "player" / Preferences::kFileName);
  ASSERT_TRUE(Preferences::Save());
  Preferences::Close();
  EXPECT_EQ(Preferences::GetInt("first"), 5) << "the next use opens it again";
}

}  // namespace
}  // namespace engine
