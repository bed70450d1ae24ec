/*
 * Keeps items and actions in two separate vectors of pairs, searched from the front by exact key.
 * Writes go through one helper that replaces in place or appends, so a key occurs at most once per
 * list and the same key may name both an item and an action.
 */
#include "framework/windows/base_context_data.h"

#include <algorithm>

namespace Game {
namespace {

template <typename List>
auto FindKey(List& list, std::string_view key) {
  return std::find_if(list.begin(), list.end(), [key](const auto& item) { return item.first == key; });
}

/// Gives `key` the value, in its place when the list has it, else at the end.
template <typename List, typename Value>
void SetKey(List& list, std::string_view key, Value value) {
  if (auto found = FindKey(list, key); found != list.end()) {
    found->second = std::move(value);
  } else {
    list.emplace_back(std::string(key), std::move(value));
  }
}

}  // namespace

BaseContextData::BaseContextData(std::string name, std::any data, const std::vector<Item>& items)
    : name(std::move(name)), data(std::move(data)) {
  // Going through `Set` drops empty keys and merges repeated ones: a=1, b=2, a=3 ends as a=3, b=2.
  for (const auto& [key, value] : items) Set(key, value);
}

const std::any& BaseContextData::operator[](std::string_view key) const {
  // Static, so the reference returned for a missing item stays valid. A reference to a found item
  // lasts only until the list is changed.
  static const std::any kNothing;
  if (key.empty()) return kNothing;
  auto found = FindKey(m_DicDatas, key);
  return found == m_DicDatas.end() ? kNothing : found->second;
}

void BaseContextData::Set(std::string_view key, std::any value) {
  if (key.empty()) return;
  SetKey(m_DicDatas, key, std::move(value));
}

void BaseContextData::Remove(std::string_view key) {
  if (auto found = FindKey(m_DicDatas, key); found != m_DicDatas.end()) m_DicDatas.erase(found);
}

bool BaseContextData::ContainsKey(std::string_view key) const {
  return !key.empty() && FindKey(m_DicDatas, key) != m_DicDatas.end();
}

void BaseContextData::AddAction(std::string_view key, Action action) {
  // An empty action does not clear the key; an action stored earlier stays.
  if (key.empty() || !action) return;
  SetKey(m_DicActions, key, std::move(action));
}

void BaseContextData::RemoveAction(std::string_view key) {
  if (auto found = FindKey(m_DicActions, key); found != m_DicActions.end()) m_DicActions.erase(found);
}

bool BaseContextData::ContainsActionKey(std::string_view key) const {
  return !key.empty() && FindKey(m_DicActions, key) != m_DicActions.end();
}

BaseContextData::Action BaseContextData::GetAction(std::string_view key) const {
  if (key.empty()) return {};
  auto found = FindKey(m_DicActions, key);
  // Returns a copy, which the caller can still run after the key is removed or replaced.
  return found == m_DicActions.end() ? Action() : found->second;
}

}  // namespace Game
