/*
 * Saves pictures, videos, shared files and wallpapers into an album folder under the user's
 * pictures. Bytes go through WriteWhole and existing files through CopyWhole; both fill a ".part"
 * file next to the target and then rename it, so the final name never shows a half-written file.
 * FreshName gives saved and shared files a name not yet taken, while the wallpaper has a fixed
 * name and is replaced. Failures come back as error values for the caller to report.
 */
#include "desktop/companion/media/media_folder.h"

#include <cstdlib>
#include <ctime>
#include <fstream>

#include <fmt/format.h>

#include "engine/core/time.h"

namespace desktop::companion {
namespace {

namespace fs = std::filesystem;

// The first three bytes decide, as a JPEG starts with FF D8 FF. Anything else, even data shorter
// than that, is named ".png" without a further check.
std::string_view ImageExtension(std::span<const uint8_t> bytes) {
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return ".jpg";
  return ".png";
}

/// The XDG_PICTURES_DIR entry of the desktop's user folders, or ~/Pictures.
fs::path PicturesFolder() {
  const char* home_env = std::getenv("HOME");
  // An unset and an empty HOME are treated alike; both fall back to the current folder.
  const fs::path home = home_env && *home_env ? home_env : ".";
  const char* config_env = std::getenv("XDG_CONFIG_HOME");
  const fs::path config = config_env && *config_env ? fs::path(config_env) : home / ".config";
  std::ifstream dirs(config / "user-dirs.dirs");
  for (std::string line; std::getline(dirs, line);) {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
    if (line.rfind(kKey, 0) != 0 || line.back() != '"') continue;
    std::string value = line.substr(kKey.size(), line.size() - kKey.size() - 1);
    // Skips the six characters of "$HOME/", so "$HOME/Pictures" gives "Pictures" under home. A
    // bare "$HOME" has only five, and the min keeps substr within the text.
    if (value.rfind("$HOME", 0) == 0) return home / value.substr(std::min<size_t>(value.size(), 6));
    // Only absolute paths are accepted; with another value the search goes on and may end at the
    // default below.
    if (!value.empty() && value.front() == '/') return value;
  }
  return home / "Pictures";
}

engine::Error FileError(const fs::path& path, const std::error_code& code) {
  return engine::Error{"'" + path.string() + "': " + code.message()};
}

/// Copies beside `target`, then renames into place.
engine::Result<fs::path> CopyWhole(const fs::path& from, const fs::path& target) {
  std::error_code code;
  fs::create_directories(target.parent_path(), code);
  // The same folder as the target, so the rename stays within one file system and needs no second
  // copy.
  const fs::path aside = target.string() + ".part";
  if (!code) fs::copy_file(from, aside, fs::copy_options::overwrite_existing, code);
  if (!code) fs::rename(aside, target, code);
  if (code) {
    // A separate code for the clean-up, since remove would overwrite the error that is about to be
    // returned.
    std::error_code ignored;
    fs::remove(aside, ignored);
    return FileError(target, code);
  }
  return target;
}

}  // namespace

fs::path MediaFolder::DefaultAlbum() { return PicturesFolder() / "Veyrin"; }

engine::Status MediaFolder::WriteWhole(const fs::path& target, std::span<const uint8_t> bytes) {
  std::error_code code;
  fs::create_directories(target.parent_path(), code);
  if (code) return FileError(target.parent_path(), code);
  const fs::path aside = target.string() + ".part";
  {
    // The inner block closes the stream before the rename. A failed open or write leaves the
    // stream in a failed state, so the one check after flush catches those too.
    std::ofstream out(aside, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
      fs::remove(aside, code);
      return engine::Error{"'" + aside.string() + "' cannot be written"};
    }
  }
  fs::rename(aside, target, code);
  if (code) {
    std::error_code ignored;  // The rename's own error is the one to tell.
    fs::remove(aside, ignored);
    return FileError(target, code);
  }
  return {};
}

fs::path MediaFolder::FreshName(const fs::path& folder, std::string_view extension) const {
  const std::time_t now = std::chrono::system_clock::to_time_t(engine::DeviceClock::NowLocal());
  std::tm at{};
  gmtime_r(&now, &at);  // Already local: the offset is in the moment.
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H.%M.%S", &at);
  // The stamp is only exact to the second, so a second save at 09.30.05 finds the plain name taken
  // and gets " (2)", the next " (3)".
  for (int n = 1;; ++n) {
    fs::path name = folder / fmt::format("Veyrin {}{}{}", stamp, n == 1 ? "" : fmt::format(" ({})", n), extension);
    if (!fs::exists(name)) return name;
  }
}

// Empty input is refused before a name is chosen, so no empty picture is left in the album.
engine::Result<fs::path> MediaFolder::SavePicture(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return engine::Error{"no picture bytes"};
  const fs::path target = FreshName(album_, ImageExtension(bytes));
  if (engine::Status written = WriteWhole(target, bytes); !written) return written.error();
  return target;
}

engine::Result<fs::path> MediaFolder::SaveVideo(const fs::path& video) {
  std::error_code code;
  if (!fs::is_regular_file(video, code)) return engine::Error{"'" + video.string() + "' is no video file"};
  // The copy keeps the video's own extension, and ".mp4" is used only when it has none.
  return CopyWhole(video, FreshName(album_, video.has_extension() ? video.extension().string() : ".mp4"));
}

engine::Result<fs::path> MediaFolder::SetWallpaper(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return engine::Error{"no wallpaper bytes"};
  // The name is fixed for each extension, so a new JPEG wallpaper replaces the last JPEG one.
  const fs::path target = album_ / "Wallpaper" / ("wallpaper" + std::string(ImageExtension(bytes)));
  if (engine::Status written = WriteWhole(target, bytes); !written) return written.error();
  return target;
}

engine::Result<fs::path> MediaFolder::Share(const fs::path& file) {
  std::error_code code;
  if (!fs::is_regular_file(file, code)) return engine::Error{"'" + file.string() + "' is no file to share"};
  // Shared copies go to their own subfolder, which CopyWhole creates when needed. A file without
  // an extension stays without one.
  return CopyWhole(file, FreshName(album_ / "Shared", file.extension().string()));
}

}  // namespace desktop::companion
