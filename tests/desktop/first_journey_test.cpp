#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/journey_fixture.h"
#include "desktop/video_frames.h"
#include "engine/io/file.h"
#include "engine/io/image.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using journey::ReadImage;

/// The coloured reference of a picture, as the content build made it for the server.
fs::path ColouredReference(const std::string& picture) {
  return fs::canonical("/proc/self/exe").parent_path().parent_path() / "cdn/release/1.0/Thumbnails_Colored" /
         (picture + ".png");
}

/// The share of points, on a grid over both images at their own sizes, whose colours lie within 40 of each other;
/// `flipped` reads `a` upside down.
double Likeness(const engine::Image& a, const engine::Image& b, bool flipped = false) {
  constexpr int kGrid = 96;
  int close = 0;
  for (int y = 0; y < kGrid; ++y) {
    for (int x = 0; x < kGrid; ++x) {
      const int ay = (flipped ? kGrid - 1 - y : y) * a.height / kGrid;
      const uint8_t* pa = a.Row(ay) + 4 * (x * a.width / kGrid);
      const uint8_t* pb = b.Row(y * b.height / kGrid) + 4 * (x * b.width / kGrid);
      close += journey::SameColour(pa, pb);
    }
  }
  return static_cast<double>(close) / (kGrid * kGrid);
}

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
    return journey::RunDriveToEnd(folder_, name, script, options);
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
// A spring day, when the featured tab shows the spring walk.
const std::string kSpringDay = "--date '2026-04-14 10:00'";

/// What a script printed from the last mention of `marker` on: the last `windows` list, from its bottom window.
std::string LastWindows(const std::string& printed, const std::string& marker) {
  const size_t at = printed.rfind(marker);
  return at == std::string::npos ? "" : printed.substr(at);
}

/// What the painting screen in a printed tree says of the progress: its percentage and the colours it ticks as done.
std::string PaintingProgress(const std::string& printed) {
  std::istringstream lines(printed);
  std::string line, percent, done;
  bool finished = false;
  while (std::getline(lines, line)) {
    if (line.find("Panel_PaintView_Third") == std::string::npos) continue;
    const size_t quote = line.find(" \"");
    const std::string text = quote == std::string::npos ? "" : line.substr(quote + 2, line.size() - quote - 3);
    if (line.find("/finishProgress/bar_percent ") != std::string::npos) percent = text;
    if (line.find("/palette_content/") == std::string::npos) continue;
    if (line.find("/img_finish ") != std::string::npos) finished = true;
    if (line.find("/lb_index ") != std::string::npos) {
      if (finished) done += " " + text;
      finished = false;
    }
  }
  return percent + ", done:" + done;
}

TEST_F(FirstJourneyTest, ANewPlayerPaintsAPictureToTheEndAndTheNextStartShowsItFinished) {
  const std::string first = Drive(
      "first", Shot("splash") + kToHome + Shot("home") + "open fox_meadow\nwait-window Panel_PaintView_Third 150\n" +
                   Shot("painting") + "paint all\nwait-window Panel_PlaybackView 30\n" + Shot("replay") +
                   "wait-window Panel_PaintFinish 60\nwait 2\n" + Shot("finish") +
                   "tap btn_save\nwait 2\ntap-text Save as photo\nwait 5\n" +
                   "tap btn_save\nwait 2\ntap-text Save as video\nwait 30\n" +
                   "tap-text Continue\nwait-window GameMainWindow 30\nwait 2\n" + Shot("home_after") + "windows\n");
  const std::string after = LastWindows(first, "GameMainWindow");
  EXPECT_EQ(after.find("Panel_PaintFinish"), std::string::npos) << "the finish screen has given way to the home:\n"
                                                                << first;
  EXPECT_EQ(after.find("Panel_PaintView_Third"), std::string::npos) << first;
  // The home's timers keep running while a painting hides it.
  EXPECT_EQ(first.find("cannot start a routine"), std::string::npos) << first;

  // The picture as painted, and as saved to the album, against the picture drawn in colour.
  const std::optional<engine::Image> reference = ReadImage(ColouredReference("fox_meadow"));
  const std::optional<engine::Image> painted = ReadImage(folder_ / "data/PicTex/fox_meadow_PH.png");
  ASSERT_TRUE(reference && painted);
  EXPECT_GT(Likeness(*painted, *reference), 0.9) << "painted to the end, it is the coloured picture";
  std::optional<engine::Image> album;
  fs::path video;
  for (const auto& entry : fs::directory_iterator(folder_ / "data/companion/album")) {
    if (entry.path().extension() == ".mp4") {
      video = entry.path();
    } else {
      album = ReadImage(entry.path());
    }
  }
  ASSERT_TRUE(album) << "the photo is in the album";
  EXPECT_GT(Likeness(*album, *reference), 0.8);
  EXPECT_GT(Likeness(*album, *reference), Likeness(*album, *reference, true) + 0.2) << "and the right way up";
  // The video in the album plays the replay: its second frame is the empty picture, its last the finished one.
  ASSERT_FALSE(video.empty()) << "the video is in the album";
  std::optional<engine::Image> second, last;
  int count = 0;
  desktop_test::ForEachLumaFrame(video, [&](const engine::Image& luma) {
    if (count++ == 1) second = luma;
    last = luma;
  });
  ASSERT_TRUE(second && last) << count << " frames";
  const auto mean = [](const engine::Image& luma) {
    return std::accumulate(luma.pixels.begin(), luma.pixels.end(), 0.0) / static_cast<double>(luma.pixels.size());
  };
  EXPECT_GT(count, 30) << "the replay is more than a still";
  EXPECT_GT(mean(*second), 210) << "the second frame is the empty picture, paper and lines";
  EXPECT_LT(mean(*last), mean(*second) - 25) << "the last is the finished one";
  if (!shots_.empty()) {
    const std::pair<const char*, const engine::Image*> looks[] = {
        {"painted", &*painted}, {"album", &*album}, {"video_second_frame", &*second}, {"video_last_frame", &*last}};
    for (const auto& [name, image] : looks) {
      if (auto png = engine::EncodePng(*image)) {
        (void)engine::WriteFileAtomic(fs::path(shots_) / (std::string("journey_") + name + ".png"),
                                      std::span<const uint8_t>(*png));
      }
    }
  }

  const std::string next = Drive(
      "next", kToHome + "tap menu_Mine\nwait 2\ntap-text Finished\nwait 3\n" + Shot("my_works_finished") + "tree\n");
  EXPECT_NE(next.find("tag_finished/selectedBg"), std::string::npos) << "the finished page is chosen";
  EXPECT_NE(next.find("/SinglePictureList1/myScrollView/viewport/content/NormalTotalListItem0/root/cell/btn"),
            std::string::npos)
      << "the finished page lists the picture:\n"
      << next.substr(0, 3000);
  EXPECT_EQ(next.find("are kept here"), std::string::npos) << "the finished page is not empty";

  // The new player's first call asks for a group, by a form alone that shows the client key; every later call of
  // both starts carries the group that came back.
  const std::vector<journey::LoggedRequest> log = journey::ReadRequestLog(folder_ / "data");
  ASSERT_FALSE(log.empty());
  const auto group = journey::CallsTo(log, "groupId");
  ASSERT_EQ(group.size(), 1u) << "the group is kept for the next start";
  EXPECT_EQ(group[0].method, "POST");
  EXPECT_TRUE(group[0].query.empty());
  EXPECT_EQ(group[0].form.at("cKey"), "***") << "the key is sent, and masked in the log";
  EXPECT_EQ(group[0].form.at("os_type"), "Android");
  EXPECT_EQ(group[0].form.at("group_id"), "-1");
  EXPECT_EQ(group[0].status, 200);
  std::set<std::string> groups;
  for (const journey::LoggedRequest& call : log) {
    if (!call.path.starts_with("/normalApi/") || call.path.ends_with("/groupId")) continue;
    groups.insert(call.query.contains("group_id") ? call.query.at("group_id") : call.form.at("group_id"));
  }
  ASSERT_EQ(groups.size(), 1u);
  const int id = std::stoi(*groups.begin());
  EXPECT_TRUE(id >= 0 && id <= 99) << id;
}

TEST_F(FirstJourneyTest, APictureLeftHalfWayResumesWhereItWasLeftInTheNextStart) {
  const std::string left =
      Drive("left", kToHome + "open fox_meadow\nwait-window Panel_PaintView_Third 150\npaint 12\nwait 2\n" +
                        Shot("half_left") + "tree\nback\nwait-window GameMainWindow 30\nwait 2\n");
  const std::string resumed =
      Drive("resumed", kToHome + "open fox_meadow\nwait-window Panel_PaintView_Third 150\nwait 10\n" +
                           Shot("half_resumed") + "tree\n");
  const std::string before = PaintingProgress(left);
  EXPECT_NE(before.rfind("0%", 0), 0u) << before << ": twelve regions are some way on";
  EXPECT_NE(before.find("done: "), std::string::npos) << before << ": the sky's colours are done";
  EXPECT_EQ(PaintingProgress(resumed), before);
}

TEST_F(FirstJourneyTest, AFinishedPictureWhoseStepRecordIsDamagedShowsItsSavedPaintingOnItsPage) {
  Drive("finished", kToHome + "open fox_meadow\nwait-window Panel_PaintView_Third 150\npaint all\n" +
                        "wait-window Panel_PaintFinish 60\nwait 2\ntap-text Continue\nwait-window GameMainWindow 30\n");
  // Both copies of the record cut short, as a disk that filled up mid-write leaves them.
  for (const char* copy : {".pg", ".pg.copy"}) {
    const fs::path record = folder_ / "data/PicSave" / (std::string("fox_meadow") + copy);
    ASSERT_TRUE(fs::exists(record)) << record;
    fs::resize_file(record, fs::file_size(record) / 2);
  }
  const std::string page = Drive("damaged", kToHome + "open fox_meadow\nwait-window Panel_PaintDetail 30\nwait 8\n" +
                                                Shot("damaged_record_page") + "tree\n");
  // Nothing is left to replay: the page shows the painting as saved, not the replay's unpainted start, and offers
  // no replay.
  const auto shown = [&](const std::string& node) {
    return page.find("Panel_PaintDetail") != std::string::npos && page.find("/" + node + " ") != std::string::npos;
  };
  EXPECT_TRUE(shown("img_highPic")) << page;
  EXPECT_FALSE(shown("img_replayPic")) << page;
  EXPECT_FALSE(shown("btn_replay")) << page;

  // Nor can a video of its painting be made: the video's panel says so at once and can be closed, where it waited
  // on a replay of nothing for good.
  const std::string video =
      Drive("damaged_video", kToHome + "open fox_meadow\nwait-window Panel_PaintDetail 30\nwait 8\ntap new_save\n" +
                                 "wait 1\ntap btn_shareVideo\nwait 3\n" + Shot("damaged_record_video") + "tree\n" +
                                 "tap closeBtn\nwait 1\n");
  EXPECT_NE(video.find("/videoCreateComp/root/closeBtn "), std::string::npos) << video;
  EXPECT_NE(video.find("/img_highPic "), std::string::npos) << "the page keeps the painting:\n" << video;
  EXPECT_EQ(video.find("/img_replayPic "), std::string::npos) << video;
}

TEST_F(FirstJourneyTest, WithTheServerUnreachableTheGameReachesHomeAndAPictureOpenedBeforeCanBePainted) {
  Drive("online", kToHome + "open fox_meadow\nwait-window Panel_PaintView_Third 150\npaint 5\nback\n" +
                      "wait-window GameMainWindow 30\nwait 2\n");
  // Nothing listens where the game now looks for its servers: the home shows what it kept, and the picture begun
  // before opens from its own files and is painted to the end.
  const std::string offline =
      Drive("offline",
            kToHome + Shot("offline_home") + "tap menu_Mine\nwait 2\ntap-text In progress\nwait 3\n" +
                Shot("offline_my_works") + "tree\ntap menu_Gallery\nwait 2\nopen fox_meadow\n" +
                "wait-window Panel_PaintView_Third 150\npaint all\nwait-window Panel_PaintFinish 90\nwait 2\n" +
                Shot("offline_finish"),
            "--set api.url=http://127.0.0.1:9 --set cdn.urls=http://127.0.0.1:9 --set promo.url=http://127.0.0.1:9 "
            "--set retention.url=http://127.0.0.1:9");
  EXPECT_NE(offline.find("tag_notFinish/selectedBg"), std::string::npos) << "the started page is chosen";
  EXPECT_NE(offline.find("/SinglePictureList0/myScrollView/viewport/content/NormalTotalListItem0/root/cell/btn"),
            std::string::npos)
      << "the started page lists the picture:\n"
      << offline.substr(0, 3000);
}

TEST_F(FirstJourneyTest, APictureOfAThemeHidesTheThemeWhileItIsPaintedAndLeavingItReturnsThere) {
  const std::string printed =
      Drive("theme",
            kToHome + "tap menu_Feature\nwait 3\ntap-text A Spring Walk\n" +
                "wait-window Panel_FeatureThemeDetailView_New\nwait 3\ntap FeatureItem_SinglePic_New0\n" +
                "wait-window Panel_PaintView_Third 150\nwait 1\nwindows\nback\n" +
                "wait-window Panel_FeatureThemeDetailView_New 30\nwait 1\nwindows\n",
            kSpringDay);
  // The window lists from the painting screen's on, one line a window: the theme shows only in the one after it.
  std::istringstream lines(LastWindows(printed, "Panel_PaintView_Third\n"));
  std::string line;
  int themes = 0;
  bool home = false;
  while (std::getline(lines, line)) {
    if (line == "Panel_FeatureThemeDetailView_New") {
      EXPECT_FALSE(home) << "the theme is listed once, above the home:\n" << printed;
      ++themes;
    }
    home = home || line == "GameMainWindow";
  }
  EXPECT_EQ(themes, 1) << printed;
}

}  // namespace
}  // namespace desktop
