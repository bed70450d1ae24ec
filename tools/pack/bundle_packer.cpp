/*
 * Packs a folder into one bundle file. Paths are gathered and sorted first, then each file's bytes
 * go to a single BundleWriter, with drawings turned into PNG on the way. The bundle's internal
 * name also supplies the scrambling key, so it is settled before the writer is made. The first
 * failure ends the run before the output is touched.
 */
#include "tools/pack/bundle_packer.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include <fmt/format.h>

#include "engine/io/bundle_writer.h"
#include "engine/io/file.h"
#include "engine/io/image.h"
#include "picture/bundle/assetbundle_data_parser.h"
#include "tools/pack/svg_render.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

/// A key that depends only on the name, so that the same bundle always comes out the same; never 0, which would
/// leave the bytes as they are.
uint8_t KeyOf(const std::string& name) {
  // Unsigned arithmetic wraps on long names, which is well defined. The result is 1 to 255: "ab"
  // gives 97 * 31 + 98 = 3105, 3105 % 255 = 45, so the key is 46.
  unsigned sum = 0;
  for (unsigned char c : name) sum = sum * 31 + c;
  return static_cast<uint8_t>(sum % 255 + 1);
}

engine::Result<std::vector<uint8_t>> EntryBytes(const fs::path& file) {
  // The comparison is case-sensitive, so a file ending in ".SVG" is packed as it is.
  if (file.extension() != ".svg") return engine::ReadFile(file);
  engine::Result<SvgDocument> svg = SvgDocument::Load(file.string());
  if (!svg) return svg.error();
  engine::Result<engine::Image> image =
      svg->Render(static_cast<int>(svg->width()), static_cast<int>(svg->height()), "", false);
  if (!image) return image.error();
  return engine::EncodePng(*image);
}

}  // namespace

engine::Status PackBundle(const BundleOptions& options) {
  std::error_code error;
  if (!fs::is_directory(options.folder, error)) {
    return engine::Error{fmt::format("{}: not a folder", options.folder)};
  }
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(options.folder, error)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // Directory iteration has no fixed order; sorting is what makes the output repeatable.
  std::sort(files.begin(), files.end());
  if (files.empty()) return engine::Error{fmt::format("{}: nothing to pack", options.folder)};

  const std::string name = options.name.empty() ? fs::path(options.out).filename().string() : options.name;
  engine::BundleWriter writer(name);
  for (const fs::path& file : files) {
    std::string entry = fs::relative(file, options.folder).generic_string();
    // Drops the four characters of ".svg": "art/cat.svg" becomes "art/cat.png".
    if (file.extension() == ".svg") entry = entry.substr(0, entry.size() - 4) + ".png";
    engine::Result<std::vector<uint8_t>> bytes = EntryBytes(file);
    if (!bytes) return engine::Error{fmt::format("{}: {}", file.string(), bytes.message())};
    if (engine::Status added = writer.Add(entry, *bytes); !added) return added;
  }
  engine::Result<std::vector<uint8_t>> bundle = writer.Finish();
  if (!bundle) return bundle.error();
  std::vector<uint8_t> bytes = std::move(*bundle);
  if (options.scramble) bytes = Tessary::AssetbundleDataParser::EncodeBundleBytes(bytes, KeyOf(name));
  // The error is left unread because a bare file name has an empty parent; the status returned is
  // that of the write.
  fs::create_directories(fs::path(options.out).parent_path(), error);
  return engine::WriteFileAtomic(options.out, bytes);
}

}  // namespace pack
