#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"

namespace Tessary {

/// One downloadable asset package: where it lives on the CDN and how its files are fetched.
struct YAConfig {
  /// The package's name, also the key of every callback about it.
  std::string YAPackageName;
  /// Scheme and host of the CDN, without a trailing slash.
  std::string CDNURL;
  /// The package's version folder under the CDN base.
  std::string AssetPath;
  /// Files downloaded at the same time.
  int kMaxDownloadAmount = 20;
  /// Tries again of each failed file.
  int kFaildTryAgain = 5;

  bool operator==(const YAConfig&) const = default;
};

/// The outcome of a package download: ready or not.
struct OnLoadYAFinishArgs {
  bool Flag = false;
  std::string YAPackageName;
};

/// Where the package downloads are heard.
class YAResponse {
 public:
  static inline engine::Event<const OnLoadYAFinishArgs&> OnLoadYAFinish;
  /// The package name and the share of its files fetched, 0 to 1.
  static inline engine::Event<const std::string&, float> OnLoadYAProgress;
};

/// The answer of an asset load. Whoever receives it owns it and calls `Release` once the asset is no longer needed;
/// both are empty when nothing was loaded.
template <typename T>
struct YAssetResult {
  engine::Ref<T> Object;
  std::function<void()> Release;

  explicit operator bool() const { return static_cast<bool>(Object); }
};

}  // namespace Tessary
