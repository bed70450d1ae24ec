#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace engine {

/// One asset of a package: found by `name`, stored as the entry `path` of a bundle file, and marked with tags.
struct PackageAsset {
  std::string name;
  std::string path;
  std::vector<std::string> tags;
};

/// One file of a package as the CDN serves it: a bundle, checked by size and MD5 after download.
struct PackageFile {
  std::string file;
  uint64_t size = 0;
  std::string md5;  ///< 32 lower-case hexadecimal digits.
  std::vector<PackageAsset> assets;
};

/// What one version of a package holds, as JSON:
///
///   {"package": "easter", "version": "3", "files": [{"file": "easter_ui.bundle", "size": 1234, "md5": "...",
///     "assets": [{"name": "Panel_Egg", "path": "Panel_Egg.xml", "tags": ["ui"]}]}]}
///
/// Every file name must stay inside the package's cache folder: a relative path without "..", "." or empty
/// segments, backslashes or NUL. A manifest that breaks this is refused whole.
struct PackageManifest {
  std::string package;
  std::string version;
  std::vector<PackageFile> files;

  const PackageFile* FileOfAsset(std::string_view name, const PackageAsset** asset = nullptr) const;
};

Result<PackageManifest> ParsePackageManifest(std::string_view text, const std::string& what);
std::string PackageManifestText(const PackageManifest& manifest);

/// The MD5 of some bytes, as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::span<const uint8_t> bytes);

}  // namespace engine
