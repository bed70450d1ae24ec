#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game {

/// A bag of named objects and named actions, handed along with a request. Items keep the order they were first
/// stored in; an empty key stores nothing and finds nothing.
///
///   UIWindowContextData data("reward");
///   data.Add("count", 3);
///   data.AddAction("onClose", [] { ... });
///   const int* count = data.Find<int>("count");
class BaseContextData {
 public:
  using Action = std::function<void()>;
  using Item = std::pair<std::string, std::any>;

  BaseContextData() = default;
  explicit BaseContextData(std::string name) : name(std::move(name)) {}
  BaseContextData(std::string name, std::any data) : name(std::move(name)), data(std::move(data)) {}
  BaseContextData(std::string name, std::any data, const std::vector<Item>& items);

  /// A free label.
  std::string name;
  /// One free object.
  std::any data;

  /// The item, or an empty value when the key is empty or holds nothing.
  const std::any& operator[](std::string_view key) const;
  /// The item as a V, or null when it is missing or of another type.
  template <typename V>
  const V* Find(std::string_view key) const {
    return std::any_cast<V>(&(*this)[key]);
  }
  /// Adds or replaces an item; ignored for an empty key.
  void Set(std::string_view key, std::any value);
  void Add(std::string_view key, std::any value) { Set(key, std::move(value)); }
  void Remove(std::string_view key);
  bool ContainsKey(std::string_view key) const;

  /// Adds or replaces an action; ignored for an empty key or an empty action.
  void AddAction(std::string_view key, Action action);
  void RemoveAction(std::string_view key);
  bool ContainsActionKey(std::string_view key) const;
  /// The action, or an empty one.
  Action GetAction(std::string_view key) const;

  /// The (key, item) pairs, in the order they were first stored.
  std::vector<Item>::const_iterator begin() const { return m_DicDatas.begin(); }
  std::vector<Item>::const_iterator end() const { return m_DicDatas.end(); }

 private:
  std::vector<Item> m_DicDatas;
  std::vector<std::pair<std::string, Action>> m_DicActions;
};

}  // namespace Game
