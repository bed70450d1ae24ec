/*
 * Opens an SQLite file and runs bound statements on its one connection. Query takes the mutex and
 * leaves preparing, binding and stepping to QueryLocked; Run goes through Query and drops the
 * rows. Transaction holds the same mutex from BEGIN to COMMIT or ROLLBACK, and the mutex is
 * recursive, so the work may call Query or Run on the same object from its own thread.
 */
#include "desktop/companion/stores/sqlite_file.h"

#include <sqlite3.h>

#include "engine/core/log.h"

namespace desktop::companion {
namespace {

constexpr int kBusyMilliseconds = 5000;

// Reads the connection's latest error, so call it before the connection is used again or closed. A
// null db means SQLite could not allocate the connection.
engine::Error Failure(sqlite3* db, const std::filesystem::path& path, std::string_view what) {
  return engine::Error{"'" + path.string() + "' " + std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "no memory")};
}

engine::Result<sqlite3*> OpenPrepared(const std::filesystem::path& file, std::string_view schema) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
      SQLITE_OK) {
    engine::Error error = Failure(db, file, "cannot be opened");
    // A failed open can still leave a handle that has to be closed; closing null does nothing.
    sqlite3_close(db);
    return error;
  }
  sqlite3_busy_timeout(db, kBusyMilliseconds);
  const std::string setup = "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; " + std::string(schema);
  char* message = nullptr;
  // SQLite puts off reading the file until it needs the content, so a file that is no database
  // fails here and not at the open above.
  if (sqlite3_exec(db, setup.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    engine::Error error{"'" + file.string() + "': " + (message ? message : "cannot be set up")};
    sqlite3_free(message);
    sqlite3_close(db);
    return error;
  }
  return db;
}

}  // namespace

engine::Result<std::unique_ptr<SqliteFile>> SqliteFile::Open(const std::filesystem::path& file,
                                                             std::string_view schema) {
  std::error_code code;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), code);
  if (code) return engine::Error{"'" + file.parent_path().string() + "': " + code.message()};
  auto db = OpenPrepared(file, schema);
  if (!db) {
    // Not a database: keep the damaged file for a look and start afresh, as the engine's preferences do.
    engine::LogError("{}; moved aside to .bad", db.message());
    std::filesystem::rename(file, file.string() + ".bad", code);
    // These side files belong to the database just moved; SQLite would look for the same names
    // beside the fresh one.
    for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(file.string() + suffix, code);
    db = OpenPrepared(file, schema);
    if (!db) return db.error();
  }
  return std::unique_ptr<SqliteFile>(new SqliteFile(*db, file));
}

// QueryLocked finalizes each statement it has prepared, on success and on failure, so none is left
// to keep the connection from closing.
SqliteFile::~SqliteFile() { sqlite3_close(db_); }

engine::Result<std::vector<SqliteFile::Row>> SqliteFile::Query(std::string_view sql,
                                                               std::initializer_list<std::string_view> params) {
  std::lock_guard lock(mutex_);
  return QueryLocked(sql, params);
}

engine::Result<std::vector<SqliteFile::Row>> SqliteFile::QueryLocked(std::string_view sql,
                                                                     std::initializer_list<std::string_view> params) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
    return Failure(db_, path_, "cannot prepare");
  }
  // Bind positions count from 1, unlike the columns read below, which count from 0.
  int index = 1;
  for (std::string_view param : params) {
    sqlite3_bind_text(statement, index++, param.data(), static_cast<int>(param.size()), SQLITE_TRANSIENT);
  }
  std::vector<Row> rows;
  while (true) {
    const int step = sqlite3_step(statement);
    if (step == SQLITE_DONE) break;
    if (step != SQLITE_ROW) {
      engine::Error error = Failure(db_, path_, "cannot be read or written");
      sqlite3_finalize(statement);
      return error;
    }
    Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      if (sqlite3_column_type(statement, column) == SQLITE_NULL) {
        row.emplace_back();
      } else {
        row.emplace_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                                     sqlite3_column_bytes(statement, column)));
      }
    }
    rows.push_back(std::move(row));
  }
  sqlite3_finalize(statement);
  return rows;
}

engine::Status SqliteFile::Run(std::string_view sql, std::initializer_list<std::string_view> params) {
  auto rows = Query(sql, params);
  if (!rows) return rows.error();
  return {};
}

engine::Status SqliteFile::Transaction(const std::function<engine::Status()>& work) {
  std::lock_guard lock(mutex_);
  // IMMEDIATE takes the write lock before the work reads, so another process cannot write between
  // its read and its write. If the lock is not had, the work is not run.
  if (auto begun = QueryLocked("BEGIN IMMEDIATE", {}); !begun) return begun.error();
  engine::Status done = work();
  if (done) {
    auto committed = QueryLocked("COMMIT", {});
    if (committed) return {};
    // A failed commit is handled like failed work: rolled back, with its error returned.
    done = committed.error();
  }
  if (auto rolled_back = QueryLocked("ROLLBACK", {}); !rolled_back) engine::LogError("{}", rolled_back.message());
  return done;
}

}  // namespace desktop::companion
