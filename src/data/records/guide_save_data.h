#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/base_save_data.h"

namespace Tessary {

/// The finished one-time guides, as step names in the order they were finished, without repeats. Stored in the
/// binary object format in "PlayerSave/GuideData.player".
class GuideSaveData final : public FD::BaseSaveData {
 public:
  /// The class name inside the binary stream, fixed once: earlier files only read back with it.
  static constexpr std::string_view kClassName = "Tessary.GuideSaveData";

  GuideSaveData() : BaseSaveData(1) {}

  std::vector<uint8_t> ToBytes() const;
  /// None for empty or damaged bytes, after one error line for damaged ones.
  static std::optional<GuideSaveData> FromBytes(std::span<const uint8_t> bytes);

  std::vector<std::string> guideSteps;
};

}  // namespace Tessary
