#pragma once

#include <memory>

#include "framework/json/json_record.h"

namespace Game {

/// A shared record is written as the record itself, or null when empty; reading makes a fresh one. Lists of records
/// that several owners hold (a catalogue's pictures, also held by its lookup and its groups) use it.
template <typename T>
struct JsonAdapter<std::shared_ptr<T>> {
  static JsonValue ToJson(const std::shared_ptr<T>& value) { return value ? ToJsonValue(*value) : JsonValue(); }
  static engine::Status FromJson(const JsonValue& json, std::shared_ptr<T>& value) {
    if (json.IsNull()) {
      value.reset();
      return {};
    }
    auto item = std::make_shared<T>();
    if (auto status = FromJsonValue(json, *item); !status) return status;
    value = std::move(item);
    return {};
  }
};

}  // namespace Game
