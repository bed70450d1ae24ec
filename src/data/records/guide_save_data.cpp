/*
 * Converts the finished guides to and from a binary record of named members, where both directions
 * must use the same class and member names.
 */
#include "data/records/guide_save_data.h"

#include "framework/records/serialize_center.h"

namespace Tessary {

std::vector<uint8_t> GuideSaveData::ToBytes() const {
  Game::BinaryRecord record;
  record.className = std::string(kClassName);
  record.members.push_back({"version", int32_t{version}});
  record.members.push_back({"guideSteps", guideSteps});
  return Game::SerializeCenter::SerializeObject(record);
}

std::optional<GuideSaveData> GuideSaveData::FromBytes(std::span<const uint8_t> bytes) {
  auto record = Game::SerializeCenter::DeSerializeObject(bytes, kClassName);
  if (!record) return std::nullopt;
  // Starts from the defaults, so a member that is absent or holds another type leaves version 1 or
  // an empty step list instead of failing the read.
  GuideSaveData data;
  if (const auto* member = record->Find("version")) {
    if (const auto* number = std::get_if<int32_t>(&member->value)) data.version = *number;
  }
  if (const auto* member = record->Find("guideSteps")) {
    if (const auto* steps = std::get_if<std::vector<std::string>>(&member->value)) data.guideSteps = *steps;
  }
  return data;
}

}  // namespace Tessary
