/*
 * Finds the finished pictures and deletes the files kept for them, in two separate ways. The
 * start-up path sorts the pictures by age, spares the newest and hands the existing files to a
 * DeleteFileThread, which it polls until the job's queued reports have run. The manual path
 * deletes on the calling thread inside a routine and yields a frame after each step, so the game
 * keeps drawing. Both take their pictures from FinishedPictures.
 */
#include "device/cleaning/purifier_manager.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <limits>

#include "data/paths/path_define.h"
#include "data/proxies/running_proxy.h"
#include "data/records/pic_data.h"
#include "data/records/player_pictures.h"
#include "device/cleaning/delete_file_thread.h"
#include "engine/core/log.h"
#include "framework/threading/main_loop.h"
#include "net/catalogue/net_pictures.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary {

namespace {

// An empty id or a picture without a record counts as not AP, so its bundles are left alone by the
// manual cleaning.
bool IsAPPic(std::string_view id) {
  if (id.empty()) return false;
  auto record = NetPictures::Find(id, true);
  return record && record->GetIsAPPic();
}

// Without a player picture record the result is empty, which both cleanings treat as nothing to
// do.
std::vector<MyPictureInfo> FinishedPictures() {
  const FD::PlayerPictures* pictures = FD::RunningProxy<FD::PlayerPictures>::Get();
  std::vector<MyPictureInfo> finished = pictures ? pictures->GetAllMyPic(true) : std::vector<MyPictureInfo>();
  std::erase_if(finished, [](const MyPictureInfo& picture) { return !picture.isFinished; });
  return finished;
}

/// The time stamp as a number; an empty or unreadable one sorts first.
int64_t TimestampOf(const std::string& timestamp) {
  if (timestamp.empty()) return std::numeric_limits<int64_t>::min();
  int64_t value = 0;
  const auto [end, error] = std::from_chars(timestamp.data(), timestamp.data() + timestamp.size(), value);
  // The whole text must be the number: "12a" parses as 12 but stops before the end, so it is
  // refused. A value too large for 64 bits is refused too.
  if (error != std::errc() || end != timestamp.data() + timestamp.size()) {
    engine::LogError("string {} parse to long error: {}", timestamp,
                     error != std::errc() ? "not a number" : "trailing text");
    return std::numeric_limits<int64_t>::min();
  }
  return value;
}

bool Exists(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::exists(path, error);
}

// The type goes into both the file name and the folder lookup, so the two cannot disagree.
std::string SceneBundlePath(const std::string& picNameID, AssetbundleType type = AssetbundleType::APScene) {
  return PathDefine::GetDownloadedAssetbundlePath(type, PathDefine::GetAssetbundleFileName(type, picNameID));
}

}  // namespace

// Without an SDK instance the answer is false, so an unknown device is treated as a small one.
// Exactly 50 GiB is still small.
bool PurifierManager::CheckStorage() {
  engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance();
  return sdk && sdk->GetTotalStorageSpace() > kLargeDeviceBytes;
}

bool PurifierManager::CheckIfNeedCleanWhenPreloading() {
  if (!CheckStorage()) return true;
  engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance();
  const int64_t free = sdk ? sdk->GetFreeStorageSpace() : -1;
  // A negative value means the free space is unknown and does not start a cleaning on a large
  // device. Exactly 10 GiB free is enough to skip it.
  return free >= 0 && free < kLowFreeBytes;
}

// Each time stamp is parsed once, up front, so an unreadable one is logged once and not at every
// comparison. The stable sort keeps pictures with equal stamps in their incoming order.
std::vector<MyPictureInfo> PurifierManager::SortedByTimestamp(std::vector<MyPictureInfo> pictures) {
  std::vector<std::pair<int64_t, MyPictureInfo>> keyed;
  keyed.reserve(pictures.size());
  for (MyPictureInfo& picture : pictures) keyed.emplace_back(TimestampOf(picture.timestamp), std::move(picture));
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<MyPictureInfo> sorted;
  sorted.reserve(keyed.size());
  for (auto& [key, picture] : keyed) sorted.push_back(std::move(picture));
  return sorted;
}

engine::Routine PurifierManager::CleanWhenDataLoading(std::function<void(const std::string&)> onFileDeleted,
                                                      std::function<void(float)> onProgress,
                                                      std::function<void(int64_t)> onFinish) {
  // These two wrappers serve the early exits and the first report only. The callbacks are moved
  // into the job further down, so the wrappers must not be used after that.
  auto progress = [&onProgress](float value) {
    if (onProgress) onProgress(value);
  };
  auto finish = [&onFinish](int64_t bytes) {
    if (onFinish) onFinish(bytes);
  };
  progress(0);
  std::vector<MyPictureInfo> pictures = FinishedPictures();
  if (pictures.empty() || !CheckIfNeedCleanWhenPreloading()) {
    progress(1);
    finish(0);
    co_return;
  }
  pictures = SortedByTimestamp(std::move(pictures));
  // The list runs oldest first, so cutting the tail spares the newest: of 13 pictures the first 3
  // remain to be cleaned, and of 10 or fewer none.
  pictures.resize(pictures.size() > kKeepNewest ? pictures.size() - kKeepNewest : 0);
  if (pictures.empty()) {
    progress(1);
    finish(0);
    co_return;
  }
  // Cleared only here, so after an early exit the list still shows the previous cleaning.
  m_needDeleteInfoList.clear();
  for (const MyPictureInfo& picture : pictures) {
    const std::string imageData = PathDefine::GetDownloadedImageDataPath(picture.picNameID);
    if (Exists(imageData)) m_needDeleteInfoList.push_back(imageData);
    const std::string scene = SceneBundlePath(picture.picNameID);
    // Scene bundles are looked for with every picture, without asking whether it is an AP picture;
    // the existence check is enough.
    if (Exists(scene)) m_needDeleteInfoList.push_back(scene);
  }

  // The job's reports come back through the main-thread queue, which must be there before the thread posts.
  Game::MainLoop::Init();
  // The job lives in the coroutine's frame. If that frame is destroyed during the wait, the job's
  // destructor silences the reports and joins the thread.
  DeleteFileThread job(m_needDeleteInfoList, std::move(onFileDeleted), std::move(onProgress), std::move(onFinish));
  job.Start();
  while (!job.IsFinished()) co_await engine::Seconds(kPollSeconds);
  // The job's last reports wait in the main-thread queue; they run before anything queued after them.
  auto drained = std::make_shared<bool>(false);
  // The queued task holds its own share of the flag, so it can still write to it if this routine
  // is gone by then.
  Game::MainLoop::DispatchMainQueue([drained] { *drained = true; });
  bool* done = drained.get();
  co_await engine::WaitUntil([done] { return *done; });
  // Must follow the drain: disposing earlier would drop the final progress and the byte count.
  job.Dispose();
}

// The callback gets a reference to the one shared object, so it must copy whatever it wants to
// keep beyond the call.
void PurifierManager::Report(const ReportAction& onReport, bool finished, int64_t bytes, const std::string& path) {
  if (!onReport) return;
  mCleanInfoArg.IsFinished = finished;
  mCleanInfoArg.CleanSizeValue = bytes;
  mCleanInfoArg.TargetPathName = path;
  onReport(mCleanInfoArg);
}

void PurifierManager::CleanFinshedData(ReportAction onReport) {
  std::vector<MyPictureInfo> pictures = FinishedPictures();
  if (pictures.empty()) {
    Report(onReport, true, 0, {});
    return;
  }
  // Stopped before the new routine starts, because both would write to the same report object and
  // the same current list.
  if (cleanRoutine_) cleanRoutine_.Stop();
  mCurCleanList = pictures;
  cleanRoutine_ = StartRoutine(CleanFinshedDataRoutine(std::move(pictures), std::move(onReport)));
}

// Each picture takes three steps, and an AP picture one more. Three pictures with one AP among
// them give 10 step reports and then the final one.
engine::Routine PurifierManager::CleanFinshedDataRoutine(std::vector<MyPictureInfo> pictures, ReportAction onReport) {
  int64_t bytes = 0;
  auto remove = [&bytes](const std::string& path) {
    if (path.empty()) return;
    const int64_t freed = DeleteFileThread::DeleteFile(path);
    // A missing file returns -1 and must not reduce the running total.
    if (freed > 0) bytes += freed;
  };
  for (const MyPictureInfo& picture : pictures) {
    const std::string& id = picture.picNameID;
    const std::string steps[] = {
        PathDefine::GetDownloadedImageDataPath(id),
        PathDefine::GetPicTexturePath(id, PicTextureType::Paint_High, PicAspectType::Normal),
        PathDefine::GetPicTexturePath(id, PicTextureType::NoPaint_Low, PicAspectType::Normal),
    };
    for (const std::string& path : steps) {
      remove(path);
      // Reported even when there was no such file; the byte count then simply stays the same.
      Report(onReport, false, bytes, path);
      co_await engine::NextFrame{};
    }
    if (IsAPPic(id)) {
      const std::string scene = SceneBundlePath(id);
      // The three bundles go in a single step, and its report names only the scene's path while
      // the bytes cover all three.
      remove(scene);
      remove(SceneBundlePath(id, AssetbundleType::FAData_Line));
      remove(SceneBundlePath(id, AssetbundleType::FAData_Color));
      Report(onReport, false, bytes, scene);
      co_await engine::NextFrame{};
    }
  }
  // Emptied before the final report, so a callback that starts another cleaning does not have its
  // new list wiped afterwards.
  mCurCleanList.clear();
  Report(onReport, true, bytes, {});
}

}  // namespace Tessary
