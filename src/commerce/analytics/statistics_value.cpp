/*
 * Converts a parameter value to JSON by visiting the variant, with one overload for each
 * alternative. Single-precision numbers take a path of their own, because widening them straight
 * to double would bring out digits that the short text does not show.
 */
#include "commerce/analytics/statistics_value.h"

#include <cmath>
#include <limits>

#include "framework/text/number_text.h"
#include "framework/text/parse_helper.h"

namespace Tessary::Statistics {

namespace {

/// A single-precision number as its shortest text reads: 0.5f stays 0.5, a whole value is written without a fraction.
Game::JsonValue SingleToWire(float value) {
  // The bound keeps the cast well inside the integer range, and NaN and infinity fail the first
  // test. So 3.0f becomes 3, while 2.5f goes on to the text path.
  if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) < 1e9f) {
    return Game::JsonValue(static_cast<int64_t>(value));
  }
  // Going through text turns 0.1f into the double 0.1, where a direct widening gives about
  // 0.1000000015. The widened value is only the fallback for a failed parse.
  return Game::JsonValue(Game::ParseHelper::TryParseDouble(Game::FloatText(value), value));
}

}  // namespace

Game::JsonValue ToWire(const StatisticsValue& value) {
  // A type added to StatisticsValue needs its own overload here, or the visit may not compile or
  // may pick a converting one.
  struct Visitor {
    Game::JsonValue operator()(std::monostate) const { return nullptr; }
    Game::JsonValue operator()(const std::string& text) const { return text; }
    Game::JsonValue operator()(int32_t number) const { return number; }
    Game::JsonValue operator()(float number) const { return SingleToWire(number); }
    Game::JsonValue operator()(double number) const { return number; }
    Game::JsonValue operator()(const std::vector<std::string>& texts) const {
      Game::JsonValue list = Game::JsonValue::MakeArray();
      for (const std::string& text : texts) list.Append(text);
      return list;
    }
  };
  return std::visit(Visitor{}, value);
}

}  // namespace Tessary::Statistics
