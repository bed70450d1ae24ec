#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace Tessary::testing {

/// What a start after a kill would read from the preferences file under `key`: the stored value, or "none".
inline std::string StoredPreference(const std::filesystem::path& file, std::string_view key) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* select = nullptr;
  std::string found = "none";
  if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?", -1, &select, nullptr) == SQLITE_OK) {
    sqlite3_bind_text(select, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(select) == SQLITE_ROW) found = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
  }
  sqlite3_finalize(select);
  sqlite3_close(db);
  return found;
}

}  // namespace Tessary::testing
