/*
 * Tests the key-value store against real files, looking at it from both sides: through
 * Preferences, and through a second SQLite connection that sees just what has been committed. Each
 * test opens the store, changes values in memory, and then saves, closes, pauses or quits to check
 * what reaches the disk. The last tests start from broken files and from no explicit open at all.
 * The store is global, so the fixture closes it after each test, before it deletes the folder.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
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
    // The test's name is part of the path, so tests of this fixture do not share files even when
    // run at the same time. Leftovers of an aborted run are removed first.
    folder = std::filesystem::path(testing::TempDir()) /
             ("prefs_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    file = folder / Preferences::kFileName;
  }
  void TearDown() override {
    // Closed while the folder still exists, because closing may write the unsaved values.
    Preferences::Close();
    Scenes::Clear();
    Frame::Clear();
    DestroyAllKept();
    std::filesystem::remove_all(folder);
  }

  /// What another reader of the file sees: the value under `key`, or "none".
  std::string OnDisk(const std::string& key) const {
    // Every failure ends in "none": with a missing file or table the prepare fails, and the
    // finalize and close calls accept what is left, null included.
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* select = nullptr;
    std::string found = "none";
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?", -1, &select, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      // SQLite turns a number into text here, so a stored 10 reads as "10". The text belongs to
      // the statement and is copied before the statement is finalized.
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
  // Quotes and SQL words inside a value must come back as plain data and leave the table intact.
  Preferences::SetString("name", "Ada \"the\" painter ' ; DROP TABLE prefs;");
  Preferences::SetString("empty", "");
  // No save came before this, so the values read after reopening show that closing writes them.
  Preferences::Close();

  ASSERT_TRUE(Preferences::Open(file));
  EXPECT_EQ(Preferences::GetInt("count", 7), -42);
  EXPECT_FLOAT_EQ(Preferences::GetFloat("volume"), 0.25f);
  EXPECT_EQ(Preferences::GetString("name"), "Ada \"the\" painter ' ; DROP TABLE prefs;");
  EXPECT_TRUE(Preferences::HasKey("empty"));
  EXPECT_EQ(Preferences::GetString("empty", "x"), "");
  // A value of the wrong kind counts as missing: it is not converted, and the caller's fallback
  // comes back.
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
  // Two saves raise the count by one, because the second had nothing to write.
  EXPECT_EQ(Preferences::SaveCount(), before + 1);

  // Deletions wait for the save just as new values do.
  Preferences::DeleteKey("coins");
  Preferences::SetInt("hints", 2);
  ASSERT_TRUE(Preferences::Save());
  EXPECT_EQ(OnDisk("coins"), "none");
  EXPECT_EQ(OnDisk("hints"), "2");
  Preferences::DeleteAll();
  // Set after DeleteAll within the same save, so the order must be kept: the old keys go and this
  // one stays.
  Preferences::SetInt("after", 1);
  ASSERT_TRUE(Preferences::Save());
  EXPECT_EQ(OnDisk("hints"), "none");
  EXPECT_EQ(OnDisk("after"), "1");
}

TEST_F(PreferencesTest, PauseAndQuitSave) {
  ASSERT_TRUE(Preferences::Open(file));
  Preferences::SetInt("paused", 1);
  // The argument tells whether the app is going to the background; false is the return.
  Frame::Pause(false);
  EXPECT_EQ(OnDisk("paused"), "none") << "coming back saves nothing";
  Frame::Pause(true);
  EXPECT_EQ(OnDisk("paused"), "1");
  Preferences::SetInt("quit", 1);
  Frame::Quit();
  EXPECT_EQ(OnDisk("quit"), "1");
}

TEST_F(PreferencesTest, AnUnreadableFileIsKeptAsideAndAFreshStoreBegins) {
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before the store opens.
  std::ofstream(file) << "this is no database, only text that happens to be long enough to have a header page";
  const Status opened = Preferences::Open(file);
  ASSERT_TRUE(opened) << opened.message();
  // The broken file is renamed, not deleted, and opening still succeeds with a new store.
  EXPECT_TRUE(std::filesystem::exists(folder / "preferences.sqlite.bad"));
  Preferences::SetInt("fresh", 1);
  ASSERT_TRUE(Preferences::Save());
  EXPECT_EQ(OnDisk("fresh"), "1");
}

TEST_F(PreferencesTest, ADamagedStoreOrJournalEitherReadsWholeOrIsLogged) {
  constexpr int kValues = 400;
  const std::filesystem::path journal = folder / "preferences.sqlite-wal";
  const std::filesystem::path kept = folder / "kept";
  std::filesystem::create_directories(kept);
  ASSERT_TRUE(Preferences::Open(file));
  // Each value is one letter repeated 40 times, chosen by the index: key27 holds forty times "b",
  // as 27 % 26 = 1. A changed byte is therefore noticed when the values are compared.
  for (int i = 0; i < kValues; ++i) Preferences::SetString("key" + std::to_string(i), std::string(40, 'a' + i % 26));
  ASSERT_TRUE(Preferences::Save());
  // A store killed with its last save still in the journal, and the same store closed, with all in the file.
  std::filesystem::copy(file, kept / "open.db");
  // Copied while the store is open, since SQLite's write-ahead journal goes away on a clean close.
  // The assertion after Close makes sure that it did, and so that the third copy holds everything
  // by itself.
  std::filesystem::copy(journal, kept / "open.wal");
  Preferences::Close();
  ASSERT_FALSE(std::filesystem::exists(journal));
  std::filesystem::copy(file, kept / "closed.db");

  enum class Damage { Cut, Flipped, Zeroed };
  auto damage = [](const std::filesystem::path& path, Damage how) {
    const auto size = std::filesystem::file_size(path);
    if (how == Damage::Cut) {
      std::filesystem::resize_file(path, size / 2);
      return;
    }
    // Opening for both reading and writing keeps the content; writing alone would empty the file.
    std::fstream io(path, std::ios::in | std::ios::out | std::ios::binary);
    // Flipping touches the bytes at 0, 97, 194 and so on, which scatters the damage over the file,
    // header included. Zeroing goes through every byte.
    for (std::streamoff at = 0; at < static_cast<std::streamoff>(size); at += how == Damage::Flipped ? 97 : 1) {
      io.seekg(at);
      const int byte = io.get();
      // Reading moved the position on by one, and a file stream needs a seek between reading and
      // writing, so this goes back to the same byte.
      io.seekp(at);
      io.put(static_cast<char>(how == Damage::Flipped ? byte ^ 0x5A : 0));
    }
  };
  struct Case {
    const char* what;
    bool closed;        // The values are in the file, not in the journal.
    bool damagesStore;  // Else the journal.
    Damage how;
  };
  // A journal cut short is what a kill leaves: its torn last save is dropped as it should be.
  const Case cases[] = {
      {"closed store cut", true, true, Damage::Cut},       {"closed store flipped", true, true, Damage::Flipped},
      {"closed store zeroed", true, true, Damage::Zeroed}, {"journal flipped", false, false, Damage::Flipped},
      {"journal zeroed", false, false, Damage::Zeroed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the store, its journal and shared-memory file, and the copies set aside, so that no
    // case reads or counts what the one before left.
    for (const char* suffix : {"", "-wal", "-shm", ".bad", "-wal.bad", "-shm.bad"}) {
      std::filesystem::remove(folder / ("preferences.sqlite" + std::string(suffix)));
    }
    std::filesystem::copy(kept / (c.closed ? "closed.db" : "open.db"), file);
    // A store copied while open is paired with its own journal, as it would be found after a kill.
    if (!c.closed) std::filesystem::copy(kept / "open.wal", journal);
    damage(c.damagesStore ? file : journal, c.how);
    std::vector<std::string> errors;
    // Collects errors logged while the store opens. The listener refers to the local list, so it
    // is removed before that list goes out of scope.
    const int id = log::AddThreadedListener([&](const LogLine& line) {
      if (line.type == LogType::Error) errors.push_back(line.text);
    });
    const Status opened = Preferences::Open(file);
    log::RemoveListener(id);
    ASSERT_TRUE(opened) << opened.message();
    int read = 0;
    for (int i = 0; i < kValues; ++i) {
      // Adds 1 for each value that came back exactly, so a lost or altered one lowers the count.
      read += Preferences::GetString("key" + std::to_string(i)) == std::string(40, 'a' + i % 26);
    }
    // Losing values is accepted if an error was logged, and so is silence if all 400 are intact.
    // Losing some without a word fails.
    EXPECT_TRUE(read == kValues || !errors.empty()) << read << " values read and nothing logged";
    Preferences::Close();
  }
}

TEST_F(PreferencesTest, FirstUseOpensTheStoreInTheDataFolder) {
  ASSERT_TRUE(Settings::DeclareText(R"({"data.dir": {"value": ""}})", "test"));
  // Names a folder that does not exist yet, so the first use has to create it along with the file.
  ASSERT_TRUE(Settings::Set("data.dir", (folder / "player").string()));
  // Works without Open: the first access finds the folder through the setting and opens the store
  // there. After Close the same happens again, this time from a read.
  Preferences::SetInt("first", 5);
  EXPECT_EQ(Preferences::File(), folder / "player" / Preferences::kFileName);
  ASSERT_TRUE(Preferences::Save());
  Preferences::Close();
  EXPECT_EQ(Preferences::GetInt("first"), 5) << "the next use opens it again";
}

}  // namespace
}  // namespace engine
