#include "framework/json/json_value.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "framework/text/number_text.h"

namespace Game {
namespace {

const JsonValue::Array kNoItems;
const JsonValue::Object kNoMembers;

void AppendCodePoint(std::string& out, uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// The length of the well-formed UTF-8 sequence at `at`, or 0.
size_t Utf8Length(std::string_view text, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  size_t length = lead < 0x80                    ? 1
                  : lead >= 0xC2 && lead <= 0xDF ? 2
                  : lead >= 0xE0 && lead <= 0xEF ? 3
                  : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                 : 0;
  if (length == 0 || at + length > text.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
  }
  if (length == 3) {
    const uint32_t code = ((lead & 0x0F) << 12) | ((byte(at + 1) & 0x3F) << 6);
    if (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  }
  if (length == 4) {
    const uint32_t code = ((lead & 0x07) << 18) | ((byte(at + 1) & 0x3F) << 12);
    if (code < 0x10000 || code > 0x10FFFF) return 0;
  }
  return length;
}

void WriteString(std::string& out, std::string_view text) {
  constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (size_t at = 0; at < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    switch (c) {
      case '"':
        out += "\\\"";
        ++at;
        continue;
      case '\\':
        out += "\\\\";
        ++at;
        continue;
      case '\b':
        out += "\\b";
        ++at;
        continue;
      case '\f':
        out += "\\f";
        ++at;
        continue;
      case '\n':
        out += "\\n";
        ++at;
        continue;
      case '\r':
        out += "\\r";
        ++at;
        continue;
      case '\t':
        out += "\\t";
        ++at;
        continue;
      default:
        break;
    }
    if (c < 0x20) {
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
      ++at;
      continue;
    }
    const size_t length = Utf8Length(text, at);
    if (length == 0) {
      AppendCodePoint(out, 0xFFFD);
      ++at;
    } else {
      out.append(text.substr(at, length));
      at += length;
    }
  }
  out += '"';
}

void Write(std::string& out, const JsonValue& value, int indent, int depth) {
  const auto newline = [&](int level) {
    if (indent < 0) return;
    out += '\n';
    out.append(static_cast<size_t>(indent * level), ' ');
  };
  switch (value.kind()) {
    case JsonValue::Kind::Null:
      out += "null";
      return;
    case JsonValue::Kind::Bool:
      out += *value.GetBool() ? "true" : "false";
      return;
    case JsonValue::Kind::Integer:
      if (auto number = value.GetInt64()) {
        out += std::to_string(*number);
      } else {
        out += std::to_string(*value.GetUInt64());
      }
      return;
    case JsonValue::Kind::Real: {
      const double number = *value.GetDouble();
      out += std::isfinite(number) ? DoubleTextWithPoint(number) : "null";
      return;
    }
    case JsonValue::Kind::String:
      WriteString(out, *value.GetString());
      return;
    case JsonValue::Kind::Array: {
      out += '[';
      bool first = true;
      for (const JsonValue& item : value.items()) {
        if (!first) out += ',';
        first = false;
        newline(depth + 1);
        Write(out, item, indent, depth + 1);
      }
      if (!value.items().empty()) newline(depth);
      out += ']';
      return;
    }
    case JsonValue::Kind::Object: {
      out += '{';
      bool first = true;
      for (const JsonMember& member : value.members()) {
        if (!first) out += ',';
        first = false;
        newline(depth + 1);
        WriteString(out, member.key);
        out += indent < 0 ? ":" : ": ";
        Write(out, member.value, indent, depth + 1);
      }
      if (!value.members().empty()) newline(depth);
      out += '}';
      return;
    }
  }
}

}  // namespace

// Builds the tree while nlohmann's parser walks the text, so that no second tree is made.
class JsonTreeBuilder {
 public:
  using Json = nlohmann::json;

  bool null() { return Put(JsonValue()); }
  bool boolean(bool value) { return Put(JsonValue(value)); }
  bool number_integer(Json::number_integer_t value) { return Put(JsonValue(static_cast<long long>(value))); }
  bool number_unsigned(Json::number_unsigned_t value) { return Put(JsonValue(static_cast<unsigned long long>(value))); }
  bool number_float(Json::number_float_t value, const Json::string_t&) { return Put(JsonValue(value)); }
  bool string(Json::string_t& value) { return Put(JsonValue(std::move(value))); }
  bool binary(Json::binary_t&) { return false; }
  bool start_object(size_t) { return Open(JsonValue::MakeObject()); }
  bool key(Json::string_t& key) {
    key_ = std::move(key);
    return true;
  }
  bool end_object() {
    MergeRepeatedKeys(std::get<JsonValue::Object>(open_.back()->value_));
    open_.pop_back();
    return true;
  }
  bool start_array(size_t) { return Open(JsonValue::MakeArray()); }
  bool end_array() {
    open_.pop_back();
    return true;
  }
  bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) {
    if (error_.empty()) error_ = error.what();
    return false;
  }

  JsonValue TakeRoot() { return std::move(root_); }
  const std::string& error() const { return error_; }

 private:
  // Puts a value where the parser stands and answers where it went. A container does not move while it is open,
  // because its parent only grows again after it is closed.
  JsonValue* Place(JsonValue value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    auto& parent = open_.back()->value_;
    if (auto* items = std::get_if<JsonValue::Array>(&parent)) return &items->emplace_back(std::move(value));
    auto& members = std::get<JsonValue::Object>(parent);
    return &members.emplace_back(JsonMember{std::move(key_), std::move(value)}).value;
  }

  bool Put(JsonValue value) {
    Place(std::move(value));
    return true;
  }

  bool Open(JsonValue container) {
    if (open_.size() >= static_cast<size_t>(kMostJsonDepth)) {
      error_ = "JSON nests deeper than " + std::to_string(kMostJsonDepth) + " levels";
      return false;
    }
    open_.push_back(Place(std::move(container)));
    return true;
  }

  // A key given twice keeps its first place and its last value, as `JsonValue::Set` does.
  static void MergeRepeatedKeys(JsonValue::Object& members) {
    if (members.size() < 2) return;
    std::unordered_map<std::string_view, size_t> first_at;
    first_at.reserve(members.size());
    std::vector<bool> repeats(members.size());
    bool any = false;
    for (size_t i = 0; i < members.size(); ++i) {
      auto [place, added] = first_at.try_emplace(members[i].key, i);
      if (!added) {
        members[place->second].value = std::move(members[i].value);
        repeats[i] = any = true;
      }
    }
    if (!any) return;
    JsonValue::Object merged;
    for (size_t i = 0; i < members.size(); ++i) {
      if (!repeats[i]) merged.push_back(std::move(members[i]));
    }
    members = std::move(merged);
  }

  JsonValue root_;
  std::vector<JsonValue*> open_;
  std::string key_;
  std::string error_;
};

JsonValue::JsonValue(unsigned long long value) {
  if (value <= static_cast<unsigned long long>(INT64_MAX)) {
    value_ = static_cast<int64_t>(value);
  } else {
    value_ = static_cast<uint64_t>(value);
  }
}

JsonValue::Kind JsonValue::kind() const {
  constexpr Kind kKinds[] = {Kind::Null, Kind::Bool,   Kind::Integer, Kind::Integer,
                             Kind::Real, Kind::String, Kind::Array,   Kind::Object};
  return kKinds[value_.index()];
}

std::optional<bool> JsonValue::GetBool() const {
  if (const bool* value = std::get_if<bool>(&value_)) return *value;
  return std::nullopt;
}

std::optional<int64_t> JsonValue::GetInt64() const {
  if (const int64_t* value = std::get_if<int64_t>(&value_)) return *value;
  if (const double* value = std::get_if<double>(&value_)) {
    // 2^63 itself is a double but no int64.
    if (*value == std::trunc(*value) && *value >= -9223372036854775808.0 && *value < 9223372036854775808.0) {
      return static_cast<int64_t>(*value);
    }
  }
  return std::nullopt;
}

std::optional<uint64_t> JsonValue::GetUInt64() const {
  if (const uint64_t* value = std::get_if<uint64_t>(&value_)) return *value;
  if (const int64_t* value = std::get_if<int64_t>(&value_)) {
    if (*value >= 0) return static_cast<uint64_t>(*value);
    return std::nullopt;
  }
  if (const double* value = std::get_if<double>(&value_)) {
    if (*value == std::trunc(*value) && *value >= 0 && *value < 18446744073709551616.0) {
      return static_cast<uint64_t>(*value);
    }
  }
  return std::nullopt;
}

std::optional<double> JsonValue::GetDouble() const {
  if (const double* value = std::get_if<double>(&value_)) return *value;
  if (const int64_t* value = std::get_if<int64_t>(&value_)) return static_cast<double>(*value);
  if (const uint64_t* value = std::get_if<uint64_t>(&value_)) return static_cast<double>(*value);
  return std::nullopt;
}

const std::string* JsonValue::GetString() const { return std::get_if<std::string>(&value_); }

const JsonValue::Array& JsonValue::items() const {
  const Array* items = std::get_if<Array>(&value_);
  return items ? *items : kNoItems;
}

const JsonValue::Object& JsonValue::members() const {
  const Object* members = std::get_if<Object>(&value_);
  return members ? *members : kNoMembers;
}

size_t JsonValue::size() const { return IsArray() ? items().size() : members().size(); }

const JsonValue* JsonValue::Find(std::string_view key) const {
  for (const JsonMember& member : members()) {
    if (member.key == key) return &member.value;
  }
  return nullptr;
}

void JsonValue::Set(std::string key, JsonValue value) {
  if (IsNull()) value_ = Object{};
  Object* members = std::get_if<Object>(&value_);
  if (!members) return;
  for (JsonMember& member : *members) {
    if (member.key == key) {
      member.value = std::move(value);
      return;
    }
  }
  members->push_back({std::move(key), std::move(value)});
}

void JsonValue::Add(std::string key, JsonValue value) {
  if (IsNull()) value_ = Object{};
  if (Object* members = std::get_if<Object>(&value_)) members->push_back({std::move(key), std::move(value)});
}

void JsonValue::Append(JsonValue value) {
  if (IsNull()) value_ = Array{};
  if (Array* items = std::get_if<Array>(&value_)) items->push_back(std::move(value));
}

std::string JsonValue::Dump(int indent) const {
  std::string out;
  Write(out, *this, indent, 0);
  return out;
}

std::string JsonValue::ToText() const {
  switch (kind()) {
    case Kind::Null:
      return {};
    case Kind::Bool:
      return *GetBool() ? "True" : "False";
    case Kind::Integer:
      return GetInt64() ? std::to_string(*GetInt64()) : std::to_string(*GetUInt64());
    case Kind::Real:
      return DoubleText(*GetDouble());
    case Kind::String:
      return *GetString();
    default:
      return Dump();
  }
}

engine::Result<JsonValue> JsonValue::Parse(std::string_view text) {
  if (text.size() > kMostJsonBytes) {
    return engine::Error{"JSON text of " + std::to_string(text.size()) + " bytes is past the limit"};
  }
  JsonTreeBuilder builder;
  if (!nlohmann::json::sax_parse(text, &builder)) {
    return engine::Error{builder.error().empty() ? "damaged JSON" : builder.error()};
  }
  return builder.TakeRoot();
}

bool JsonValue::operator==(const JsonValue& other) const { return value_ == other.value_; }

}  // namespace Game
