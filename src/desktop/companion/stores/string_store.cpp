/*
 * Keeps texts by key in one SQLite table, each call running a single statement; Get, Set and
 * Remove log a failure's message themselves.
 */
#include "desktop/companion/stores/string_store.h"

#include "engine/core/log.h"

namespace desktop::companion {

engine::Result<std::unique_ptr<StringStore>> StringStore::Open(const std::filesystem::path& file) {
  auto opened = SqliteFile::Open(file, "CREATE TABLE IF NOT EXISTS strings (key TEXT PRIMARY KEY, value TEXT);");
  if (!opened) return opened.error();
  return std::unique_ptr<StringStore>(new StringStore(std::move(*opened)));
}

// None means that the key is missing or the query failed; a stored NULL reads as empty text.
std::optional<std::string> StringStore::Get(std::string_view key) {
  auto rows = file_->Query("SELECT value FROM strings WHERE key = ?", {key});
  if (!rows) {
    engine::LogError("string store: {}", rows.message());
    return std::nullopt;
  }
  if (rows->empty()) return std::nullopt;
  return rows->front()[0].value_or("");
}

bool StringStore::Set(std::string_view key, std::string_view value) {
  // The key is the table's primary key, so a second Set replaces the first value.
  if (engine::Status stored = file_->Run("INSERT OR REPLACE INTO strings (key, value) VALUES (?, ?)", {key, value});
      !stored) {
    engine::LogError("string store: {}", stored.message());
    return false;
  }
  return true;
}

// Removing a key that is not there is no error.
void StringStore::Remove(std::string_view key) {
  if (engine::Status removed = file_->Run("DELETE FROM strings WHERE key = ?", {key}); !removed) {
    engine::LogError("string store: {}", removed.message());
  }
}

}  // namespace desktop::companion
