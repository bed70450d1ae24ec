#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "desktop/companion/stores/sqlite_file.h"

namespace desktop::companion {

/// A durable map of texts: each `Set` is on the disk when it returns, so nothing needs flushing and a crash loses
/// nothing that was set. It serves the SDK's string store, which holds whole player saves, and the companion's
/// own facts.
class StringStore {
 public:
  static engine::Result<std::unique_ptr<StringStore>> Open(const std::filesystem::path& file);

  std::optional<std::string> Get(std::string_view key);
  std::string Get(std::string_view key, std::string_view fallback) { return Get(key).value_or(std::string(fallback)); }
  /// False, after an error line, when the value did not reach the disk.
  bool Set(std::string_view key, std::string_view value);
  void Remove(std::string_view key);

 private:
  explicit StringStore(std::unique_ptr<SqliteFile> file) : file_(std::move(file)) {}
  std::unique_ptr<SqliteFile> file_;
};

}  // namespace desktop::companion
