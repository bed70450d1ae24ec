#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "framework/json/json_value.h"
#include "framework/time/date_time.h"

namespace desktop::server {

/// One picture of the catalogue, as the server lists it.
struct CataloguePicture {
  std::string name;
  /// Class ids, comma-separated, as the server sends them.
  std::string picClass;
  std::vector<int> classes;
  int type = 0;
  bool wallpaper = false;
  bool videoLocked = false;
  std::string jigsawId;
  int order = 0;
  /// Drawn by the seeded pattern generator rather than by hand.
  bool generated = false;
  /// Days before today on which it first shows; 0 is today.
  int age = 0;
  /// The catalogue's "picUnlockDate": the picture shows on that day at the earliest.
  std::optional<YTime::DateTime> unlockDate;

  /// The day it unlocks: `age` days before today, but never before its catalogue date.
  YTime::DateTime UnlockOn(YTime::DateTime today) const {
    const YTime::DateTime rolling = today.AddDays(-age);
    return unlockDate && *unlockDate > rolling ? *unlockDate : rolling;
  }
};

/// What the local server serves: the pictures of content/catalogue.json, the authored lists of content/server/, and
/// the built CDN tree, whose files it names by a version token (the MD5 of their bytes). Read once at start; the
/// dates are kept relative to today, so every answer follows the clock.
class ServerContent {
 public:
  /// The CDN folder in front of every path: "release/1.0/".
  static constexpr std::string_view kContentRoot = "release/1.0/";

  static engine::Result<ServerContent> Load(const std::filesystem::path& content_dir,
                                            const std::filesystem::path& cdn_dir);

  const std::vector<CataloguePicture>& pictures() const { return pictures_; }
  const CataloguePicture* FindPicture(std::string_view name) const;
  /// The pictures the daily calendar and the home banner draw from, in catalogue order: the drawn pictures that stand
  /// on their own (no pattern, jigsaw piece or wallpaper); every picture when the catalogue has none such.
  const std::vector<const CataloguePicture*>& dailyPictures() const { return daily_; }
  /// The category bar's classes in their order: id and name (a localisation key).
  const std::vector<std::pair<int, std::string>>& classes() const { return classes_; }
  /// An authored list of content/server/, such as "themes" or "banners"; an empty array when there is none.
  const Game::JsonValue& List(std::string_view name) const;
  /// The global configuration as authored.
  const Game::JsonValue& Config() const { return config_; }
  const Game::JsonValue& Texts() const { return texts_; }
  const std::filesystem::path& cdn_dir() const { return cdn_dir_; }

  /// The version token of a CDN file below the content root, or none when the file does not exist.
  std::optional<std::string> Token(std::string_view relative) const;

  ServerContent(ServerContent&& other) noexcept;
  ServerContent& operator=(ServerContent&&) = delete;

 private:
  ServerContent() = default;

  std::vector<CataloguePicture> pictures_;
  std::vector<const CataloguePicture*> daily_;
  std::vector<std::pair<int, std::string>> classes_;
  std::map<std::string, Game::JsonValue, std::less<>> lists_;
  Game::JsonValue config_;
  Game::JsonValue texts_;
  std::filesystem::path cdn_dir_;
  mutable std::mutex token_mutex_;
  mutable std::map<std::string, std::optional<std::string>, std::less<>> tokens_;
};

}  // namespace desktop::server
