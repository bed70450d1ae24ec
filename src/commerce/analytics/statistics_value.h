#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "commerce/analytics/wire_enum.h"
#include "framework/json/json_value.h"

namespace Tessary::Statistics {

/// The parameter keys of analytics events; on the wire a key is the enumerator's name.
VEYRIN_WIRE_ENUM(StatisticsBaseEvent, e_action, e_source, e_result, e_status, e_object, e_scenes, e_number,
                 e_group_number, e_retention_days, e_play_days, e_type, e_amount, e_difficulty_level, e_cell_number,
                 e_progress, e_cell_count)

/// One parameter value: absent, text, 32-bit integer, single or double precision, or a list of texts. An absent value
/// is never sent; an empty text is.
using StatisticsValue = std::variant<std::monostate, std::string, int32_t, float, double, std::vector<std::string>>;

/// A parameter value in the wire form: a whole single-precision number is written without a fraction (1), a double
/// always with one (3.0).
Game::JsonValue ToWire(const StatisticsValue& value);

/// An event's parameters under text keys, in the order they were added.
using TextParameters = std::vector<std::pair<std::string, StatisticsValue>>;
/// An event's parameters under the catalogue's keys, in the order they were added.
using KeyedParameters = std::vector<std::pair<StatisticsBaseEvent, StatisticsValue>>;

}  // namespace Tessary::Statistics
