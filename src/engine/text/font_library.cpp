/*
 * Turns file names into open faces and groups these into named sets. `AddSet` asks `Face` for each
 * file; `Face` looks among the open faces first, and only then lets `FindFile` walk the search
 * path and `FontFace::Open` load the result. Sets hold shared pointers, so a file named by several
 * sets is loaded once. Failures travel up as errors, gaining the set's name on the way.
 */
#include "engine/text/font_library.h"

#include <fmt/format.h>

#include <system_error>

namespace engine {

std::vector<std::filesystem::path> DefaultFontSearchPath() {
  return {"/usr/share/fonts/truetype/quicksand", "/usr/share/fonts/truetype/material-design-icons-iconfont",
          "/usr/share/fonts/truetype/droid"};
}

FontLibrary::FontLibrary() : search_path_(DefaultFontSearchPath()) {}

Result<std::filesystem::path> FontLibrary::FindFile(std::string_view file) const {
  // A path such as "../x.ttf" differs from its own last part, "x.ttf", and is refused. "." and
  // ".." equal theirs, so they need tests of their own.
  const std::filesystem::path name(file);
  // Only a bare file name is looked up, so that a name from a layout cannot reach outside the font folders.
  if (file.empty() || name.filename() != name || name == "." || name == "..") {
    return Error{fmt::format("font '{}': not a file name", file)};
  }
  std::string folders;
  for (const auto& folder : search_path_) {
    // With an error code, a missing or unreadable folder counts as "not here" instead of throwing,
    // and the search goes on.
    std::error_code error;
    const std::filesystem::path path = folder / name;
    if (std::filesystem::is_regular_file(path, error)) return path;
    folders += folders.empty() ? folder.string() : ", " + folder.string();
  }
  return Error{fmt::format("font '{}' not found in {}", file, folders.empty() ? "an empty search path" : folders)};
}

Result<std::shared_ptr<FontFace>> FontLibrary::Face(std::string_view file) {
  // The key is the bare name, so a face that is already open is returned even after the search
  // path has changed. Failures are not kept; the next call searches again.
  if (auto open = faces_.find(file); open != faces_.end()) return open->second;
  auto path = FindFile(file);
  if (!path) return path.error();
  auto face = FontFace::Open(*path);
  if (!face) return face.error();
  faces_.emplace(std::string(file), *face);
  return face;
}

Result<std::shared_ptr<const FontSet>> FontLibrary::AddSet(std::string name, const FontFiles& files) {
  FontFaces faces;
  auto open = [&](const std::string& file, std::shared_ptr<FontFace>& into) -> Status {
    // An empty name is no error: the style's pointer stays null, and `FontSet::face` then picks
    // another face.
    if (file.empty()) return {};
    auto face = Face(file);
    if (!face) return Error{fmt::format("font set '{}': {}", name, face.message())};
    into = *face;
    return {};
  };
  // `FontSet` dereferences its regular face without a check, so no set may be made without one.
  if (files.regular.empty()) return Error{fmt::format("font set '{}': no regular face", name)};
  for (auto [file, into] :
       {std::pair{&files.regular, &faces.regular}, std::pair{&files.bold, &faces.bold},
        std::pair{&files.italic, &faces.italic}, std::pair{&files.bold_italic, &faces.bold_italic}}) {
    if (Status status = open(*file, *into); !status) return status.error();
  }
  for (const std::string& file : files.fallbacks) {
    std::shared_ptr<FontFace> fallback;
    if (Status status = open(file, fallback); !status) return status.error();
    faces.fallbacks.push_back(std::move(fallback));
  }
  auto set = std::make_shared<const FontSet>(name, std::move(faces));
  // Reached only when all faces have opened, so a failed call leaves an older set of this name in
  // place. Whoever holds a replaced set keeps it alive.
  sets_.insert_or_assign(std::move(name), set);
  return std::shared_ptr<const FontSet>(set);
}

Status FontLibrary::AddDefaultSets() {
  const std::vector<std::string> fallbacks{"MaterialIcons-Regular.ttf", "DroidSansFallbackFull.ttf"};
  const std::pair<std::string, FontFiles> sets[] = {
      {"Quicksand", {.regular = "Quicksand-Regular.ttf", .bold = "Quicksand-Bold.ttf", .fallbacks = fallbacks}},
      {"Quicksand Medium", {.regular = "Quicksand-Medium.ttf", .bold = "Quicksand-Bold.ttf", .fallbacks = fallbacks}},
      {"Material Icons",
       {.regular = "MaterialIcons-Regular.ttf", .fallbacks = {"Quicksand-Regular.ttf", "DroidSansFallbackFull.ttf"}}},
  };
  // Stops at the first failure; sets added before it stay registered.
  for (const auto& [name, files] : sets) {
    if (auto set = AddSet(name, files); !set) return set.error();
  }
  return {};
}

std::shared_ptr<const FontSet> FontLibrary::Find(std::string_view name) const {
  const auto found = sets_.find(name);
  return found == sets_.end() ? nullptr : found->second;
}

FontLibrary& SharedFontLibrary() {
  // Starts with the default search path and no sets, so `Find` returns null until sets have been
  // added.
  static FontLibrary library;
  return library;
}

}  // namespace engine
