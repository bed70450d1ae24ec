#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "desktop/journey_fixture.h"

namespace desktop {
namespace {

/// The text that a printed tree gives the first node whose path ends in `/name`.
std::string LabelText(const std::string& printed, const std::string& name) {
  std::istringstream lines(printed);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("/" + name + " [") == std::string::npos) continue;
    const size_t quote = line.find(" \"");
    return quote == std::string::npos ? "" : line.substr(quote + 2, line.size() - quote - 3);
  }
  return "<no " + name + ">";
}

TEST(DriveTaps, ATapRightAfterWaitWindowReachesTheSettledWindow) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("veyrin-drive-taps-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  int status = 0;
  // The painting screen is listed as shown while the loading screen still fades out over it; a tap then would be lost.
  const std::string printed = journey::RunDrive(folder, "taps",
                                                "wait-window GameMainWindow 120\nwait 3\ndismiss\nopen fox_meadow\n"
                                                "wait-window Panel_PaintView_Third 150\ntap hint_btn\nwait 1\ntree\n",
                                                "", status);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << printed;
  EXPECT_EQ(LabelText(printed, "hint_count"), "2") << "the hint was used: one of the three is gone";
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace desktop
