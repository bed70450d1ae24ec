#include "framework/json/json_record.h"

namespace Game::detail {
namespace {

std::string_view KindName(const JsonValue& json) {
  switch (json.kind()) {
    case JsonValue::Kind::Null:
      return "null";
    case JsonValue::Kind::Bool:
      return "a boolean";
    case JsonValue::Kind::Integer:
      return "an integer";
    case JsonValue::Kind::Real:
      return "a real";
    case JsonValue::Kind::String:
      return "a text";
    case JsonValue::Kind::Array:
      return "an array";
    case JsonValue::Kind::Object:
      return "an object";
  }
  return "a value";
}

}  // namespace

engine::Error KindError(std::string_view expected, const JsonValue& found) {
  return {"expected " + std::string(expected) + ", found " + std::string(KindName(found))};
}

engine::Error InKey(std::string_view key, const engine::Error& error) {
  return {"'" + std::string(key) + "': " + error.message};
}

engine::Error InItem(size_t index, const engine::Error& error) {
  return {"[" + std::to_string(index) + "]: " + error.message};
}

engine::Status ReadDate(const JsonValue& json, YTime::DateTime& value) {
  const std::string* text = json.GetString();
  if (!text) return KindError("a date text", json);
  auto date = YTime::DateTime::ParseRecordForm(*text);
  if (!date) date = YTime::DateTime::Parse(*text);
  if (!date) return engine::Error{"'" + *text + "' is not a date"};
  value = *date;
  return {};
}

}  // namespace Game::detail
