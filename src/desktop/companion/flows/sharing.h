#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "desktop/companion/companion.h"
#include "engine/core/result.h"

namespace desktop::companion {

/// The share sheet, the photo album and the wallpaper as files in the album folder. Every call reports back in the
/// side's own codes, since the game's saving mask waits for it; "share.result", "album.result" and
/// "wallpaper.result" choose the outcome.
class Sharing {
 public:
  explicit Sharing(Companion& companion) : companion_(companion) {}

  void SharePicture(Side side, const std::string& path);
  void ShareVideo(Side side, const std::string& path);
  /// Encoded image bytes (JPG from Android, PNG from iOS) into the album.
  void SavePicture(Side side, std::span<const uint8_t> bytes);
  void SaveVideo(Side side, const std::string& path);
  /// Android's wallpaper call answers at once.
  bool SetWallpaper(std::span<const uint8_t> bytes);

 private:
  enum class Outcome { Success, Failed, Cancel, AccessRestricted, Unknown };
  static Outcome Chosen(const char* setting);
  static std::string ShareCode(Side side, Outcome outcome);
  /// Stores a file as the outcome asks and says which outcome it came to.
  Outcome Store(Outcome wanted, const std::function<engine::Result<std::filesystem::path>()>& store,
                std::string_view what);

  Companion& companion_;
};

}  // namespace desktop::companion
