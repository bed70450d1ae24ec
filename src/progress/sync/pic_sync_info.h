#pragma once

#include <string>

namespace Tessary {

/// A finished picture that travels between the save and the cloud, with its finish time (whole local seconds as
/// text).
class PicSyncInfo {
 public:
  std::string picNameID;
  std::string timestamp;
  bool operator==(const PicSyncInfo&) const = default;
};

}  // namespace Tessary
