/*
 * Keeps typed key-value preferences in memory and writes them to a SQLite table on request.
 * Getters and setters work on the map alone; setters and deletions also note what changed, and a
 * save writes just that in one transaction. All of it lives in one store behind one mutex, opened
 * by the first use unless `Open` came before. A component saves when the app pauses or quits.
 * Without a usable file the same calls work on memory only.
 */
#include "engine/io/preferences.h"

#include <sqlite3.h>

#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <string_view>
#include <system_error>
#include <variant>

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/scene/component.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr std::string_view kDataDirSetting = "data.dir";
// How long a statement waits for a lock held by another connection before it fails as busy.
constexpr int kBusyMilliseconds = 2000;

using Value = std::variant<int, float, std::string>;

/// Saves the store when the app goes to the background and when it quits, once every component has heard it, so
/// that what their own pause handlers wrote is in the save.
class PreferencesKeeper final : public Component {
 public:
  void Awake() override {
    Frame::AfterPause().Add(this, &PreferencesKeeper::OnAfterPause);
    Frame::AfterQuit().Add(this, &PreferencesKeeper::SaveAndLog);
  }

 private:
  void OnAfterPause(bool paused) {
    if (paused) SaveAndLog();
  }
  void SaveAndLog() {
    if (Status saved = Preferences::Save(); !saved) LogError("preferences: {}", saved.message());
  }
};

// The map is what readers see, and the table catches up with it at each save. A null `db` means
// memory only.
struct Store {
  // Recursive, so that a call made while this thread is already inside the store does not
  // deadlock.
  std::recursive_mutex mutex;
  bool opened = false;  // Whether the first use has happened.
  std::filesystem::path file;
  sqlite3* db = nullptr;
  std::map<std::string, Value, std::less<>> values;
  std::set<std::string, std::less<>> changed;  // Keys written or deleted since the last save.
  bool cleared = false;                        // DeleteAll since the last save.
  uint64_t saves = 0;
  Ref<PreferencesKeeper> keeper;
};

Store& TheStore() {
  static Store* store = new Store;  // Used until the very end, by whatever saves last.
  return *store;
}

std::string SqliteError(sqlite3* db, const std::string& what) {
  // SQLite leaves the handle null only when it could not allocate one, so there is no handle to
  // ask for a message.
  return what + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
}

Status Exec(sqlite3* db, const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return {};
  std::string text = message ? message : "unknown failure";
  // The message is SQLite's allocation: copied first, then given back to its own allocator.
  sqlite3_free(message);
  return Error{text};
}

/// A journal whose header is not a journal's: the database ignores it, and what it held is lost.
bool IsDamagedJournal(const std::filesystem::path& file) {
  std::filesystem::path journal = file;
  journal += "-wal";
  std::error_code error;
  const auto size = std::filesystem::file_size(journal, error);
  // No journal, or an empty one, has nothing to lose and is not damage. A file shorter than the
  // four bytes read below is, since the short read fails the stream.
  if (error || size == 0) return false;
  std::ifstream in(journal, std::ios::binary);
  unsigned char magic[4] = {};
  in.read(reinterpret_cast<char*>(magic), sizeof magic);
  // The two magic numbers of a write-ahead log, big-endian, which differ only in the last bit.
  return !in || magic[0] != 0x37 || magic[1] != 0x7f || magic[2] != 0x06 || (magic[3] & 0xfe) != 0x82;
}

/// Opens the file and reads every value, or says why it cannot.
Status Load(Store& store, const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    Error error{SqliteError(db, "cannot open '" + file.string() + "'")};
    // A failed open can still leave a handle that needs closing, after its message has been read.
    sqlite3_close(db);
    return error;
  }
  sqlite3_busy_timeout(db, kBusyMilliseconds);
  Status ready = Exec(db,
                      "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                      "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;");
  sqlite3_stmt* select = nullptr;
  if (ready && sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &select, nullptr) != SQLITE_OK) {
    ready = Error{sqlite3_errmsg(db)};
  }
  // Filled apart from the store and moved in only after the last row, so a file that fails midway
  // leaves the store as it was.
  std::map<std::string, Value, std::less<>> values;
  while (ready) {
    const int step = sqlite3_step(select);
    if (step == SQLITE_DONE) break;
    if (step != SQLITE_ROW) {
      ready = Error{sqlite3_errmsg(db)};
      break;
    }
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)), sqlite3_column_bytes(select, 0));
    // The value column has no declared type, so each value keeps the one it was bound with: a
    // float 2.0 comes back as a float, not as an integer.
    switch (sqlite3_column_type(select, 1)) {
      case SQLITE_INTEGER:
        values[key] = static_cast<int>(sqlite3_column_int64(select, 1));
        break;
      case SQLITE_FLOAT:
        values[key] = static_cast<float>(sqlite3_column_double(select, 1));
        break;
      default:
        values[key] =
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, 1)), sqlite3_column_bytes(select, 1));
    }
  }
  // Must come before closing, which SQLite refuses while a statement is open. A null statement is
  // fine here.
  sqlite3_finalize(select);
  if (!ready) {
    sqlite3_close(db);
    return Error{"'" + file.string() + "': " + ready.message()};
  }
  store.db = db;
  store.file = file;
  store.values = std::move(values);
  store.changed.clear();
  store.cleared = false;
  return {};
}

void MoveAside(const std::filesystem::path& file) {
  std::error_code error;
  // The side files belong to the database by name, so they move with it: "a.db-wal" becomes
  // "a.db-wal.bad". Left behind, they would sit beside the fresh file as if they were its own.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::filesystem::path part = file;
    part += suffix;
    std::filesystem::path bad = part;
    bad += ".bad";
    if (std::filesystem::exists(part, error)) std::filesystem::rename(part, bad, error);
  }
}

void AddKeeper(Store& store) {
  // The keeper outlives `Close`, so opening again must not add a second one.
  if (store.keeper) return;
  Ref<Node> node = Node::Create("[Preferences]");
  Scenes::KeepAcrossLoads(*node);
  store.keeper = node->AddComponent<PreferencesKeeper>();
}

Status OpenLocked(Store& store, const std::filesystem::path& file) {
  store.opened = true;
  AddKeeper(store);
  // Looked at before loading, since opening the database may replace the journal. Damage is only
  // reported: the values in the main file still load.
  if (IsDamagedJournal(file)) {
    LogError("preferences: the journal of '{}' is damaged; the values it held since the last checkpoint are lost",
             file.string());
  }
  Status loaded = Load(store, file);
  if (loaded) return {};
  LogError("preferences: {}; the store starts afresh and the old file is kept as .bad", loaded.message());
  MoveAside(file);
  // If this fails too, the store has no database and the error goes to the caller.
  return Load(store, file);
}

/// The first use opens the store in the data folder, or keeps it in memory when none is set.
Store& Opened() {
  Store& store = TheStore();
  if (store.opened) return store;
  // Set first, so that a failed opening is not tried again at every use, and a call from within
  // the opening does not start another.
  store.opened = true;
  const std::string folder = Settings::Has(kDataDirSetting) ? Settings::Text(kDataDirSetting) : std::string();
  if (folder.empty()) {
    LogWarning("preferences: no data folder is set; they are kept in memory only");
    return store;
  }
  std::error_code error;
  // An error here is not checked, as opening the file in a missing folder fails and is logged
  // below.
  std::filesystem::create_directories(folder, error);
  if (Status opened = OpenLocked(store, std::filesystem::path(folder) / Preferences::kFileName); !opened) {
    LogError("preferences: {}; they are kept in memory only", opened.message());
  }
  return store;
}

Status Write(Store& store) {
  // In memory only, or with nothing changed, a save succeeds without touching a file or the save
  // count.
  if (!store.db || (store.changed.empty() && !store.cleared)) return {};
  sqlite3* db = store.db;
  // Takes the write lock at the start, so waiting for another writer happens here and not halfway
  // through the changes.
  if (Status begun = Exec(db, "BEGIN IMMEDIATE"); !begun) return Error{"save: " + begun.message()};
  // The table is emptied before the keys are written. Setting "a", deleting all and setting "b"
  // leaves only "b" in `changed`, so the save clears the rows and inserts "b".
  Status written = store.cleared ? Exec(db, "DELETE FROM prefs") : Status();
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
  if (written && (sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)", -1, &upsert,
                                     nullptr) != SQLITE_OK ||
                  sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?", -1, &remove, nullptr) != SQLITE_OK)) {
    written = Error{sqlite3_errmsg(db)};
  }
  for (auto key = store.changed.begin(); written && key != store.changed.end(); ++key) {
    auto found = store.values.find(*key);
    // A changed key that is no longer in the map was deleted; any other was set.
    sqlite3_stmt* statement = found == store.values.end() ? remove : upsert;
    // Both statements serve many keys, and SQLite refuses new bindings on one that has been
    // stepped and not reset.
    sqlite3_reset(statement);
    sqlite3_bind_text(statement, 1, key->data(), static_cast<int>(key->size()), SQLITE_TRANSIENT);
    if (found != store.values.end()) {
      const Value& value = found->second;
      if (const int* number = std::get_if<int>(&value)) sqlite3_bind_int64(statement, 2, *number);
      if (const float* real = std::get_if<float>(&value)) sqlite3_bind_double(statement, 2, *real);
      if (const std::string* text = std::get_if<std::string>(&value)) {
        sqlite3_bind_text(statement, 2, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
      }
    }
    if (sqlite3_step(statement) != SQLITE_DONE) written = Error{sqlite3_errmsg(db)};
  }
  sqlite3_finalize(upsert);
  sqlite3_finalize(remove);
  if (written) written = Exec(db, "COMMIT");
  // The rollback frees the connection for another transaction. `changed` and `cleared` stay as
  // they are, so the next save tries the same changes again.
  if (!written) {
    (void)Exec(db, "ROLLBACK");
    return Error{"save to '" + store.file.string() + "': " + written.message()};
  }
  store.changed.clear();
  store.cleared = false;
  ++store.saves;
  return {};
}

// Forgets unsaved changes, so callers write first. `opened`, the keeper and the save count are
// left alone.
void CloseLocked(Store& store) {
  if (store.db) sqlite3_close(store.db);
  store.db = nullptr;
  store.file.clear();
  store.values.clear();
  store.changed.clear();
  store.cleared = false;
}

// A value of another type counts as absent: a key set as the int 3 gives the fallback when asked
// for as a float.
template <typename T>
T Get(std::string_view key, T fallback) {
  Store& store = TheStore();
  std::lock_guard guard(store.mutex);
  Opened();
  auto found = store.values.find(key);
  if (found == store.values.end()) return fallback;
  const T* value = std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

// Replaces the old value along with its type. The key is marked even if the value is the same as
// before.
void Put(std::string_view key, Value value) {
  Store& store = TheStore();
  std::lock_guard guard(store.mutex);
  Opened();
  store.values.insert_or_assign(std::string(key), std::move(value));
  store.changed.emplace(key);
}

}  // namespace

ENGINE_COMPONENT(PreferencesKeeper);

Status Preferences::Open(const std::filesystem::path& file) {
  Store& store = TheStore();
  std::lock_guard guard(store.mutex);
  if (Status saved = Write(store); !saved) LogError("preferences: {}", saved.message());
  CloseLocked(store);
  // Marks the store as opened, so later uses stay with this file instead of the data folder's.
  return OpenLocked(store, file);
}

void Preferences::Close() {
  Store& store = TheStore();
  std::lock_guard guard(store.mutex);
  if (Status saved = Write(store); !saved) LogError("preferences: {}", saved.message());
  CloseLocked(store);
  // The next use opens the data folder's store again.
  store.opened = false;
}

// Does not open the store: the path is empty before the first use and while in memory only.
std::filesystem::path Preferences::File() {
  Store& store = TheStore();
  std::lock_guard guard(store.mutex);
  return store.file;
}

bool Preferences::HasKey(std::string_view key) {
  Store& store = TheStore();
  std::lock_guard guard(store.mutex);
  return Opened().values.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) { return Get<int>(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) { return Get<float>(key, fallback); }
std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return Get<std::string>(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { Put(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Put(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

void Preferences::DeleteKey(std::string_view key) {
  Store& store = TheStore();
  std::lock_guard guard(store.mutex);
  Opened();
  // Deleting an absent key marks nothing, so it causes no write.
  if (auto found = store.values.find(key); found != store.values.end()) {
    store.values.erase(found);
    store.changed.emplace(key);
  }
}

void Preferences::DeleteAll() {
  Store& store = TheStore();
  std::lock_guard guard(store.mutex);
  Opened();
  store.values.clear();
  // Pending keys need no rows of their own any more, as the save will empty the whole table; keys
  // set after this are noted anew.
  store.changed.clear();
  store.cleared = true;
}

Status Preferences::Save() {
  Store& store = TheStore();
  std::lock_guard guard(store.mutex);
  return Write(Opened());
}

uint64_t Preferences::SaveCount() {
  Store& store = TheStore();
  std::lock_guard guard(store.mutex);
  return store.saves;
}

}  // namespace engine
