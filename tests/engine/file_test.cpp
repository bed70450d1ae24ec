/*
 * Checks whole-file writes, bounded reads, error texts and the joining of untrusted names to a
 * folder. The fixture gives each test a folder under the system's temporary directory and removes
 * it afterwards, so the tests can count entries and expect files to be absent.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>

#include "engine/io/file.h"

namespace engine {
namespace {

class FileTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folder.
    folder_ = std::filesystem::temp_directory_path() / ("veyrin-file-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

TEST_F(FileTest, AtomicWritesReplaceWholeAndLeaveNoTemporaryFiles) {
  const auto path = folder_ / "player.json";
  ASSERT_TRUE(WriteFileAtomic(path, std::string_view("old")));
  ASSERT_TRUE(WriteFileAtomic(path, std::string_view("new and longer")));
  EXPECT_EQ(*ReadTextFile(path), "new and longer");
  size_t files = 0;
  // A temporary file left by either write would raise the count above one.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_)) ++files;
  EXPECT_EQ(files, 1u);

  // A write that cannot happen keeps the old file.
  const Status failed = WriteFileAtomic(folder_ / "missing" / "x.json", std::string_view("data"));
  // The folder "missing" was never created, so the write must fail, and the message must name its
  // target.
  EXPECT_FALSE(failed);
  EXPECT_NE(failed.message().find("x.json"), std::string::npos);
}

TEST_F(FileTest, AFullDiskSaysDiskFullAndReadsAreBounded) {
  EXPECT_NE(FileErrorText("a.json", ENOSPC).find("disk full"), std::string::npos);
  EXPECT_NE(FileErrorText("a.json", EDQUOT).find("disk full"), std::string::npos);
  EXPECT_EQ(FileErrorText("a.json", EACCES).find("disk full"), std::string::npos);

  const auto path = folder_ / "big.bin";
  ASSERT_TRUE(WriteFileAtomic(path, std::string(100, 'x')));
  EXPECT_TRUE(ReadFile(path, 100));
  // The limit is inclusive: 100 bytes pass a limit of 100 and are refused at 99.
  auto refused = ReadFile(path, 99);
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.message().find("allowed"), std::string::npos);
  EXPECT_FALSE(ReadFile(folder_));
  EXPECT_FALSE(ReadFile(folder_ / "none"));
}

TEST_F(FileTest, NamesFromOutsideCannotLeaveTheirFolder) {
  const struct {
    const char* name;
    bool safe;
  } kNames[] = {
      {"pic_12.npic", true}, {"a/b/c.png", true},    {"a b.png", true}, {"../x", false},
      {"a/../../x", false},  {"/etc/passwd", false}, {"", false},       {"..", false},
  };
  for (const auto& name : kNames) {
    auto joined = SafeJoin(folder_, name.name);
    EXPECT_EQ(static_cast<bool>(joined), name.safe) << name.name;
    if (joined) {
      // Searching backwards from position 0 can match only at the start, so this is a prefix test.
      EXPECT_EQ(joined->string().rfind(folder_.string(), 0), 0u);
    }
  }
  // The explicit length keeps the null byte inside the name; a plain C string would end after "a".
  EXPECT_FALSE(SafeJoin(folder_, std::string_view("a\0b", 3)));
}

}  // namespace
}  // namespace engine
