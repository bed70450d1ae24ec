#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/json/json_helper.h"

namespace Tessary::FD {

/// The stored form of the player's progress records: the record's JSON encrypted with the record key, the same text
/// in a string preference and in a file. Reading takes the preference and the file only when the preference is
/// empty.
class EncryptedRecord {
 public:
  /// The record, or none when both places are empty, the text does not decrypt or does not parse; a parse error is
  /// logged as `failure` followed by its message.
  template <typename T>
  static std::optional<T> Load(std::string_view prefKey, const std::string& path, std::string_view failure) {
    const std::optional<std::string> json = ReadPlainText(prefKey, path);
    if (!json) return std::nullopt;
    auto parsed = Game::JsonHelper::ToObject<T>(*json);
    if (!parsed) {
      LogParseFailure(failure, parsed.message());
      return std::nullopt;
    }
    return *std::move(parsed);
  }

  /// Writes the record to both places; nothing when its JSON is empty. The file is replaced whole or not at all.
  template <typename T>
  static void Save(const T& record, std::string_view prefKey, const std::string& path) {
    SaveText(Game::JsonHelper::ToJson(record), prefKey, path);
  }

  EncryptedRecord() = delete;

 private:
  static std::optional<std::string> ReadPlainText(std::string_view prefKey, const std::string& path);
  static void SaveText(const std::string& json, std::string_view prefKey, const std::string& path);
  static void LogParseFailure(std::string_view failure, const std::string& message);
};

}  // namespace Tessary::FD
