#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tessary {

/// The parameters of one API call, in the order they were first added. Values are kept in their plain text form:
/// integers in decimal, enumerations by name.
class NetRequestParams {
 public:
  using Entry = std::pair<std::string, std::string>;

  bool Contains(std::string_view key) const;
  /// Adds the key at the end, or replaces the value where the key already stands.
  void Set(std::string_view key, std::string value);
  void Set(std::string_view key, int64_t value) { Set(key, std::to_string(value)); }
  void Set(std::string_view key, int value) { Set(key, static_cast<int64_t>(value)); }
  void Set(std::string_view key, const char* value) { Set(key, std::string(value)); }

  const std::vector<Entry>& entries() const { return entries_; }
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }
  bool empty() const { return entries_.empty(); }
  void clear() { entries_.clear(); }

 private:
  std::vector<Entry> entries_;
};

inline bool NetRequestParams::Contains(std::string_view key) const {
  for (const Entry& entry : entries_) {
    if (entry.first == key) return true;
  }
  return false;
}

inline void NetRequestParams::Set(std::string_view key, std::string value) {
  for (Entry& entry : entries_) {
    if (entry.first == key) {
      entry.second = std::move(value);
      return;
    }
  }
  entries_.emplace_back(std::string(key), std::move(value));
}

}  // namespace Tessary
