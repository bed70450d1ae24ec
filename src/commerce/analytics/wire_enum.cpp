/*
 * Parses an enumerator list once, in the constructor, into value and name pairs, and answers each
 * lookup by scanning them.
 */
#include "commerce/analytics/wire_enum.h"

#include <charconv>

namespace Tessary {

namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\n')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\n')) text.remove_suffix(1);
  return text;
}

}  // namespace

WireNames::WireNames(std::string_view list) {
  int next = 0;
  while (!list.empty()) {
    const size_t comma = list.find(',');
    std::string_view item = Trim(list.substr(0, comma));
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    if (item.empty()) continue;
    const size_t equals = item.find('=');
    if (equals != std::string_view::npos) {
      const std::string_view number = Trim(item.substr(equals + 1));
      // Text that is no decimal number leaves next as it was, so the item then takes the running
      // count.
      std::from_chars(number.data(), number.data() + number.size(), next);
      item = Trim(item.substr(0, equals));
    }
    if (item.size() > 1 && item.back() == '_') item.remove_suffix(1);  // "auto_" stands for the keyword "auto".
    entries.push_back({next, std::string(item)});
    // Counts on from the last value as C++ does: "a, b = 4, c" gives 0, 4 and 5.
    ++next;
  }
}

std::string_view WireNames::Of(int value) const {
  for (const Entry& entry : entries) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

}  // namespace Tessary
