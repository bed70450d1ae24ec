#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tessary {

/// The names of an enumeration's values as the analytics events spell them, read once from the enumeration's own
/// list so that the names are written a single time, misspellings and all.
class WireNames {
 public:
  /// `list` is the enumerator list as written: "show, click_contact_us = 2, click_close". A trailing underscore, which
  /// lets a name such as "auto" be an enumerator, is not part of the name.
  explicit WireNames(std::string_view list);
  /// The name of the value, or the empty text for a value the list does not hold.
  std::string_view Of(int value) const;

 private:
  struct Entry {
    int value;
    std::string name;
  };
  std::vector<Entry> entries;
};

}  // namespace Tessary

/// Declares an enumeration whose value names are analytics vocabulary, with `WireName(value)` answering the name.
/// At namespace scope use VEYRIN_WIRE_ENUM; inside a class VEYRIN_WIRE_ENUM_MEMBER, whose `WireName` is a friend
/// found through the value's type, so that one unqualified `WireName(value)` serves every enumeration.
#define VEYRIN_WIRE_ENUM(Type, ...)                        \
  enum class Type : int { __VA_ARGS__ };                   \
  inline std::string_view WireName(Type value) {           \
    static const ::Tessary::WireNames names(#__VA_ARGS__); \
    return names.Of(static_cast<int>(value));              \
  }
#define VEYRIN_WIRE_ENUM_MEMBER(Type, ...)                 \
  enum class Type : int { __VA_ARGS__ };                   \
  friend std::string_view WireName(Type value) {           \
    static const ::Tessary::WireNames names(#__VA_ARGS__); \
    return names.Of(static_cast<int>(value));              \
  }
