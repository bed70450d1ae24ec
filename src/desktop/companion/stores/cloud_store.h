#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/companion/stores/sqlite_file.h"
#include "framework/json/json_value.h"

namespace desktop::companion {

/// The cloud documents: one per collection and signed-in player, kept in one file that several data folders may
/// share, so that two folders act as two devices of one account. Nothing leaves the machine.
class CloudStore {
 public:
  /// One member to set: a dotted key addresses nested members ("cList.pic_12").
  struct Edit {
    std::string key;
    Game::JsonValue value;
  };

  static engine::Result<std::unique_ptr<CloudStore>> Open(const std::filesystem::path& file);

  /// The document; an empty object for a player who has none yet.
  engine::Result<Game::JsonValue> Read(std::string_view collection, std::string_view user);
  /// Sets every edit, merging into the nested members, and "time" to the UTC seconds given; all of it or, on a
  /// failure, nothing. Answers the document as written.
  engine::Result<Game::JsonValue> Write(std::string_view collection, std::string_view user,
                                        const std::vector<Edit>& edits, int64_t utc_seconds);
  engine::Status Delete(std::string_view collection, std::string_view user);

  /// The member at a dotted key; the whole document for the empty key; null when there is none.
  static const Game::JsonValue* Find(const Game::JsonValue& document, std::string_view dotted_key);
  static void Set(Game::JsonValue& document, std::string_view dotted_key, Game::JsonValue value);

  const std::filesystem::path& Path() const { return file_->Path(); }

 private:
  explicit CloudStore(std::unique_ptr<SqliteFile> file) : file_(std::move(file)) {}
  engine::Result<Game::JsonValue> ReadLocked(std::string_view collection, std::string_view user);

  std::unique_ptr<SqliteFile> file_;
};

}  // namespace desktop::companion
