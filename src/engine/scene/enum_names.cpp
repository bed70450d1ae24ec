/*
 * Stores one table of name and value pairs for each enumeration type and searches it in either
 * direction of need: a value for a name, or the list of names.
 */
#include "engine/scene/enum_names.h"

#include <map>
#include <typeindex>

namespace engine {
namespace {

std::map<std::type_index, std::vector<std::pair<std::string, int>>>& Tables() {
  static std::map<std::type_index, std::vector<std::pair<std::string, int>>> tables;
  return tables;
}

}  // namespace

bool EnumNames::Add(const std::type_info& type, std::vector<std::pair<std::string, int>> table) {
  // Registering a type again replaces its whole table and returns false.
  return Tables().insert_or_assign(std::type_index(type), std::move(table)).second;
}

std::optional<int> EnumNames::Find(const std::type_info& type, std::string_view name) {
  const auto& tables = Tables();
  auto found = tables.find(std::type_index(type));
  if (found == tables.end()) return std::nullopt;
  // Searched in registration order, so the first of two equal names wins, while several names may
  // share one value.
  for (const auto& [entry, value] : found->second) {
    if (entry == name) return value;
  }
  return std::nullopt;
}

std::vector<std::string> EnumNames::NamesOf(const std::type_info& type) {
  std::vector<std::string> names;
  const auto& tables = Tables();
  if (auto found = tables.find(std::type_index(type)); found != tables.end()) {
    for (const auto& entry : found->second) names.push_back(entry.first);
  }
  return names;
}

}  // namespace engine
