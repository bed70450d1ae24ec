#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "engine/core/result.h"

namespace desktop::companion {

/// The phone's photo album, wallpaper and share sheet as files in a folder that the player can open. Every file
/// appears whole: it is written aside and then renamed into place.
class MediaFolder {
 public:
  explicit MediaFolder(std::filesystem::path album) : album_(std::move(album)) {}

  /// Stores encoded image bytes (JPG or PNG, told apart by their bytes) as a new picture of the album.
  engine::Result<std::filesystem::path> SavePicture(std::span<const uint8_t> bytes);
  /// Copies a video file into the album.
  engine::Result<std::filesystem::path> SaveVideo(const std::filesystem::path& video);
  /// Stores the image as the wallpaper, in place of the one before.
  engine::Result<std::filesystem::path> SetWallpaper(std::span<const uint8_t> bytes);
  /// Hands a file to the share sheet: a copy in the album's "Shared" folder.
  engine::Result<std::filesystem::path> Share(const std::filesystem::path& file);

  const std::filesystem::path& Album() const { return album_; }

  /// The user's pictures folder, as the desktop names it, with a "Veyrin" folder inside.
  static std::filesystem::path DefaultAlbum();
  /// Writes the bytes beside `target`, then renames them into place.
  static engine::Status WriteWhole(const std::filesystem::path& target, std::span<const uint8_t> bytes);

 private:
  /// A new name in `folder` that is not taken yet, from the time of day.
  std::filesystem::path FreshName(const std::filesystem::path& folder, std::string_view extension) const;

  std::filesystem::path album_;
};

}  // namespace desktop::companion
