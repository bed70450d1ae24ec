#pragma once

#include <optional>
#include <string_view>

#include "data/proxies/vital_data_proxy.h"
#include "data/records/guide_save_data.h"

namespace Tessary::FD {

/// Which one-time guides the player has gone through, as step names, in "PlayerSave/GuideData.player".
class GuideDataProxy final : public VitalDataProxy {
 public:
  static constexpr std::string_view kFileName = "GuideData";

  void Init() {}
  void Load() override;
  void SaveData() { WriteToFile(); }
  void WriteToFile();

  /// Records a new step and writes at once; a known step changes nothing.
  void AddGuideStep(std::string_view name);
  /// True also when there is no record.
  bool IsFinishedGuideStep(std::string_view step) const;

 private:
  std::optional<GuideSaveData> m_SaveData;
};

}  // namespace Tessary::FD
