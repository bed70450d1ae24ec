#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

struct sqlite3;

namespace desktop::companion {

/// One SQLite file in WAL mode whose every finished write is on the disk (full sync), shared safely with other
/// processes that open the same file. Parameters are always bound, never spliced into the SQL. Safe from any thread.
class SqliteFile {
 public:
  using Row = std::vector<std::optional<std::string>>;

  /// Opens the file, made with its folder when missing, and runs `schema`. A file that is no database is moved
  /// aside to "<file>.bad", with an error line, and a fresh one begins.
  static engine::Result<std::unique_ptr<SqliteFile>> Open(const std::filesystem::path& file, std::string_view schema);
  ~SqliteFile();
  SqliteFile(const SqliteFile&) = delete;
  SqliteFile& operator=(const SqliteFile&) = delete;

  /// Runs one statement with text parameters and answers its rows, each column as text (none for NULL).
  engine::Result<std::vector<Row>> Query(std::string_view sql, std::initializer_list<std::string_view> params = {});
  engine::Status Run(std::string_view sql, std::initializer_list<std::string_view> params = {});
  /// Runs `work` inside one write transaction, taken at once so that two processes never interleave a
  /// read-modify-write. A failing `work` rolls everything back.
  engine::Status Transaction(const std::function<engine::Status()>& work);

  const std::filesystem::path& Path() const { return path_; }

 private:
  SqliteFile(sqlite3* db, std::filesystem::path path) : db_(db), path_(std::move(path)) {}
  engine::Result<std::vector<Row>> QueryLocked(std::string_view sql, std::initializer_list<std::string_view> params);

  std::recursive_mutex mutex_;
  sqlite3* db_;
  std::filesystem::path path_;
};

}  // namespace desktop::companion
