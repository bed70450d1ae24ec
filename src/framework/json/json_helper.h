#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/result.h"
#include "framework/json/json_record.h"

namespace Game {

/// The one entry point through which records become JSON text and back (the mapping rules are in json_record.h).
class JsonHelper {
 public:
  /// Which writer: `Mapper` writes compact text, `Second` indented text. Both read alike.
  enum class JsonLib { Mapper = 0, Second = 1 };

  template <typename T>
  static std::string ToJson(const T& value, JsonLib lib = JsonLib::Mapper) {
    return ToJsonText(value, lib == JsonLib::Second ? kIndent : -1);
  }

  /// None for an empty text; damaged text or a value of the wrong kind is an error for the caller to handle.
  template <typename T>
  static engine::Result<std::optional<T>> ToObject(std::string_view text, JsonLib = JsonLib::Mapper) {
    if (text.empty()) return std::optional<T>();
    auto value = FromJsonText<T>(text);
    if (!value) return value.error();
    return std::optional<T>(std::move(value).value());
  }

  /// Reads UTF-8 bytes; when they do not read, tries again without a leading byte-order mark. The error of a failure
  /// says "step1: " and, if the second try was made, "\nstep2: " with the two reasons.
  template <typename T>
  static engine::Result<std::optional<T>> ToObjectWithUTF8Bytes(std::span<const uint8_t> bytes,
                                                                JsonLib lib = JsonLib::Mapper) {
    if (bytes.empty()) return std::optional<T>();
    auto first = ToObject<T>(AsText(bytes), lib);
    if (first) return first;
    if (bytes.size() < kByteOrderMarkSize + 1) return engine::Error{"step1: " + first.message()};
    auto second = ToObject<T>(AsText(bytes.subspan(kByteOrderMarkSize)), lib);
    if (second) return second;
    return engine::Error{"step1: " + first.message() + "\nstep2: " + second.message()};
  }

 private:
  static constexpr int kIndent = 4;
  static constexpr size_t kByteOrderMarkSize = 3;

  static std::string_view AsText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
  }
};

}  // namespace Game
