#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/base_save_data.h"
#include "framework/json/json_record.h"

namespace Tessary {

class TempData_AvatarConfig;

/// One unlock condition of an avatar frame or an activity, as the server writes it in a trigger text.
class ConditionData {
 public:
  /// The conditions of a trigger text: a JSON array of objects with non-empty "op", "field", "logic" and "value".
  /// Nothing for an empty text or JSON null; a read error keeps the conditions read before it.
  static std::optional<std::vector<ConditionData>> ParseCondition(std::string_view trigger);

  /// "and" or "or".
  std::string logic;
  /// ">", ">=", "=", "<" or "<=".
  std::string op;
  /// A number as text, or an activity id.
  std::string value;
  /// "finish_cnt", "active_day" or "activity_id".
  std::string field;

  VEYRIN_JSON_FIELDS(ConditionData, logic, op, value, field)
};

/// One avatar frame from the server.
class AvatarFrameConfig {
 public:
  static AvatarFrameConfig CreatFormTempData(const TempData_AvatarConfig& temp);
  /// Refreshes the name, type, description and conditions; the id stays.
  void UpdataFormTempData(const TempData_AvatarConfig& temp);

  std::string uuid;
  std::string avatarName;
  std::string desc;
  int unlockType = 0;
  std::optional<std::vector<ConditionData>> conditions;

  VEYRIN_JSON_FIELDS(AvatarFrameConfig, uuid, avatarName, desc, unlockType, conditions)
};

/// The avatar frames as stored: every configuration received, the display order, the unlocks and the frame in use.
class AvatarFrameSaveData final : public FD::BaseSaveData {
 public:
  AvatarFrameSaveData() : BaseSaveData(1) {}

  std::vector<AvatarFrameConfig> configList;
  std::vector<std::string> avatarIdList;
  std::vector<std::string> finishActivitys;
  /// The most recent first.
  std::vector<std::string> unlockAvatarIds;
  std::string useAvatarId;
  std::vector<std::string> redTipAvatar;

  VEYRIN_JSON_FIELDS(AvatarFrameSaveData, configList, avatarIdList, finishActivitys, unlockAvatarIds, useAvatarId,
                     redTipAvatar, version)
};

/// Whether the conditions hold for these counts: folded left to right, the first condition's logic unused; no
/// conditions never hold.
bool CheckConditions(const std::vector<ConditionData>* conditions, int finishCount, int activeDayCount,
                     const std::vector<std::string>& finishActivitys);

}  // namespace Tessary
