#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::detail {

/// The text forms of layout values. All of them are locale-free and take surrounding blanks.
std::optional<float> ParseLayoutFloat(std::string_view text);
std::optional<int> ParseLayoutInt(std::string_view text);
std::optional<bool> ParseLayoutBool(std::string_view text);
/// Numbers separated by blanks, such as "12 -4.5".
std::optional<std::vector<float>> ParseLayoutFloats(std::string_view text);
/// The items of a list, separated by blanks; an item in single quotes may hold blanks: "#a 'ui/my icon' #b".
/// None for an unclosed quote.
std::optional<std::vector<std::string>> SplitLayoutItems(std::string_view text);
std::string_view TrimLayoutText(std::string_view text);

}  // namespace engine::detail
