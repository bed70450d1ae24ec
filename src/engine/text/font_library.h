#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/text/font_set.h"

namespace engine {

/// File names of a font set's faces, as `FontLibrary::AddSet` finds them on the search path. Empty means none.
struct FontFiles {
  std::string regular;
  std::string bold;
  std::string italic;
  std::string bold_italic;
  std::vector<std::string> fallbacks;
};

/// The folders where Debian installs the game's fonts, searched in this order.
std::vector<std::filesystem::path> DefaultFontSearchPath();

inline constexpr std::string_view kDefaultFontSet = "Quicksand";

/// Finds font files on a search path, opens each once, and keeps the named font sets that labels use.
/// Main thread only.
class FontLibrary {
 public:
  FontLibrary();

  void SetSearchPath(std::vector<std::filesystem::path> folders) { search_path_ = std::move(folders); }
  const std::vector<std::filesystem::path>& search_path() const { return search_path_; }

  /// The first folder of the search path that holds `file`; an error that names the file and the folders.
  Result<std::filesystem::path> FindFile(std::string_view file) const;
  /// Opens a face by file name, or hands back the one already open.
  Result<std::shared_ptr<FontFace>> Face(std::string_view file);

  /// Opens the faces of a set and keeps it under `name`, replacing one of that name.
  Result<std::shared_ptr<const FontSet>> AddSet(std::string name, const FontFiles& files);
  /// The game's sets: "Quicksand" (Regular and Bold), "Quicksand Medium" (Medium and Bold) and "Material Icons",
  /// each falling back to the icon font and Droid Sans Fallback for what it lacks. A missing file is an error.
  Status AddDefaultSets();

  /// None when no set has that name.
  std::shared_ptr<const FontSet> Find(std::string_view name) const;

 private:
  std::vector<std::filesystem::path> search_path_;
  std::map<std::string, std::shared_ptr<FontFace>, std::less<>> faces_;
  std::map<std::string, std::shared_ptr<const FontSet>, std::less<>> sets_;
};

/// The library that the game's labels use.
FontLibrary& SharedFontLibrary();

}  // namespace engine
