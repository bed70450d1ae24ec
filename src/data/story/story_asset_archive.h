#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/json/json_record.h"

namespace Tessary {

/// One image of a story: its file name without extension, "png" or "jpg", and its bytes.
struct StoryAsset {
  std::string name;
  std::string extension;
  std::vector<uint8_t> bytes;
};

/// The images of one story, in file order.
struct StoryAssetArchive {
  std::vector<StoryAsset> assets;
};

struct PerAssetInfo {
  std::string name;
  std::string extension;
  int startIndex = 0;
  int length = 0;
  std::string GetDescription() const;
  VEYRIN_JSON_FIELDS(PerAssetInfo, name, extension, startIndex, length)
};

struct AssetMetaInfo {
  std::vector<PerAssetInfo> perAssetInfos;
  VEYRIN_JSON_FIELDS(AssetMetaInfo, perAssetInfos)
};

/// The ".s2" file: flags, key, version, the gzipped JSON index and the data block, little-endian. When scrambled,
/// every byte after the key is combined with the key, the low byte of the data length.
class StoryAssetParser {
 public:
  static constexpr uint8_t kFlag_Encode = 1;
  static constexpr int kVersion_Compatibility = 1;
  static constexpr int kIndexGzipLevel = 3;

  static std::vector<uint8_t> ToStoryAssetBytes(const StoryAssetArchive& archive) { return Write(archive, false); }
  static std::vector<uint8_t> ToStoryAssetBytesAndEncode(const StoryAssetArchive& archive) {
    return Write(archive, true);
  }
  /// None for empty bytes, a newer version, or bytes that do not read (logged).
  static std::optional<StoryAssetArchive> ToStoryAsset(std::span<const uint8_t> bytes);

 private:
  static std::vector<uint8_t> Write(const StoryAssetArchive& archive, bool scramble);
};

/// Builds archives from folders of story images.
class StoryAssetHelper {
 public:
  /// Every ".png" and ".jpg" file (lower case) of the folder tree into a plain archive at `savePath`.
  static bool SaveStoryAssetArchive(const std::string& srcFolderPath, const std::string& savePath);
  /// The folder, then each sub-folder's tree in listing order.
  static void GetAllDirectory(const std::filesystem::path& rootDir, std::vector<std::filesystem::path>& result);
};

}  // namespace Tessary
