/*
 * Turns a picture name, data name or flag into a path through PathDefine, converts the content to
 * or from bytes, and leaves most of the disk work to FileUtil, keeping no state of its own. Step
 * records get the most care: each is stored twice, reading falls back from the first file to the
 * copy, and a record that neither file yields can be moved aside so that its loss stays visible.
 * The loaders test for the file before reading it, so plain absence gives an empty result without
 * an error line. Container deletion is the one operation that leaves the calling thread.
 */
#include "data/files/file_helper.h"

#include <fmt/format.h>
#include <filesystem>
#include <system_error>

#include "data/files/file_util.h"
#include "data/files/serialize_util.h"
#include "data/paths/path_define.h"
#include "data/records/md5_config_save_data.h"
#include "data/records/picture_save_data.h"
#include "engine/io/file.h"
#include "engine/io/image.h"
#include "framework/threading/task_helper.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary {

// The stamps are set on the caller's own record before it is serialized, so they reach both files
// and remain on the object afterwards. Without an SDK manager the version is stored as an empty
// string.
std::optional<std::string> FileHelper::SavePicData(PictureSaveData& picSaveData) {
  engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance();
  picSaveData.appVersion = sdk ? sdk->GetAppVersion() : std::string();
  picSaveData.dataVersion = 0;
  const std::string path = PathDefine::GetPicSaveDataPath(picSaveData.picNameID);
  auto bytes = FD::SerializeUtil::ToBytes(picSaveData);
  // A failure here returns before the copy is touched, so whatever the copy held is still there to
  // read. The result of the copy's own write is not passed on: the answer depends on the first
  // file alone.
  if (path.empty() || !bytes || !FileUtil::WriteAllBytes(path, *bytes)) return std::nullopt;
  // The copy goes second: a write cut short leaves at least one of the two whole.
  FileUtil::WriteAllBytes(PathDefine::GetPicSaveDataCopyPath(picSaveData.picNameID), *bytes);
  return path;
}

namespace {

/// One stored copy of a step record: none when the file is missing, an error when it does not read.
engine::Result<std::optional<PictureSaveData>> ReadPicSaveFile(const std::string& path) {
  // Absence is a success that holds an empty optional, not an error, because the caller has to
  // tell a picture that was never saved from one whose record is damaged.
  if (path.empty() || !FileUtil::Exists(path)) return std::optional<PictureSaveData>{};
  auto bytes = FileUtil::ReadAllBytes(path);
  if (!bytes) return engine::Error{"cannot be read"};
  std::string error;
  std::optional<PictureSaveData> record = FD::SerializeUtil::ToObject<PictureSaveData>(*bytes, error);
  // These texts are fragments that the caller joins to the path, so they must read on from "the
  // step record P", as in "the step record P is empty".
  if (!record) return engine::Error{bytes->empty() ? "is empty" : "does not parse: " + error};
  return record;
}

}  // namespace

// There are three outcomes: a record, an empty success when neither file exists, and an error when
// at least one file exists but none gives a record. A missing first file with an unreadable copy
// is therefore an error, while two missing files are not.
engine::Result<std::optional<PictureSaveData>> FileHelper::ReadPicSaveData(std::string_view picNameID) {
  const std::string path = PathDefine::GetPicSaveDataPath(picNameID);
  const std::string copyPath = PathDefine::GetPicSaveDataCopyPath(picNameID);
  engine::Result<std::optional<PictureSaveData>> first = ReadPicSaveFile(path);
  if (first && *first) return first;
  engine::Result<std::optional<PictureSaveData>> copy = ReadPicSaveFile(copyPath);
  // A picture saved before records had copies has no copy; one that was never saved has neither.
  if (first && copy && !*copy) return first;
  // A first file that gave a record has already returned, so a success at this point can only mean
  // that the file is missing. The same holds for the copy's state further down.
  const std::string firstState = first ? "is missing" : first.message();
  if (copy && *copy) {
    engine::LogError("FileHelper: the step record {} {}; its second copy is read instead", path, firstState);
    return copy;
  }
  const std::string copyState = copy ? "is missing" : copy.message();
  return engine::Error{fmt::format("the step record {} {} and its second copy {}", path, firstState, copyState)};
}

// Folds the error into the empty result after logging it. A caller that must tell a damaged record
// from a new picture needs ReadPicSaveData, since both look alike here.
std::optional<PictureSaveData> FileHelper::LoadPicSaveData(std::string_view picNameID) {
  engine::Result<std::optional<PictureSaveData>> record = ReadPicSaveData(picNameID);
  if (!record) {
    engine::LogError("FileHelper: {}; the picture has no steps", record.message());
    return std::nullopt;
  }
  return std::move(*record);
}

void FileHelper::SetAsideDamagedPicSaveData(std::string_view picNameID) {
  const std::string path = PathDefine::GetPicSaveDataPath(picNameID);
  const std::string copyPath = PathDefine::GetPicSaveDataCopyPath(picNameID);
  const std::string damagedPath = PathDefine::GetPicSaveDataDamagedPath(picNameID);
  if (path.empty() || copyPath.empty() || damagedPath.empty()) return;
  // The first file is preferred when both exist. If only the copy is left, the rename itself takes
  // it away, which is why the last step deletes the copy only when the first file was kept.
  const std::string& kept = FileUtil::Exists(path) ? path : copyPath;
  std::error_code error;
  // The rename goes past FileUtil, so a digest remembered for this path stays in its table. A
  // later save of the same bytes still reaches the disk, because FileUtil skips a write only while
  // the target exists.
  std::filesystem::rename(kept, damagedPath, error);
  if (error) {
    engine::LogError("FileHelper: the damaged step record {} cannot be set aside: {}", kept, error.message());
    // Leaving here keeps the copy in place, so a failed rename removes nothing.
    return;
  }
  if (kept == path) FileUtil::Delete(copyPath);
}

// The set-aside file is itself the flag. Saving a new record does not touch it, so the answer
// stays true until DeletePicSaveDataAndTex removes the file.
bool FileHelper::HasLostPicSteps(std::string_view picNameID) {
  const std::string damagedPath = PathDefine::GetPicSaveDataDamagedPath(picNameID);
  return !damagedPath.empty() && FileUtil::Exists(damagedPath);
}

void FileHelper::DeletePicSaveDataAndTex(std::string_view picNameID) {
  if (picNameID.empty()) return;
  // The damaged file belongs in this list: if it stayed behind, HasLostPicSteps would still report
  // a loss for a picture begun afresh under the same name.
  const std::string paths[] = {
      PathDefine::GetPicSaveDataPath(picNameID),
      PathDefine::GetPicSaveDataCopyPath(picNameID),
      PathDefine::GetPicSaveDataDamagedPath(picNameID),
      PathDefine::GetPicTexturePath(picNameID, PicTextureType::Paint_Low, PicAspectType::Normal),
      PathDefine::GetPicTexturePath(picNameID, PicTextureType::Paint_Low, PicAspectType::Wallpaper),
      PathDefine::GetPicTexturePath(picNameID, PicTextureType::Paint_High, PicAspectType::Normal),
      PathDefine::GetPicTexturePath(picNameID, PicTextureType::Paint_High, PicAspectType::Wallpaper),
  };
  for (const std::string& path : paths) {
    if (FileUtil::Exists(path)) FileUtil::Delete(path);
  }
}

std::optional<std::string> FileHelper::SavePaintedTexture(std::string_view picNameID, PicTextureType tType,
                                                          PicAspectType aType, const engine::Image& paintedTex) {
  // Other texture types are refused before a path is built, so a painted image cannot land on the
  // file of another kind.
  if (tType != PicTextureType::Paint_High && tType != PicTextureType::Paint_Low) return std::nullopt;
  if (picNameID.empty() || paintedTex.empty()) return std::nullopt;
  const std::string path = PathDefine::GetPicTexturePath(picNameID, tType, aType);
  auto png = engine::EncodePng(paintedTex, engine::PngCompression::Fast);
  if (path.empty() || !png || !FileUtil::WriteAllBytes(path, *png)) return std::nullopt;
  return path;
}

engine::Result<std::string> FileHelper::SaveRoomAnalysisData(std::string_view picNameID,
                                                             std::span<const uint8_t> bytes) {
  const std::string path = PathDefine::GetRoomAnalysisDataPath(picNameID);
  if (path.empty()) return engine::Error{"no region-analysis path for '" + std::string(picNameID) + "'"};
  // This calls the atomic writer directly instead of FileUtil, so equal bytes are written again,
  // no digest is recorded, and the error goes back to the caller rather than to the log here.
  if (engine::Status written = engine::WriteFileAtomic(path, bytes); !written) return written.error();
  return path;
}

std::optional<std::vector<uint8_t>> FileHelper::LoadRoomAnalysisData(std::string_view picNameID) {
  const std::string path = PathDefine::GetRoomAnalysisDataPath(picNameID);
  if (!FileUtil::Exists(path)) return std::nullopt;
  return FileUtil::ReadAllBytes(path);
}

bool FileHelper::IsImageDataFileExist(std::string_view picNameID) {
  return !picNameID.empty() && FileUtil::Exists(PathDefine::GetDownloadedImageDataPath(picNameID));
}

// With an empty list the callback runs on the calling thread, before this method returns.
// Otherwise it is queued only after the last deletion was tried, and it does not learn whether any
// of them failed.
void FileHelper::DeleteNpicFileAsync(const std::vector<std::string>& list, std::function<void()> onFinish) {
  if (list.empty()) {
    if (onFinish) onFinish();
    return;
  }
  std::vector<std::string> paths;
  paths.reserve(list.size());
  // Paths are worked out on the calling thread, so the pool thread owns plain strings and needs
  // nothing from the caller's list.
  for (const std::string& name : list) paths.push_back(PathDefine::GetDownloadedImageDataPath(name));
  // The lambda is mutable because it moves the callback out of its own capture into the main-queue
  // task; a const capture would be copied instead.
  Game::TaskHelper::DispatchThread([paths = std::move(paths), onFinish = std::move(onFinish)]() mutable {
    for (const std::string& path : paths) FileUtil::Delete(path);
    Game::TaskHelper::DispatchMainQueue([onFinish = std::move(onFinish)] {
      if (onFinish) onFinish();
    });
  });
}

void FileHelper::CheckVideoCacheFileAndDeleteSomeIfNeed() {
  const std::string folder = PathDefine::VideoCacheFolderPath();
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return;
  std::vector<std::string> files;
  // The error overload gives an end iterator when the folder cannot be opened, so the loop is
  // skipped and nothing is deleted.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error)) files.push_back(entry.path().string());
  }
  // Five files are left alone, six become three and ten become seven. The check also keeps the
  // indexes below in range, so the drop count must not exceed the limit. Listing order is up to
  // the file system and says nothing about age.
  if (files.size() < kVideoCacheMostFiles) return;
  for (size_t i = 0; i < kVideoCacheFilesDropped; ++i) FileUtil::Delete(files[i]);
}

void FileHelper::SaveDynamicConfigData(std::string_view dataName, std::span<const uint8_t> configDataBytes) {
  // Empty content is ignored, so it cannot replace a blob stored earlier.
  if (dataName.empty() || configDataBytes.empty()) return;
  const std::string path = PathDefine::GetDynamicConfigDataPath(dataName);
  if (!path.empty()) FileUtil::WriteAllBytes(path, configDataBytes);
}

std::optional<std::vector<uint8_t>> FileHelper::LoadDynamicConfigData(std::string_view dataName) {
  const std::string path = PathDefine::GetDynamicConfigDataPath(dataName);
  if (!FileUtil::Exists(path)) return std::nullopt;
  return FileUtil::ReadAllBytes(path);
}

void FileHelper::SaveMD5Info(const FD::MD5ConfigSaveData& info, bool isLocal) {
  const std::string json = Game::JsonHelper::ToJson(info);
  // An empty serialization leaves the stored table as it was.
  if (json.empty()) return;
  FileUtil::WriteAllText(PathDefine::GetConfigMD5DataPath(isLocal), FD::SerializeUtil::EncodeToBase64String(json));
}

std::optional<FD::MD5ConfigSaveData> FileHelper::LoadMD5Info(bool isLocal) {
  const std::string path = PathDefine::GetConfigMD5DataPath(isLocal);
  if (!FileUtil::Exists(path)) return std::nullopt;
  auto bytes = FileUtil::ReadAllBytes(path);
  if (!bytes) return std::nullopt;
  auto info = FD::SerializeUtil::ToObjectFromEncode<FD::MD5ConfigSaveData>(*bytes);
  // The lookups are rebuilt on each table that parses, before a caller can query it.
  if (info) info->RebuildLookups();
  return info;
}

// The text is stored as Base64, so it has to be read back through LoadConfigDataStr, which decodes
// it. Empty text leaves the earlier file in place.
void FileHelper::SaveConfigDataStr(std::string_view text) {
  if (text.empty()) return;
  FileUtil::WriteAllText(PathDefine::TotalConfigDataPath_InSandbox(), FD::SerializeUtil::EncodeToBase64String(text));
}

std::optional<std::string> FileHelper::LoadConfigDataStr() {
  const std::string path = PathDefine::TotalConfigDataPath_InSandbox();
  if (!FileUtil::Exists(path)) return std::nullopt;
  auto text = FileUtil::ReadAllText(path);
  if (!text) return std::nullopt;
  auto decoded = FD::SerializeUtil::DecodeFromBase64String(*text);
  if (!decoded) return std::nullopt;
  return std::move(*decoded);
}

// Unlike the text form, these bytes are stored unencoded at a path of their own, and an empty span
// is not refused: it writes an empty file.
void FileHelper::SaveConfigDataRaw_BackgroundLoad(std::span<const uint8_t> bytes) {
  FileUtil::WriteAllBytes(PathDefine::TotalConfigDataPath_BackgroundLoad_InSandbox(), bytes);
}

std::optional<std::vector<uint8_t>> FileHelper::LoadConfigDataRaw_BackgroundLoad() {
  const std::string path = PathDefine::TotalConfigDataPath_BackgroundLoad_InSandbox();
  if (!FileUtil::Exists(path)) return std::nullopt;
  return FileUtil::ReadAllBytes(path);
}

void FileHelper::DeleteConfigDataRaw_BackgroundLoad() {
  const std::string path = PathDefine::TotalConfigDataPath_BackgroundLoad_InSandbox();
  if (FileUtil::Exists(path)) FileUtil::Delete(path);
}

}  // namespace Tessary
