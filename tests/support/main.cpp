#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

bool RunInOwnProcess(const std::string& test) {
  std::string program = "/proc/self/exe";
  std::string filter = "--gtest_filter=" + test;
  std::string brief = "--gtest_brief=1";
  char* arguments[] = {program.data(), filter.data(), brief.data(), nullptr};
  pid_t child = 0;
  int status = 0;
  return posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0 &&
         waitpid(child, &status, 0) == child && status == 0;
}

/// The game's managers live as long as the process, so every test gets a process of its own, as it does under ctest.
class OneProcessPerTest final : public testing::EmptyTestEventListener {
  void OnTestProgramStart(const testing::UnitTest& unit) override {
    if (unit.test_to_run_count() <= 1) return;
    std::vector<std::string> failed;
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
      const testing::TestSuite& suite = *unit.GetTestSuite(s);
      for (int t = 0; t < suite.total_test_count(); ++t) {
        if (!suite.GetTestInfo(t)->should_run()) continue;
        const std::string name = std::string(suite.name()) + "." + suite.GetTestInfo(t)->name();
        if (!RunInOwnProcess(name)) failed.push_back(name);
      }
    }
    for (const std::string& name : failed) std::printf("FAILED %s\n", name.c_str());
    std::printf("%zu passed, %zu failed\n", unit.test_to_run_count() - failed.size(), failed.size());
    std::exit(failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
  }
};

/// A fresh temporary folder of this process's own, made the temporary folder of everything the tests run (gtest's
/// TempDir, std::filesystem's and the programs they start), so that no test leaves a file under a fixed name in the
/// shared one, where another user's run could neither remove nor replace it. Removed when the process ends; a child
/// forked from the process (a death test) leaves it to its parent.
class OwnTemporaryFolder {
 public:
  OwnTemporaryFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/veyrin-test-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) return;
    folder_ = pattern;
    ::setenv("TMPDIR", folder_.c_str(), 1);
    ::setenv("TEST_TMPDIR", folder_.c_str(), 1);
  }
  ~OwnTemporaryFolder() {
    if (folder_.empty() || ::getpid() != owner_) return;
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  OwnTemporaryFolder(const OwnTemporaryFolder&) = delete;
  OwnTemporaryFolder& operator=(const OwnTemporaryFolder&) = delete;

 private:
  std::string folder_;
  pid_t owner_ = ::getpid();
};

}  // namespace

int main(int argc, char** argv) {
  static OwnTemporaryFolder temporary;
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new OneProcessPerTest);
  return RUN_ALL_TESTS();
}
