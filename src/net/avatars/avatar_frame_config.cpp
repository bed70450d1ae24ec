/*
 * Turns a server trigger text into unlock conditions and judges them against the player's
 * progress. ParseCondition reads the JSON, AvatarFrameConfig keeps the result each time it is
 * created or refreshed, and CheckConditions folds the conditions into one bool. Numbers stay text
 * until they are compared, so a malformed one makes its condition fail instead of stopping the
 * parse.
 */
#include "net/avatars/avatar_frame_config.h"

#include <algorithm>
#include <charconv>

#include "engine/core/log.h"
#include "framework/json/json_value.h"
#include "net/records/temp_config_records.h"

namespace Tessary {
namespace {

// ParseCondition reads its parts by these positions, so the order here must match its assignments
// from parts[0] to parts[3].
constexpr std::string_view kConditionKeys[] = {"op", "field", "logic", "value"};

/// A member as text: a text as it is, any other value as its JSON form; none when absent, null or empty.
std::optional<std::string> MemberText(const Game::JsonValue& object, std::string_view key) {
  const Game::JsonValue* member = object.Find(key);
  if (!member || member->IsNull()) return std::nullopt;
  std::string text = member->IsString() ? *member->GetString() : member->Dump();
  if (text.empty()) return std::nullopt;
  return text;
}

std::optional<int> ParseInt32(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number in int range: "12" gives 12, while "12a", "+5" and an empty
  // text give nothing.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool Compare(int count, std::string_view op, int value) {
  if (op == ">") return count > value;
  if (op == ">=") return count >= value;
  if (op == "=") return count == value;
  if (op == "<") return count < value;
  if (op == "<=") return count <= value;
  return false;
}

bool Holds(const ConditionData& condition, int finishCount, int activeDayCount,
           const std::vector<std::string>& finishActivitys) {
  // Here `op` plays no part: the condition holds when the id is among the finished activities.
  if (condition.field == "activity_id") {
    return !condition.value.empty() &&
           std::find(finishActivitys.begin(), finishActivitys.end(), condition.value) != finishActivitys.end();
  }
  int count = 0;
  if (condition.field == "finish_cnt") {
    count = finishCount;
  } else if (condition.field == "active_day") {
    count = activeDayCount;
  } else {
    return false;
  }
  auto value = ParseInt32(condition.value);
  return value && Compare(count, condition.op, *value);
}

}  // namespace

std::optional<std::vector<ConditionData>> ConditionData::ParseCondition(std::string_view trigger) {
  if (trigger.empty()) return std::nullopt;
  auto json = Game::JsonValue::Parse(trigger);
  if (!json) {
    engine::LogError("Parse Trigger content failed, msg = {}", json.message());
    return std::nullopt;
  }
  if (json->IsNull()) return std::nullopt;
  if (!json->IsArray()) {
    engine::LogError("Parse Trigger content failed, msg = the trigger is not an array");
    return std::nullopt;
  }
  std::vector<ConditionData> conditions;
  for (const Game::JsonValue& element : json->items()) {
    if (element.IsNull()) continue;
    if (!element.IsObject()) {
      engine::LogError("Parse Trigger content failed, msg = a condition is not an object");
      break;
    }
    std::optional<std::string> parts[std::size(kConditionKeys)];
    for (size_t i = 0; i < std::size(kConditionKeys); ++i) parts[i] = MemberText(element, kConditionKeys[i]);
    // An element lacking one of the four members is dropped and reading goes on; the next one kept
    // then folds onto whatever was kept before it.
    if (!std::all_of(std::begin(parts), std::end(parts), [](const auto& part) { return part.has_value(); })) continue;
    ConditionData condition;
    condition.op = *parts[0];
    condition.field = *parts[1];
    condition.logic = *parts[2];
    condition.value = *parts[3];
    conditions.push_back(std::move(condition));
  }
  return conditions;
}

AvatarFrameConfig AvatarFrameConfig::CreatFormTempData(const TempData_AvatarConfig& temp) {
  AvatarFrameConfig config;
  config.uuid = temp.uuid;
  config.UpdataFormTempData(temp);
  return config;
}

void AvatarFrameConfig::UpdataFormTempData(const TempData_AvatarConfig& temp) {
  avatarName = temp.avatarName;
  unlockType = temp.unlockType;
  desc = temp.descKey;
  // A trigger that cannot be read replaces the old conditions with nothing, and CheckConditions
  // then answers false for this frame.
  conditions = ConditionData::ParseCondition(temp.trigger);
}

bool CheckConditions(const std::vector<ConditionData>* conditions, int finishCount, int activeDayCount,
                     const std::vector<std::string>& finishActivitys) {
  if (!conditions || conditions->empty()) return false;
  bool result = Holds(conditions->front(), finishCount, activeDayCount, finishActivitys);
  // There is no precedence of "and" over "or": for A true, "or" B true, "and" C false, the result
  // goes true, true, false.
  for (size_t i = 1; i < conditions->size(); ++i) {
    const ConditionData& condition = (*conditions)[i];
    const bool value = Holds(condition, finishCount, activeDayCount, finishActivitys);
    if (condition.logic == "and") {
      result = result && value;
    } else if (condition.logic == "or") {
      result = result || value;
    } else {
      // An unknown word sets the result back to false, but a later "or" whose condition holds can
      // still make it true.
      result = false;
    }
  }
  return result;
}

}  // namespace Tessary
