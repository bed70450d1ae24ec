#pragma once

namespace Tessary {

/// How a load is queued: Top, Independent and Immediate go to the front; High goes before the first Normal one;
/// every other value goes to the end.
enum class LoadPriority : int {
  Normal = 0,
  High = 1,
  Top = 2,
  Independent = 10,
  Independent2 = 11,
  Independent3 = 12,
  Background = 100,
  Background2 = 101,
  Config = 102,
  Immediate2 = 8888,
  Immediate = 9999,
};

enum class LoadResultType : int {
  Success = 0,
  Failed = 1,
  Failed_NetLoadingTimeout = 2,
  Failed_NetLoadingAbort = 3,
  Failed_LocalLoadingAbort = 4,
};

/// Progress of one stage of a picture or bundle load.
struct LoadProgressInfo {
  bool isNet = false;      ///< A download rather than a local file.
  bool isOnStart = false;  ///< The report made when the stage starts.
  float progress = 0;      ///< 0..1 within the stage.
};

struct LoadResultInfo {
  bool isNet = false;
  LoadResultType resultType = LoadResultType::Success;
};

/// How freshly a picture's image data must be had.
enum class ImageDataLoadType : int { CheckUpdate = 0, NeedUpdate = 1, NoNeedUpdate = 2, LocalOnly = 3 };

enum class AssetbundleLoadType : int { CheckUpdate = 0, NoNeedUpdate = 1, LocalOnly = 2 };

}  // namespace Tessary
