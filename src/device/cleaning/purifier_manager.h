#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/records/player_save_data.h"
#include "engine/core/routine.h"
#include "framework/singleton/engine_singleton.h"

namespace Tessary {

/// A report of the manual cleaning; one object is reused for every report.
struct CleanInfoArg {
  bool IsFinished = false;
  int64_t CleanSizeValue = 0;  ///< Bytes deleted so far.
  std::string TargetPathName;  ///< The file just handled; empty in the final report.
};

/// Frees the space that finished pictures keep: during start-up, on a small or nearly full device, the downloaded
/// files of all but the ten newest finished pictures on a background thread; on the player's request, the downloaded
/// and painted files of every finished picture, one step a frame. The player's records stay as they are. Main
/// thread.
class PurifierManager final : public Game::EngineSingleton<PurifierManager> {
 public:
  static constexpr int64_t kLargeDeviceBytes = 53'687'091'200;  // 50 GiB
  static constexpr int64_t kLowFreeBytes = 10'737'418'240;      // 10 GiB
  /// The newest finished pictures keep their files.
  static constexpr size_t kKeepNewest = 10;
  static constexpr double kPollSeconds = 0.1;

  using ReportAction = std::function<void(const CleanInfoArg&)>;

  /// The start-up cleaning, for the data manager's loading routine to wait on: reports progress 0 at its start and
  /// always ends with progress 1 and the bytes deleted.
  engine::Routine CleanWhenDataLoading(std::function<void(const std::string&)> onFileDeleted,
                                       std::function<void(float)> onProgress, std::function<void(int64_t)> onFinish);
  /// A small device always needs cleaning; a large one when its known free space runs low.
  static bool CheckIfNeedCleanWhenPreloading();
  /// Total storage above 50 GiB.
  static bool CheckStorage();
  /// Deletes the files of every finished picture, one step a frame, reporting each; a running cleaning is dropped.
  void CleanFinshedData(ReportAction onReport);

  /// The finished pictures, oldest first by their time stamp; those without a readable one come first.
  static std::vector<MyPictureInfo> SortedByTimestamp(std::vector<MyPictureInfo> pictures);
  const std::vector<std::string>& NeedDeleteList() const { return m_needDeleteInfoList; }
  bool IsCleaning() const { return static_cast<bool>(cleanRoutine_); }

 private:
  void OnInit() override {}
  engine::Routine CleanFinshedDataRoutine(std::vector<MyPictureInfo> pictures, ReportAction onReport);
  void Report(const ReportAction& onReport, bool finished, int64_t bytes, const std::string& path);

  std::vector<MyPictureInfo> mCurCleanList;
  CleanInfoArg mCleanInfoArg;
  std::vector<std::string> m_needDeleteInfoList;
  engine::RoutineHandle cleanRoutine_;
};

}  // namespace Tessary
