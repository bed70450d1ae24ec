#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/picture_types.h"
#include "engine/core/result.h"

namespace engine {
struct Image;
}

namespace Tessary {

struct PictureSaveData;
namespace FD {
class MD5ConfigSaveData;
}

/// The app's small data files by kind: step records, painted textures, region analyses, downloaded picture
/// containers, dynamic configuration blobs and the video cache. A missing or refused picture name gives the empty
/// result.
class FileHelper {
 public:
  static constexpr size_t kVideoCacheMostFiles = 6;
  static constexpr size_t kVideoCacheFilesDropped = 3;

  /// Stamps the app version and data version 0, writes the record and then its second copy, each replacing its file
  /// in one step, and answers the record's path; none when the record was not written.
  static std::optional<std::string> SavePicData(PictureSaveData& picSaveData);
  /// The picture's step record: none when it has none. A damaged file is logged and the second copy is read in its
  /// place; when the picture has a record but neither copy reads, the error says what was damaged.
  static engine::Result<std::optional<PictureSaveData>> ReadPicSaveData(std::string_view picNameID);
  /// The step record as `ReadPicSaveData` reads it, none also when it is damaged beyond reading.
  static std::optional<PictureSaveData> LoadPicSaveData(std::string_view picNameID);
  /// Keeps a step record that neither copy of reads as ".pg.bad" and removes its copy, so that its steps are known to
  /// be lost however often the picture is saved after; each of its bytes is kept for a look.
  static void SetAsideDamagedPicSaveData(std::string_view picNameID);
  /// The picture's steps were lost to damage: the record it has now began after that.
  static bool HasLostPicSteps(std::string_view picNameID);
  /// The step record with its copy, a damaged one set aside, and the four painted textures of the picture, each only
  /// when it exists.
  static void DeletePicSaveDataAndTex(std::string_view picNameID);
  /// Painted textures only (Paint_High, Paint_Low): the pixels as PNG at the texture path; none when anything
  /// fails.
  static std::optional<std::string> SavePaintedTexture(std::string_view picNameID, PicTextureType tType,
                                                       PicAspectType aType, const engine::Image& paintedTex);
  /// Writes the bytes as they are, without digest check; a failure is the caller's.
  static engine::Result<std::string> SaveRoomAnalysisData(std::string_view picNameID, std::span<const uint8_t> bytes);
  static std::optional<std::vector<uint8_t>> LoadRoomAnalysisData(std::string_view picNameID);
  static bool IsImageDataFileExist(std::string_view picNameID);
  /// Deletes the pictures' containers on a pool thread, then runs `onFinish` on the main thread; an empty list
  /// runs it at once.
  static void DeleteNpicFileAsync(const std::vector<std::string>& list, std::function<void()> onFinish);
  /// With 6 or more exported videos, deletes the first 3 that the folder lists.
  static void CheckVideoCacheFileAndDeleteSomeIfNeed();
  static void SaveDynamicConfigData(std::string_view dataName, std::span<const uint8_t> configDataBytes);
  static std::optional<std::vector<uint8_t>> LoadDynamicConfigData(std::string_view dataName);
  /// The content catalogue's table of file versions as Base64 of its JSON: the local table, or the backup of the
  /// server's (`isLocal` false), each in a file of its own. None when the file is missing or does not read back.
  /// No check-version record is kept beside it: no service defines one, so its path stays unused.
  static void SaveMD5Info(const FD::MD5ConfigSaveData& info, bool isLocal);
  static std::optional<FD::MD5ConfigSaveData> LoadMD5Info(bool isLocal);
  static void SaveConfigDataStr(std::string_view text);
  static std::optional<std::string> LoadConfigDataStr();
  static void SaveConfigDataRaw_BackgroundLoad(std::span<const uint8_t> bytes);
  static std::optional<std::vector<uint8_t>> LoadConfigDataRaw_BackgroundLoad();
  static void DeleteConfigDataRaw_BackgroundLoad();

  FileHelper() = delete;
};

}  // namespace Tessary
