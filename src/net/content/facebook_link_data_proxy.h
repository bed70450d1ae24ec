#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/proxies/data_proxy.h"
#include "framework/json/json_record.h"

namespace Tessary {

/// One link event of the older record.
class FacebookLinkData {
 public:
  std::string eventId;
  std::string eventType;
  /// Its reward was taken.
  bool isGathered = false;
  VEYRIN_JSON_FIELDS(FacebookLinkData, eventId, eventType, isGathered)
};

class FacebookLinkSaveData {
 public:
  std::string version = "1.0";
  std::vector<FacebookLinkData> dataList;
  VEYRIN_JSON_FIELDS(FacebookLinkSaveData, version, dataList)
};

namespace FD {

/// The older record of link events, still read: for the migration of the deep-link events and the "already
/// claimed" test. Kept encrypted in a preference and in a file; the player-data saver writes it.
class FacebookLinkDataProxy final : public DataProxy {
 public:
  static constexpr std::string_view kPrefKey = "__FacebookLinkData";

  void Init() {}
  void Load() override;
  void WriteToFile();

  bool IsExistGatheredEvent(std::string_view eventId) const;
  /// Recorded and not gathered.
  bool IsCanGatherReward(std::string_view eventId) const;
  /// The ids of the gathered events, in list order.
  std::vector<std::string> GetGatheredEventList() const;

  const std::optional<FacebookLinkSaveData>& data() const { return m_SaveData; }

 private:
  std::optional<FacebookLinkSaveData> m_SaveData;
};

}  // namespace FD
}  // namespace Tessary
