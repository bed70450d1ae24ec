#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/proxies/data_proxy.h"
#include "progress/save/push_record_data.h"

namespace Tessary::FD {

/// The texts of local notifications per part of the day, as localisation keys. This version ships none, so every
/// suggestion goes without a text.
class PushInfoProxy final : public DataProxy {
 public:
  void Load() override { m_IsDone = true; }
  /// A random text of the part of the day in the current language; none without texts for it.
  std::optional<std::string> GetPushContentByType(TimePartType type) const;

 private:
  std::map<TimePartType, std::vector<std::string>> mPushDict;
};

}  // namespace Tessary::FD
