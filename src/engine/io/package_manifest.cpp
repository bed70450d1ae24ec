/*
 * Turns package manifests from JSON text into structures and back, and computes the MD5 digits
 * they carry. Parsing stops at the first broken rule and returns an error naming the manifest, so
 * a caller never gets part of one. Optional parts, the assets and tags, are read leniently
 * instead.
 */
#include "engine/io/package_manifest.h"

#include <cstdio>
#include <set>

#include <openssl/evp.h>
#include <nlohmann/json.hpp>

#include "engine/io/resources.h"

namespace engine {
namespace {

bool IsMd5Hex(const std::string& text) {
  // Upper-case digits are refused: the accepted form is the one `Md5Hex` writes.
  return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// A missing key, a value that is not a string and an `object` that is no JSON object all read as
// empty text, which lets callers make one check.
std::string Text(const nlohmann::json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

// The first match in file order wins. `asset` is written only on success, and both pointers lead
// into this manifest's vectors, so they last only while those stay unchanged.
const PackageFile* PackageManifest::FileOfAsset(std::string_view name, const PackageAsset** asset) const {
  for (const PackageFile& file : files) {
    for (const PackageAsset& candidate : file.assets) {
      if (candidate.name != name) continue;
      if (asset) *asset = &candidate;
      return &file;
    }
  }
  return nullptr;
}

Result<PackageManifest> ParsePackageManifest(std::string_view text, const std::string& what) {
  auto fail = [&what](const std::string& why) { return Error{"manifest '" + what + "': " + why}; };
  // With exceptions turned off, malformed text gives a discarded value, caught on the next line.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return fail("not a JSON object");
  PackageManifest manifest;
  manifest.package = Text(json, "package");
  manifest.version = Text(json, "version");
  const auto files = json.find("files");
  if (manifest.package.empty() || manifest.version.empty() || files == json.end() || !files->is_array()) {
    return fail("needs package, version and files");
  }
  std::set<std::string> names;
  for (const nlohmann::json& entry : *files) {
    if (!entry.is_object()) return fail("a file is not an object");
    PackageFile file;
    file.file = Text(entry, "file");
    file.md5 = Text(entry, "md5");
    if (!detail::IsSafeRelativePath(file.file)) return fail("file name '" + file.file + "' leaves the package");
    if (!names.insert(file.file).second) return fail("file '" + file.file + "' appears twice");
    if (!IsMd5Hex(file.md5)) return fail("file '" + file.file + "' has no MD5");
    const auto size = entry.find("size");
    // Accepts 1234 but neither -1 nor 12.5 nor "1234".
    if (size == entry.end() || !size->is_number_unsigned()) return fail("file '" + file.file + "' has no size");
    file.size = size->get<uint64_t>();
    // No list, or something other than an array, means a file without assets, not an error.
    if (const auto assets = entry.find("assets"); assets != entry.end() && assets->is_array()) {
      for (const nlohmann::json& item : *assets) {
        PackageAsset asset{Text(item, "name"), Text(item, "path"), {}};
        if (asset.name.empty() || asset.path.empty())
          return fail("an asset of '" + file.file + "' needs a name and a path");
        if (const auto tags = item.find("tags"); tags != item.end() && tags->is_array()) {
          for (const nlohmann::json& tag : *tags) {
            if (tag.is_string()) asset.tags.push_back(tag.get<std::string>());
          }
        }
        file.assets.push_back(std::move(asset));
      }
    }
    manifest.files.push_back(std::move(file));
  }
  return manifest;
}

std::string PackageManifestText(const PackageManifest& manifest) {
  // The ordered kind keeps keys as inserted; the plain one would sort them by name.
  nlohmann::ordered_json json;
  json["package"] = manifest.package;
  json["version"] = manifest.version;
  json["files"] = nlohmann::ordered_json::array();
  for (const PackageFile& file : manifest.files) {
    nlohmann::ordered_json entry{{"file", file.file}, {"size", file.size}, {"md5", file.md5}};
    entry["assets"] = nlohmann::ordered_json::array();
    for (const PackageAsset& asset : file.assets) {
      entry["assets"].push_back({{"name", asset.name}, {"path", asset.path}, {"tags", asset.tags}});
    }
    json["files"].push_back(std::move(entry));
  }
  return json.dump(1) + "\n";
}

std::string Md5Hex(std::span<const uint8_t> bytes) {
  // Room for the longest digest; MD5 fills 16 bytes, which become 32 digits.
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr);
  std::string hex;
  // Two digits and the closing NUL. The padding matters: byte 10 must give "0a", not "a".
  char two[3];
  for (unsigned int i = 0; i < size; ++i) {
    std::snprintf(two, sizeof two, "%02x", digest[i]);
    hex += two;
  }
  return hex;
}

}  // namespace engine
