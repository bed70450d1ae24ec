#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/result.h"

namespace Game {

struct JsonMember;

/// A JSON tree that keeps what the text said: an integer stays apart from a real, and an object keeps its members in
/// the order they came. Built by parsing or by hand, written back with `Dump`.
class JsonValue {
 public:
  enum class Kind { Null, Bool, Integer, Real, String, Array, Object };
  using Array = std::vector<JsonValue>;
  using Object = std::vector<JsonMember>;

  // Defined below, where a member is complete.
  JsonValue();
  JsonValue(std::nullptr_t);
  JsonValue(bool value);
  JsonValue(int value);
  JsonValue(long value);
  JsonValue(long long value);
  JsonValue(unsigned value);
  JsonValue(unsigned long value);
  JsonValue(unsigned long long value);
  JsonValue(double value);
  JsonValue(std::string value);
  JsonValue(std::string_view value);
  JsonValue(const char* value);
  JsonValue(Array items);
  JsonValue(Object members);

  static JsonValue MakeArray();
  static JsonValue MakeObject();

  Kind kind() const;
  bool IsNull() const { return kind() == Kind::Null; }
  bool IsBool() const { return kind() == Kind::Bool; }
  bool IsInteger() const { return kind() == Kind::Integer; }
  bool IsReal() const { return kind() == Kind::Real; }
  bool IsNumber() const { return IsInteger() || IsReal(); }
  bool IsString() const { return kind() == Kind::String; }
  bool IsArray() const { return kind() == Kind::Array; }
  bool IsObject() const { return kind() == Kind::Object; }

  /// Each answers none when the value is of another kind or does not fit: an integer fits a real, a real with a
  /// fraction fits no integer, and a negative number fits no unsigned one.
  std::optional<bool> GetBool() const;
  std::optional<int64_t> GetInt64() const;
  std::optional<uint64_t> GetUInt64() const;
  std::optional<double> GetDouble() const;
  const std::string* GetString() const;

  /// Items of an array or members of an object; an empty list for any other kind.
  const Array& items() const;
  const Object& members() const;
  size_t size() const;

  /// The member named `key`, or none. Objects are searched in order, which suits records of a few dozen members.
  const JsonValue* Find(std::string_view key) const;
  /// Adds a member or replaces the one of that name; turns a null into an object first. Ignored on other kinds.
  void Set(std::string key, JsonValue value);
  /// Adds a member without looking for one of the same name, for keys known to be new (a record's fields, a map's
  /// keys); turns a null into an object first. Ignored on other kinds.
  void Add(std::string key, JsonValue value);
  /// Adds an item; turns a null into an array first. Ignored on other kinds.
  void Append(JsonValue value);

  /// Compact JSON, or indented by `indent` blanks a level. Reals that are whole keep a ".0" so that they read back
  /// as reals; texts are written as valid UTF-8 whatever they hold.
  std::string Dump(int indent = -1) const;
  /// The value as a player or a query sees it: a text as it stands, "True" or "False", a number in decimal, the
  /// empty text for null, and compact JSON for arrays and objects.
  std::string ToText() const;

  /// Reads JSON text. Damaged text, nesting past `kMostJsonDepth` and text past `kMostJsonBytes` are errors.
  static engine::Result<JsonValue> Parse(std::string_view text);

  bool operator==(const JsonValue& other) const;

 private:
  friend class JsonTreeBuilder;

  std::variant<std::monostate, bool, int64_t, uint64_t, double, std::string, Array, Object> value_;
};

struct JsonMember {
  std::string key;
  JsonValue value;
  bool operator==(const JsonMember&) const = default;
};

inline JsonValue::JsonValue() = default;
inline JsonValue::JsonValue(std::nullptr_t) {}
inline JsonValue::JsonValue(bool value) : value_(value) {}
inline JsonValue::JsonValue(int value) : value_(static_cast<int64_t>(value)) {}
inline JsonValue::JsonValue(long value) : value_(static_cast<int64_t>(value)) {}
inline JsonValue::JsonValue(long long value) : value_(static_cast<int64_t>(value)) {}
inline JsonValue::JsonValue(unsigned value) : value_(static_cast<int64_t>(value)) {}
inline JsonValue::JsonValue(unsigned long value) : JsonValue(static_cast<unsigned long long>(value)) {}
inline JsonValue::JsonValue(double value) : value_(value) {}
inline JsonValue::JsonValue(std::string value) : value_(std::move(value)) {}
inline JsonValue::JsonValue(std::string_view value) : value_(std::string(value)) {}
inline JsonValue::JsonValue(const char* value) : value_(std::string(value)) {}
inline JsonValue::JsonValue(Array items) : value_(std::move(items)) {}
inline JsonValue::JsonValue(Object members) : value_(std::move(members)) {}
inline JsonValue JsonValue::MakeArray() { return JsonValue(Array{}); }
inline JsonValue JsonValue::MakeObject() { return JsonValue(Object{}); }

inline constexpr int kMostJsonDepth = 256;
inline constexpr size_t kMostJsonBytes = 64u << 20;

}  // namespace Game
