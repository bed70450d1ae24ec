#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/json/json_helper.h"

namespace Tessary::FD {

/// Records as UTF-8 JSON bytes (no byte-order mark) and back, optionally wrapped in Base64, through the JSON mapper.
class SerializeUtil {
 public:
  /// None for an empty JSON text.
  template <typename T>
  static std::optional<std::vector<uint8_t>> ToBytes(const T& obj) {
    std::string json;
    return ToBytes(obj, json);
  }
  template <typename T>
  static std::optional<std::vector<uint8_t>> ToBytes(const T& obj, std::string& json) {
    json = Game::JsonHelper::ToJson(obj);
    if (json.empty()) return std::nullopt;
    return std::vector<uint8_t>(json.begin(), json.end());
  }
  /// The UTF-8 bytes of the Base64 text of the JSON; the form of the statistics record files.
  template <typename T>
  static std::optional<std::vector<uint8_t>> ToBytesAndEncode(const T& obj) {
    const std::string json = Game::JsonHelper::ToJson(obj);
    if (json.empty()) return std::nullopt;
    const std::string encoded = EncodeToBase64String(json);
    if (encoded.empty()) return std::nullopt;
    return std::vector<uint8_t>(encoded.begin(), encoded.end());
  }

  static std::string EncodeToBase64String(std::string_view text);
  /// The text of the Base64-decoded bytes; an error for text that is no valid Base64.
  static engine::Result<std::string> DecodeFromBase64String(std::string_view text);

  /// None for empty bytes or on any failure, whose message goes to `error` (which starts empty).
  template <typename T>
  static std::optional<T> ToObject(std::span<const uint8_t> bytes, std::string& error) {
    error.clear();
    if (bytes.empty()) return std::nullopt;
    auto parsed = Game::JsonHelper::ToObject<T>(AsText(bytes));
    if (!parsed) {
      error = parsed.message();
      return std::nullopt;
    }
    return std::move(*parsed);
  }
  template <typename T>
  static std::optional<T> ToObject(std::span<const uint8_t> bytes) {
    std::string error;
    return ToObject<T>(bytes, error);
  }
  template <typename T>
  static std::optional<T> ToObjectFromEncode(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return std::nullopt;
    auto json = DecodeFromBase64String(AsText(bytes));
    if (!json) return std::nullopt;
    auto parsed = Game::JsonHelper::ToObject<T>(*json);
    if (!parsed) return std::nullopt;
    return std::move(*parsed);
  }

  static std::string_view AsText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
  }

  SerializeUtil() = delete;
};

}  // namespace Tessary::FD
