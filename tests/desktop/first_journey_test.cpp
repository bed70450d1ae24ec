#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace desktop {
namespace {

/// The whole game driven by its scripts, one process a run, on a fresh data folder with its local server: what a new
/// player does first, and what the next start finds.
class FirstJourneyTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("veyrin-first-journey-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    // Screenshots to look at, kept where the look tests keep theirs.
    if (const char* shots = std::getenv("VEYRIN_RENDER_SHOTS")) shots_ = shots;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  /// Runs the script in a process of its own on the journey's data folder; answers what it printed, or the failure.
  std::string Drive(const std::string& name, const std::string& script, const std::string& options = "") {
    const std::filesystem::path file = folder_ / (name + ".drive");
    std::ofstream(file) << script;
    const std::string command = std::string(VEYRIN_DRIVE) + " --data-dir " + (folder_ / "data").string() + " " +
                                options + " " + file.string() + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return "cannot start " + command;
    std::string printed;
    std::array<char, 4096> buffer{};
    while (size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe)) printed.append(buffer.data(), read);
    const int status = ::pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << name << " failed:\n" << printed;
    return printed;
  }
  /// A `shot` line when screenshots are asked for.
  std::string Shot(const std::string& name) const {
    return shots_.empty() ? ""
                          : "shot " + (std::filesystem::path(shots_) / ("journey_" + name + ".png")).string() + "\n";
  }

  std::filesystem::path folder_;
  std::string shots_;
};

/// The lines of a script that bring a fresh start to a usable home screen.
const std::string kToHome = "wait-window GameMainWindow 60\nwait 3\ndismiss\n";

/// What a script printed from the last mention of `marker` on: the last `windows` list, from its bottom window.
std::string LastWindows(const std::string& printed, const std::string& marker) {
  const size_t at = printed.rfind(marker);
  return at == std::string::npos ? "" : printed.substr(at);
}

TEST_F(FirstJourneyTest, ANewPlayerPaintsAPictureToTheEndAndTheNextStartShowsItFinished) {
  const std::string first = Drive(
      "first", Shot("splash") + kToHome + Shot("home") + "open fox_meadow\nwait-window Panel_PaintView_Third 60\n" +
                   Shot("painting") + "paint all\nwait-window Panel_PlaybackView 30\n" + Shot("replay") +
                   "wait-window Panel_PaintFinish 60\nwait 2\n" + Shot("finish") +
                   "tap-text Continue\nwait-window GameMainWindow 30\nwait 2\n" + Shot("home_after") + "windows\n");
  const std::string after = LastWindows(first, "GameMainWindow");
  EXPECT_EQ(after.find("Panel_PaintFinish"), std::string::npos) << "the finish screen has given way to the home:\n"
                                                                << first;
  EXPECT_EQ(after.find("Panel_PaintView_Third"), std::string::npos) << first;

  const std::string next = Drive(
      "next", kToHome + "tap menu_Mine\nwait 2\ntap-text Finished\nwait 3\n" + Shot("my_works_finished") + "tree\n");
  EXPECT_NE(next.find("tag_finished/selectedBg"), std::string::npos) << "the finished page is chosen";
  EXPECT_NE(next.find("/SinglePictureList1/myScrollView/viewport/content/NormalTotalListItem0/root/cell/btn"),
            std::string::npos)
      << "the finished page lists the picture:\n"
      << next.substr(0, 3000);
  EXPECT_EQ(next.find("are kept here"), std::string::npos) << "the finished page is not empty";
}

TEST_F(FirstJourneyTest, WithTheServerUnreachableTheGameReachesHomeAndListsThePictureOpenedBefore) {
  Drive("online", kToHome + "open fox_meadow\nwait-window Panel_PaintView_Third 60\npaint 5\nback\n" +
                      "wait-window GameMainWindow 30\nwait 2\n");
  // Nothing listens where the game now looks for its servers.
  const std::string offline =
      Drive("offline",
            kToHome + Shot("offline_home") + "tap menu_Mine\nwait 2\ntap-text In progress\nwait 3\n" +
                Shot("offline_my_works") + "tree\n",
            "--set api.url=http://127.0.0.1:9 --set cdn.urls=http://127.0.0.1:9 --set promo.url=http://127.0.0.1:9 "
            "--set retention.url=http://127.0.0.1:9");
  EXPECT_NE(offline.find("tag_notFinish/selectedBg"), std::string::npos) << "the started page is chosen";
  EXPECT_NE(offline.find("/SinglePictureList0/myScrollView/viewport/content/NormalTotalListItem0/root/cell/btn"),
            std::string::npos)
      << "the started page lists the picture:\n"
      << offline.substr(0, 3000);
}

}  // namespace
}  // namespace desktop
