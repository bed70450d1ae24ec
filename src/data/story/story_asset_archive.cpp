#include "data/story/story_asset_archive.h"

#include <fmt/format.h>

#include <stdexcept>
#include <system_error>

#include "data/files/file_util.h"
#include "engine/core/log.h"
#include "engine/io/file.h"
#include "framework/compression/zip_helper.h"
#include "framework/json/json_helper.h"

namespace Tessary {
namespace {

void PutInt(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

/// Reads fields in order, un-scrambling each as it goes; a read past the end throws.
class Reader {
 public:
  Reader(std::span<const uint8_t> bytes, uint8_t key) : bytes_(bytes), key_(key) {}
  std::vector<uint8_t> Take(size_t count) {
    if (count > bytes_.size() - at_) throw std::out_of_range("the file ends early");
    std::vector<uint8_t> taken(bytes_.begin() + static_cast<std::ptrdiff_t>(at_),
                               bytes_.begin() + static_cast<std::ptrdiff_t>(at_ + count));
    for (uint8_t& byte : taken) byte ^= key_;
    at_ += count;
    return taken;
  }
  int32_t Int(int size) {
    const std::vector<uint8_t> raw = Take(static_cast<size_t>(size));
    uint32_t value = 0;
    for (int i = 0; i < size; ++i) value |= static_cast<uint32_t>(raw[static_cast<size_t>(i)]) << (8 * i);
    return size == 2 ? static_cast<int16_t>(value) : static_cast<int32_t>(value);
  }

 private:
  std::span<const uint8_t> bytes_;
  uint8_t key_;
  size_t at_ = 2;
};

}  // namespace

std::string PerAssetInfo::GetDescription() const {
  return fmt::format("[PerAssetInfo: name = {}, extension = {}, startIndex = {}, length = {}]", name, extension,
                     startIndex, length);
}

std::vector<uint8_t> StoryAssetParser::Write(const StoryAssetArchive& archive, bool scramble) {
  AssetMetaInfo meta;
  std::vector<uint8_t> data;
  for (const StoryAsset& asset : archive.assets) {
    meta.perAssetInfos.push_back(
        {asset.name, asset.extension, static_cast<int>(data.size()), static_cast<int>(asset.bytes.size())});
    data.insert(data.end(), asset.bytes.begin(), asset.bytes.end());
  }
  const std::string json = Game::JsonHelper::ToJson(meta);
  const std::vector<uint8_t> index = Game::ZipHelper::GZipCompress(
      std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()), kIndexGzipLevel);
  const uint8_t key = scramble ? static_cast<uint8_t>(data.size() & 0xFF) : 0;
  std::vector<uint8_t> out{static_cast<uint8_t>(scramble ? kFlag_Encode : 0), key};
  PutInt(out, kVersion_Compatibility, 2);
  PutInt(out, static_cast<uint32_t>(index.size()), 4);
  out.insert(out.end(), index.begin(), index.end());
  PutInt(out, static_cast<uint32_t>(data.size()), 4);
  out.insert(out.end(), data.begin(), data.end());
  if (scramble) {
    for (size_t i = 2; i < out.size(); ++i) out[i] ^= key;
  }
  return out;
}

std::optional<StoryAssetArchive> StoryAssetParser::ToStoryAsset(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return std::nullopt;
  try {
    if (bytes.size() < 2) throw std::out_of_range("the file ends early");
    const bool scrambled = (bytes[0] & kFlag_Encode) != 0;
    Reader reader(bytes, scrambled ? bytes[1] : 0);
    if (reader.Int(2) > kVersion_Compatibility) return std::nullopt;
    const int32_t indexLength = reader.Int(4);
    if (indexLength < 0) throw std::out_of_range("a negative index length");
    const std::vector<uint8_t> packed = reader.Take(static_cast<size_t>(indexLength));
    const int32_t dataLength = reader.Int(4);
    if (dataLength < 0) throw std::out_of_range("a negative data length");
    const std::vector<uint8_t> data = reader.Take(static_cast<size_t>(dataLength));
    std::optional<std::string> error;
    auto index = Game::ZipHelper::GZipDecompress(packed, error);
    if (!index) throw std::runtime_error(error.value_or("the index does not unpack"));
    auto meta = Game::JsonHelper::ToObject<AssetMetaInfo>(
        std::string_view(reinterpret_cast<const char*>(index->data()), index->size()));
    if (!meta) throw std::runtime_error(meta.message());
    if (!*meta) return std::nullopt;
    StoryAssetArchive archive;
    for (const PerAssetInfo& info : (*meta)->perAssetInfos) {
      const int64_t start = info.startIndex;
      const int64_t end = start + info.length - 1;
      if (info.length < 1 || start < 0 || start >= dataLength || end >= dataLength) {
        engine::LogError(
            "StoryAssetParser : ToStoryAsset(): perAssetInfo error! perAssetInfo = {}, dataBytesLength = {}",
            info.GetDescription(), dataLength);
        continue;
      }
      archive.assets.push_back(
          {info.name, info.extension, std::vector<uint8_t>(data.begin() + start, data.begin() + end + 1)});
    }
    return archive;
  } catch (const std::exception& failure) {
    engine::LogError("StoryAssetParser : ToStoryAsset(): failed! msg = {}", failure.what());
    return std::nullopt;
  }
}

void StoryAssetHelper::GetAllDirectory(const std::filesystem::path& rootDir,
                                       std::vector<std::filesystem::path>& result) {
  result.push_back(rootDir);
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(rootDir, error)) {
    if (entry.is_directory(error)) GetAllDirectory(entry.path(), result);
  }
}

bool StoryAssetHelper::SaveStoryAssetArchive(const std::string& srcFolderPath, const std::string& savePath) {
  std::error_code error;
  if (srcFolderPath.empty() || savePath.empty() || !std::filesystem::is_directory(srcFolderPath, error)) return false;
  std::vector<std::filesystem::path> folders;
  GetAllDirectory(srcFolderPath, folders);
  StoryAssetArchive archive;
  for (const auto& folder : folders) {
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
      const std::string extension = entry.path().extension().string();
      if (!entry.is_regular_file(error) || (extension != ".png" && extension != ".jpg")) continue;
      auto bytes = engine::ReadFile(entry.path());
      if (!bytes) {
        engine::LogError("StoryAssetHelper: {}", bytes.message());
        return false;
      }
      archive.assets.push_back({entry.path().stem().string(), extension.substr(1), std::move(*bytes)});
    }
  }
  if (archive.assets.empty()) return false;
  return FileUtil::WriteAllBytes(savePath, StoryAssetParser::ToStoryAssetBytes(archive), false);
}

}  // namespace Tessary
