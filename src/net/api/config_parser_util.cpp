/*
 * Splits a colour text at its commas and scales the parts to 0-1, so "255,0,51" becomes 1, 0, 0.2
 * with alpha 1.
 */
#include "net/api/config_parser_util.h"

#include <string>
#include <vector>

#include "framework/text/parse_helper.h"

namespace Tessary {

engine::Color ConfigParserUtil::StringToIntRGBAColor(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t comma = text.find(',', start);
    const std::string_view part =
        text.substr(start, comma == std::string_view::npos ? text.size() - start : comma - start);
    // Empty parts are dropped before counting: "10,,20,30" still has three channels, and "10,,20"
    // gives white. Parts after the fourth are ignored.
    if (!part.empty()) parts.push_back(part);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (parts.size() < 3) return engine::Color::kWhite;
  constexpr int kNotANumber = 255;
  auto channel = [](std::string_view part) {
    return static_cast<float>(Game::ParseHelper::TryParseInt(part, kNotANumber)) / 255.0f;
  };
  return {channel(parts[0]), channel(parts[1]), channel(parts[2]), parts.size() >= 4 ? channel(parts[3]) : 1.0f};
}

}  // namespace Tessary
