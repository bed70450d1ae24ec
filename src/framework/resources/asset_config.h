#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

/// One line of the bundle configuration: which bundle holds a resource path.
struct AssetConfig {
  std::string pathInResources;  ///< With its extension: "UI/a.png".
  std::string bundleName;
};

class AssetConfigTools {
 public:
  /// The configuration text asset of the store, parsed; none when the store has no such asset.
  static std::optional<std::vector<AssetConfig>> LoadAssetBundleConfig();
  /// Lines of "path | bundle", each trimmed; blank lines and lines without both parts are skipped.
  static std::vector<AssetConfig> ParseConfig(std::string_view text);
};

}  // namespace Game
