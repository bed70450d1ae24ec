#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace engine {

/// The engine's key-value preferences: whole numbers, numbers and texts under text keys, kept in memory and written
/// to a small SQLite file (in WAL mode) in one transaction, so a save lands whole or not at all. Saves happen when
/// asked, when the app goes to the background and when it quits. Safe from any thread.
///
/// The store opens itself on first use in the folder of the setting "data.dir" (the player's data folder). With no
/// folder set it keeps everything in memory only. The first use, like `Open`, belongs to the main thread, since the
/// store then puts a persistent node in the scene that saves on pause and quit.
class Preferences {
 public:
  static constexpr std::string_view kFileName = "preferences.sqlite";

  /// Opens the store at `file`, made if missing, in place of the one open now (which is saved first). A file that
  /// is not a readable store is moved aside to "<file>.bad", with an error, and a fresh store begins.
  static Status Open(const std::filesystem::path& file);
  /// Saves and closes; the next use opens the store again.
  static void Close();
  /// The file in use; empty while the store is in memory only.
  static std::filesystem::path File();

  static bool HasKey(std::string_view key);
  /// A key that holds a value of another kind reads as the fallback.
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// Writes the changes made since the last save; with none, writes nothing.
  static Status Save();
  /// How many saves have reached the file, for tests and the debug panel.
  static uint64_t SaveCount();
};

}  // namespace engine
