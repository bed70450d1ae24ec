#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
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

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new OneProcessPerTest);
  return RUN_ALL_TESTS();
}
