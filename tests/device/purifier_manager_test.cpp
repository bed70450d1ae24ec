/*
 * Checks which downloaded files are deleted to free storage, and how that is reported. The fixture
 * writes a player save and matching picture files to disk, then has the data manager load them,
 * which sets off the clean-up of old finished pictures. Two further tests run the deletion job on
 * its own thread and the manual cleaning that takes one step a frame. The save must be written
 * before the data is loaded, since loading is what reads it.
 */
#include "device/cleaning/purifier_manager.h"

#include <chrono>
#include <fstream>
#include <thread>

#include "data/files/file_util.h"
#include "data/paths/path_define.h"
#include "data/records/player_save_data.h"
#include "device/cleaning/delete_file_thread.h"
#include "device_fixture.h"
#include "facades/data_manager/data_manager.h"
#include "facades/player/data_helper.h"
#include "framework/json/json_helper.h"
#include "progress/save/player_data_proxy.h"

namespace Tessary {
namespace {

namespace fs = std::filesystem;

constexpr int64_t kGiB = 1'073'741'824;

// Works on the persistent data path as well as the fixture's folder, and empties that path before
// and after each test so that files left by one cannot change what another finds.
class PurifierTest : public device_test::DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    root = PathDefine::persistentDataPath();
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override {
    fs::remove_all(root);
    DeviceTest::TearDown();
  }
  /// A downloaded file of `size` bytes at `path`.
  static void Make(const std::string& path, size_t size) {
    // The parent folders may not exist yet, and a stream does not create them. The content does
    // not matter here; the size does, because the reports add up bytes.
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << std::string(size, 'x');
  }
  /// A player save of earlier runs with these finished pictures, each with its downloaded picture file.
  void WriteSave(const std::vector<std::pair<std::string, std::string>>& namesAndTimestamps) {
    PlayerSaveData save;
    for (const auto& [name, timestamp] : namesAndTimestamps) {
      save.myPictures.push_back({.picNameID = name, .isFinished = true, .timestamp = timestamp});
      Make(PathDefine::GetDownloadedImageDataPath(name), 100);
    }
    fs::create_directories(PathDefine::PlayerSaveFolderPath());
    ASSERT_TRUE(FileUtil::WriteAllText(PathDefine::GetPlayerSavePath(FD::PlayerDataProxy::kSaveFileName),
                                       Game::JsonHelper::ToJson(save)));
  }
  // Returns once loading has finished, so a test can look at the disk straight away. The frames
  // drive the loading and the sleep gives the deleting thread real time. The wait ends after 2000
  // frames, and the assertion then fails.
  void LoadData() {
    auto manager = FD::DataManager::Instance();
    manager->LoadData(nullptr);
    // The deletions run on a thread of their own, which the frames wait for.
    for (int frame = 0; frame < 2000 && !manager->isDone(); ++frame) {
      Frames(1, 0.05);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(manager->isDone());
  }

  std::string root;
};

TEST_F(PurifierTest, OnlySmallOrNearlyFullDevicesAreCleaned) {
  struct Case {
    // A total of 50 GiB or less is cleaned however much is free, even with the 40 GiB of the
    // fourth case. At 64 GiB the free space decides: 12 GiB is enough and 9 GiB is not. An unknown
    // free space of -1 is not taken for a full device, but an unknown total counts as a small one.
    int64_t total, free;
    bool clean;
  } const cases[] = {
      {64 * kGiB, 12 * kGiB, false}, {64 * kGiB, 9 * kGiB, true},  {64 * kGiB, -1, false},
      {32 * kGiB, 40 * kGiB, true},  {50 * kGiB, 20 * kGiB, true}, {-1, -1, true},
  };
  for (const Case& c : cases) {
    sdk->totalStorage = c.total;
    sdk->freeStorage = c.free;
    EXPECT_EQ(PurifierManager::CheckIfNeedCleanWhenPreloading(), c.clean) << c.total << " / " << c.free;
  }
}

TEST_F(PurifierTest, LoadingDeletesTheFilesOfAllButTheTenNewestFinishedPictures) {
  std::vector<std::pair<std::string, std::string>> pictures;
  // The ten pictures to keep are dated 1000 to 1009. The three added after them rank lower: one
  // has the older date 17, one has no date and one has a date that is not a number.
  for (int i = 0; i < 10; ++i) pictures.emplace_back("new" + std::to_string(i), std::to_string(1000 + i));
  pictures.emplace_back("old", "17");
  pictures.emplace_back("undated", "");
  pictures.emplace_back("garbled", "12x");
  WriteSave(pictures);
  // This gives "undated" a second file besides its picture, so the test can see that both are
  // removed.
  const std::string scene = PathDefine::GetDownloadedAssetbundlePath(
      AssetbundleType::APScene, PathDefine::GetAssetbundleFileName(AssetbundleType::APScene, "undated"));
  Make(scene, 50);
  // Listening starts before the load, because the bad timestamp is reported while the pictures are
  // being sorted out.
  device_test::LogLines log;
  LoadData();
  for (const char* gone : {"old", "undated", "garbled"}) {
    EXPECT_FALSE(fs::exists(PathDefine::GetDownloadedImageDataPath(gone))) << gone;
  }
  EXPECT_FALSE(fs::exists(scene)) << "the scene bundle of an animated picture goes too";
  for (int i = 0; i < 10; ++i) {
    EXPECT_TRUE(fs::exists(PathDefine::GetDownloadedImageDataPath("new" + std::to_string(i)))) << i;
  }
  EXPECT_EQ(log.Count(engine::LogType::Error, "string 12x parse to long error"), 1);
  EXPECT_EQ(DataHelper::GetAllMyPic(true).size(), pictures.size()) << "the records stay";
}

TEST_F(PurifierTest, TenFinishedPicturesOrALargeRoomyDeviceKeepEverything) {
  std::vector<std::pair<std::string, std::string>> pictures;
  // Ten is the largest number of finished pictures that loses nothing, so every file must survive,
  // even that of the picture dated 0.
  for (int i = 0; i < 10; ++i) pictures.emplace_back("p" + std::to_string(i), std::to_string(i));
  WriteSave(pictures);
  LoadData();
  for (const auto& [name, timestamp] : pictures) EXPECT_TRUE(fs::exists(PathDefine::GetDownloadedImageDataPath(name)));
}

TEST_F(PurifierTest, TheDeletionJobReportsEachFileAndItsProgressEveryTenFiles) {
  std::vector<std::string> files;
  for (int i = 0; i < 25; ++i) {
    files.push_back((folder / ("f" + std::to_string(i))).string());
    Make(files.back(), 10);
  }
  // The 26th path does not exist. It is still reported as handled but adds no bytes, so the total
  // stays at 25 × 10 = 250.
  files.push_back((folder / "missing").string());
  std::vector<std::string> handled;
  std::vector<float> progress;
  std::vector<int64_t> finished;
  // The callbacks write to the vectors above by reference. The job is declared after them and so
  // is destroyed first.
  DeleteFileThread job(
      files, [&](const std::string& path) { handled.push_back(path); }, [&](float value) { progress.push_back(value); },
      [&](int64_t bytes) { finished.push_back(bytes); });
  job.Start();
  for (int i = 0; i < 5000 && !job.IsFinished(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(job.IsFinished());
  // The waiting loop runs no frames. These two let the callbacks queued for the main thread arrive
  // before the vectors are read.
  Frames(2);
  EXPECT_EQ(handled, files) << "in order, the missing one too";
  EXPECT_EQ(progress.size(), 4u) << "at the start, after the 10th and 20th file, and at the end";
  EXPECT_EQ(finished, std::vector<int64_t>{250}) << "a missing file adds nothing";
  for (int i = 0; i < 25; ++i) EXPECT_FALSE(fs::exists(files[i]));

  // Dropped callbacks hear nothing more.
  DeleteFileThread empty(
      std::nullopt, nullptr, [&](float value) { progress.push_back(value); },
      [&](int64_t bytes) { finished.push_back(bytes); });
  // Without a list there is nothing to wait for: the job is finished when Start returns, and its
  // callback has already reported 0 bytes, with no frame in between.
  empty.Start();
  EXPECT_TRUE(empty.IsFinished());
  EXPECT_EQ(finished.back(), 0) << "without a list the job ends at once";
}

TEST_F(PurifierTest, ManualCleaningReportsEachFileOfEachFinishedPictureAndThenTheTotal) {
  WriteSave({{"a", "1"}, {"b", "2"}});
  LoadData();
  // Made after the load, so "a" now owns 100 + 30 bytes and "b" 100.
  Make(PathDefine::GetPicTexturePath("a", PicTextureType::Paint_High, PicAspectType::Normal), 30);
  std::vector<std::tuple<bool, int64_t, std::string>> reports;
  // The first step runs inside this call and the others one a frame, which is why one report is
  // there before any frame has run. Two pictures of three steps and the closing total make seven.
  PurifierManager::Instance()->CleanFinshedData(
      [&](const CleanInfoArg& arg) { reports.emplace_back(arg.IsFinished, arg.CleanSizeValue, arg.TargetPathName); });
  EXPECT_EQ(reports.size(), 1u) << "one step a frame";
  Frames(10);
  ASSERT_EQ(reports.size(), 7u) << "three steps for each picture that is not animated, then the total";
  // Only "a" has a painted texture; the pictures come in the save's order.
  const bool aFirst = std::get<2>(reports[0]) == PathDefine::GetDownloadedImageDataPath("a");
  // The painted texture is the second step of its picture: index 1 if "a" comes first, or 3 + 1 =
  // 4 if it follows "b".
  EXPECT_EQ(std::get<2>(reports[aFirst ? 1 : 4]),
            PathDefine::GetPicTexturePath("a", PicTextureType::Paint_High, PicAspectType::Normal));
  // Index 2 is the last step of the first picture, where the size has grown to all that picture's
  // files: 130 for "a" or 100 for "b".
  EXPECT_EQ(std::get<1>(reports[2]), aFirst ? 130 : 100);
  // The closing report carries the finished flag, the sum 130 + 100 and an empty path, since it
  // belongs to no single file.
  EXPECT_EQ(reports.back(), std::make_tuple(true, int64_t{230}, std::string()));
  EXPECT_FALSE(fs::exists(PathDefine::GetDownloadedImageDataPath("b")));
}

}  // namespace
}  // namespace Tessary
