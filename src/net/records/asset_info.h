#pragma once

#include <string>

namespace Tessary {

/// One downloadable file of a picture: its version token and its CDN path.
struct AssetInfo {
  std::string md5;
  std::string url;

  static AssetInfo Empty() { return {}; }
  bool isMD5Valid() const { return !md5.empty(); }
  bool isUrlValid() const { return !url.empty(); }
  bool operator==(const AssetInfo&) const = default;
};

}  // namespace Tessary
