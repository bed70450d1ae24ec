#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace engine {

/// The game's settings: every host, key, link and device fact that a run may change. One file declares them all with
/// their defaults and kinds (`assets/settings.json`); a settings file and `--set KEY=VALUE` change them. A key that
/// was never declared, or a value of the wrong kind, is an error. Values marked secret are never logged.
class Settings {
 public:
  /// Reads the declarations: an object of key to {"value": default, "choices": [...], "secret": bool, "form": "host",
  /// "about": "..."}. The default's JSON kind (text, whole number, number, true/false, list of texts) is the setting's
  /// kind; a setting of the host form takes only hosts (or nothing), in a text or in each item of a list.
  static Status Declare(const std::filesystem::path& file);
  static Status DeclareText(std::string_view json, const std::string& what);

  /// Applies a settings file: an object of key to value.
  static Status Apply(const std::filesystem::path& file);
  /// Sets one key from text, read by the key's kind: "true"/"false", numbers, lists separated by commas (a JSON list is
  /// refused: its brackets and quotes would become part of the items).
  static Status Set(std::string_view key, std::string_view text);

  static bool Has(std::string_view key);
  static std::string Text(std::string_view key);
  static bool Bool(std::string_view key);
  static int64_t Int(std::string_view key);
  static double Number(std::string_view key);
  static std::vector<std::string> List(std::string_view key);
  /// Every declared key, for `--help`.
  static std::vector<std::string> Keys();
  /// One line about a key: its kind, default and description.
  static std::string About(std::string_view key);

  /// Forgets everything, for tests.
  static void Clear();
};

}  // namespace engine
