/*
 * Builds the platform's folder for shipped files and derives names from paths by plain string
 * work. The bundle folder, the manifest's name and the file addresses rest on the platform switch;
 * store names come from cutting a path at its slashes and putting each piece through the
 * snake-case rules. Nothing here keeps state or checks that a path exists.
 */
#include "framework/resources/resource_define.h"

#include <cctype>

#include "engine/core/device.h"
#include "engine/io/file_request.h"
#include "engine/io/resources.h"

namespace Game {
namespace {

// The cast matters: the character functions are undefined for a negative char, which a non-ASCII
// byte can be.
bool IsUpper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }
bool IsLowerOrDigit(char c) {
  return std::islower(static_cast<unsigned char>(c)) != 0 || std::isdigit(static_cast<unsigned char>(c)) != 0;
}

/// One folder or file name in snake case: a capital that starts a word after a lower-case letter or a digit, or
/// that ends a run of capitals ("UIRoot" is "ui_root"), begins a new word; blanks and dashes part words too.
std::string SnakeName(std::string_view name) {
  std::string out;
  auto separate = [&out] {
    // No separator goes at the start or after another one, so "_New - Panel" becomes "new_panel".
    if (!out.empty() && out.back() != '_') out.push_back('_');
  };
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (c == ' ' || c == '-' || c == '_') {
      separate();
      continue;
    }
    if (IsUpper(c) && i > 0) {
      const char before = name[i - 1];
      const bool after_word = IsLowerOrDigit(before);
      const bool ends_capitals =
          IsUpper(before) && i + 1 < name.size() && std::islower(static_cast<unsigned char>(name[i + 1])) != 0;
      if (after_word || ends_capitals) separate();
    }
    out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  while (!out.empty() && out.back() == '_') out.pop_back();
  return out;
}

std::string DataPath() { return engine::Resources::Root().string(); }

}  // namespace

std::string ResourceDefine::StreamingAssetsPath() {
  switch (engine::Device::Platform()) {
    case engine::RuntimePlatform::IPhonePlayer:
      return DataPath() + "/Raw/";
    case engine::RuntimePlatform::Android:
      // The files lie inside the app's archive here; "!/" parts the archive's path from the entry
      // within it.
      return DataPath() + "!/assets/";
    case engine::RuntimePlatform::Other:
      break;
  }
  return engine::FileRequest::PackedFolder().string() + "/";
}

std::string ResourceDefine::ManifestBundleName() {
  std::string path = AssetBundleDataPath();
  while (!path.empty() && path.back() == '/') path.pop_back();
  // The trailing slash had to go first, or the last name would come out empty.
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ResourceDefine::MakeStreamingAssetsPathForWWW(std::string_view path) {
  const char* scheme = engine::Device::Platform() == engine::RuntimePlatform::Android ? "jar:file://" : "file://";
  return scheme + std::string(path);
}

bool ResourceDefine::HasExtension(std::string_view path) {
  const size_t slash = path.rfind('/');
  const size_t dot = path.rfind('.');
  // A dot in a folder name does not count: in "a.b/c" the dot at 1 comes before the slash at 3.
  return dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
}

std::string ResourceDefine::RemoveExtensionText(std::string_view path) {
  std::string result(path);
  if (!HasExtension(path)) return result;
  const std::string extension(path.substr(path.rfind('.')));
  for (size_t at = result.find(extension); at != std::string::npos; at = result.find(extension, at)) {
    result.erase(at, extension.size());
  }
  return result;
}

std::string ResourceDefine::StorePath(std::string_view path) {
  std::string out;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string_view part = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
    // Slashes are copied as they stand, so leading, doubled and trailing ones survive.
    out += SnakeName(part);
    if (slash == std::string_view::npos) break;
    out.push_back('/');
    start = slash + 1;
  }
  return out;
}

}  // namespace Game
