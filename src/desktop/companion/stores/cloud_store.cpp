/*
 * Keeps one JSON document per collection and user as a text row in SQLite. A read parses the row's
 * body; a write reads the document, applies the edits, stamps the time and stores the whole text
 * again, all within one transaction of the file. Dotted keys are split into parts that lead
 * through nested objects, both for looking up and for setting.
 */
#include "desktop/companion/stores/cloud_store.h"

#include <span>

namespace desktop::companion {
namespace {

constexpr std::string_view kTimeKey = "time";

// Never gives an empty list: "cList.pic_12" gives "cList" and "pic_12", and a key without a dot
// gives itself. The parts are views into the key, which must outlive them.
std::vector<std::string_view> Parts(std::string_view dotted_key) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t dot = dotted_key.find('.', start);
    parts.push_back(dotted_key.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return parts;
}

// Needs at least one part. Each level edits a copy of the child and sets it back, because Find
// gives a const pointer. Siblings in an object stay, while a value in the way that is no object is
// replaced: "a.b" set to 1 turns {"a":5} into {"a":{"b":1}}.
void SetParts(Game::JsonValue& object, std::span<const std::string_view> parts, Game::JsonValue value) {
  if (!object.IsObject()) object = Game::JsonValue::MakeObject();
  if (parts.size() == 1) {
    object.Set(std::string(parts[0]), std::move(value));
    return;
  }
  const Game::JsonValue* existing = object.Find(parts[0]);
  Game::JsonValue child = existing && existing->IsObject() ? *existing : Game::JsonValue::MakeObject();
  SetParts(child, parts.subspan(1), std::move(value));
  object.Set(std::string(parts[0]), std::move(child));
}

}  // namespace

engine::Result<std::unique_ptr<CloudStore>> CloudStore::Open(const std::filesystem::path& file) {
  auto opened = SqliteFile::Open(file,
                                 "CREATE TABLE IF NOT EXISTS documents (collection TEXT, user TEXT, body TEXT, "
                                 "PRIMARY KEY (collection, user));");
  if (!opened) return opened.error();
  return std::unique_ptr<CloudStore>(new CloudStore(std::move(*opened)));
}

engine::Result<Game::JsonValue> CloudStore::Read(std::string_view collection, std::string_view user) {
  return ReadLocked(collection, user);
}

engine::Result<Game::JsonValue> CloudStore::ReadLocked(std::string_view collection, std::string_view user) {
  auto rows = file_->Query("SELECT body FROM documents WHERE collection = ? AND user = ?", {collection, user});
  if (!rows) return rows.error();
  // No row and a NULL body both read as an empty object, so Write needs no special case for a
  // first document.
  if (rows->empty() || !rows->front()[0]) return Game::JsonValue::MakeObject();
  auto document = Game::JsonValue::Parse(*rows->front()[0]);
  // Text that cannot be parsed is an error, which makes Write roll back and leave the stored row
  // as it is.
  if (!document) return engine::Error{"cloud document of '" + std::string(user) + "': " + document.message()};
  return *document;
}

engine::Result<Game::JsonValue> CloudStore::Write(std::string_view collection, std::string_view user,
                                                  const std::vector<Edit>& edits, int64_t utc_seconds) {
  Game::JsonValue written;
  engine::Status done = file_->Transaction([&]() -> engine::Status {
    auto document = ReadLocked(collection, user);
    if (!document) return document.error();
    for (const Edit& edit : edits) Set(*document, edit.key, edit.value);
    // Set after the edits, so the given time wins over an edit of "time".
    document->Set(std::string(kTimeKey), Game::JsonValue(static_cast<long long>(utc_seconds)));
    const std::string body = document->Dump();
    if (auto stored = file_->Run("INSERT OR REPLACE INTO documents (collection, user, body) VALUES (?, ?, ?)",
                                 {collection, user, body});
        !stored) {
      return stored;
    }
    written = std::move(*document);
    return {};
  });
  if (!done) return done.error();
  return written;
}

engine::Status CloudStore::Delete(std::string_view collection, std::string_view user) {
  return file_->Run("DELETE FROM documents WHERE collection = ? AND user = ?", {collection, user});
}

const Game::JsonValue* CloudStore::Find(const Game::JsonValue& document, std::string_view dotted_key) {
  if (dotted_key.empty()) return &document;
  const Game::JsonValue* at = &document;
  for (std::string_view part : Parts(dotted_key)) {
    at = at->Find(part);
    if (!at) return nullptr;
  }
  return at;
}

void CloudStore::Set(Game::JsonValue& document, std::string_view dotted_key, Game::JsonValue value) {
  const std::vector<std::string_view> parts = Parts(dotted_key);
  SetParts(document, parts, std::move(value));
}

}  // namespace desktop::companion
