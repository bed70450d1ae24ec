#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/time/date_time.h"
#include "net/records/net_config_data_json_parser.h"

namespace Tessary {

// What the answers' parsers read alike from a JSON object's members.

/// The member `key` when it is an array, else none.
inline const NetConfigDataJsonParser::Json* ArrayMember(const NetConfigDataJsonParser::Json& node,
                                                        std::string_view key) {
  const NetConfigDataJsonParser::Json* member = node.Find(key);
  return member && member->IsArray() ? member : nullptr;
}

/// The date in the member `key`, as `ParseStrToDateTime` reads it.
inline YTime::DateTime DateOf(const NetConfigDataJsonParser::Json& node, std::string_view key) {
  YTime::DateTime date;
  NetConfigDataJsonParser::ParseStrToDateTime(NetConfigDataJsonParser::GetKeyStrValue(&node, key), date);
  return date;
}

/// Appends what `parse` reads of each element of the array `list` to `into`, leaving out those it refuses.
template <typename T, typename Parse>
void AppendParsed(const NetConfigDataJsonParser::Json& list, std::vector<T>& into, Parse parse) {
  for (const NetConfigDataJsonParser::Json& element : list.items()) {
    if (std::optional<T> item = parse(&element)) into.push_back(std::move(*item));
  }
}

}  // namespace Tessary
