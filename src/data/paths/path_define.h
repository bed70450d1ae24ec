#pragma once

#include <string>
#include <string_view>

#include "data/records/picture_types.h"

namespace Tessary {

/// The one catalogue of where the app keeps its data: every folder under the data root and every file name built
/// from a picture's name id, a record name or a type. Folder paths end in "/". Nothing here touches a file (except
/// the staging folder of story archives when asked to create it), and the root is read afresh on every call.
///
/// Names that come from a server (picture name ids, UI image ids, data, story and bundle names, the file part of an
/// icon URL) pass one check: a name that is empty, "." or "..", or holds "/", "\" or NUL gives the empty path, on
/// which every file operation fails as for a missing file.
class PathDefine {
 public:
  /// The engine's persistent data folder: the setting "data.dir", or a folder of this run under the system's
  /// temporary folder when it is empty, so that nothing is kept.
  static std::string persistentDataPath();
  /// The data root: the persistent data folder (with "/__DebugPic" while the picture-debug switch is on).
  static std::string RootPath();

  /// Whether a name from outside may become one file name inside a folder.
  static bool IsSafeFileName(std::string_view name);
  /// `folder` + `name` + `suffix`, or the empty path when the name fails the check (logged once per call).
  static std::string JoinName(const std::string& folder, std::string_view name, std::string_view suffix = {});

  // Folders, in the order in which the data manager creates them.
  static std::string NetConfigDataFolderPath();
  static std::string PicNetConfigDataFolderPath();
  static std::string NetImageIconFolderPath();
  static std::string PicRawDataFolderPath();
  static std::string AssetbundleFolderPath();
  static std::string APFrameAnimAssetbundleFolderPath();
  static std::string PicTexFolderPath();
  static std::string PicTexBackupFolderPath();
  static std::string PicSaveFolderPath();
  static std::string PlayerSaveFolderPath();
  static std::string RoomAnalysisFolderPath();
  static std::string TempDataFolderPath();
  static std::string TexCreateTempFileFolderPath();
  static std::string VideoRecordFrameCacheFolderPath();
  static std::string VideoCacheFolderPath();
  static std::string VideoFrameEndingFolderPath();
  static std::string StoryAssetArchiveFolderPath();
  static std::string StoryAssetFolderPath();
  static std::string StoryCoverImageFolderPath();
  static std::string GzoFolderPath();
  static std::string LoginInfoFolderPath();
  static std::string FackbookFolderPath();
  static std::string DebugSaveFileFolderPath();
  static std::string DebugUploadFileFolderPath();
  /// The signed-in account's portrait: always directly under the persistent data folder.
  static std::string NetImageIcon_Thirdpart_FolderPath();
  static std::string ADAppIconFoldPath();
  static std::string ActivityAssetbundleFolderPath();
  static std::string EasterEggTexFolderPath();
  /// A second name for the player-save folder.
  static std::string PlayerOtherConfigFolderPath() { return PlayerSaveFolderPath(); }
  /// In the catalogue, never created, nothing stored.
  static std::string SpeGlFloderPath();

  // Files of the server content.
  static std::string GetNetConfigPath(std::string_view name);
  static std::string TotalConfigDataPath_InSandbox();
  static std::string TotalConfigDataPath_BackgroundLoad_InSandbox();
  static std::string GetCheckVersionDataPath();
  static std::string GetConfigMD5DataPath(bool isLocal);
  static std::string GetDynamicConfigDataPath(std::string_view dataName);

  // Player records.
  static std::string GetPlayerSavePath(std::string_view name);
  static std::string GetPlayerOtherSavePath();
  static std::string GetPurchaseSaveDataPath();
  static std::string GetStatisticsDataPath();
  static std::string GetStatisticsSpecialDataPath();
  static std::string GetLiquidityStatisticsDataPath();

  // Pictures.
  static std::string GetDownloadedImageDataPath(std::string_view picNameID);
  /// Relative to the app's built-in read-only files; the data type is not used.
  static std::string GetLocalImageDataSubPath(std::string_view picNameID, PicDataType picDataType = {});
  static std::string GetPicSaveDataPath(std::string_view picNameID);
  /// The second copy of the step record, written after the first, read when the first is damaged.
  static std::string GetPicSaveDataCopyPath(std::string_view picNameID);
  /// A step record damaged beyond reading, set aside: the steps that it held are lost.
  static std::string GetPicSaveDataDamagedPath(std::string_view picNameID);
  static std::string GetRoomAnalysisDataPath(std::string_view picNameID);
  static std::string GetBackupImageDataTexturePath(std::string_view picNameID, bool isColorTex);
  /// NoPaint_Middle, NoPaint_High and unknown kinds have no file: an error is logged and the path is empty.
  static std::string GetPicTexturePath(std::string_view picNameID, PicTextureType tType, PicAspectType aType,
                                       PicSourceType sType = PicSourceType::Default, bool isBundle = false);

  // Asset bundles. A type outside the three logs an error and gives the empty path.
  static std::string GetAssetbundleFileName(AssetbundleType bundleType, std::string_view name);
  static std::string GetDownloadedAssetbundlePath(AssetbundleType bundleType, std::string_view fileName);
  static std::string GetActivityAssetbundleFileName(std::string_view name);
  static std::string GetDownloadedActivityAssetbundlePath(std::string_view fileName);

  // Other files.
  static std::string GetTempCacheFilePath(std::string_view fileName);
  static std::string GetVideoCachePath(std::string_view videoNameWithExtension);
  /// The folder of the frames rendered for a video, and that of the ending frames appended to it.
  static std::string GetVideoRecordFrameCacheFolderPath() { return VideoRecordFrameCacheFolderPath(); }
  static std::string GetVideoFrameEndingFolderPath() { return VideoFrameEndingFolderPath(); }
  static std::string PlayerEasterEggRenderTex(int index);
  static std::string GetDebugSaveFilePath(std::string_view name);
  static std::string GetDebugUploadFilePath(std::string_view name);
  static std::string GetStoryAssetArchivePath(std::string_view storyName);
  static std::string GetStoryAssetArchiveUpdateTempFolderPath(bool autoCreate);
  static std::string GetStoryAssetPath(std::string_view assetName, std::string_view extension);
  static std::string GetStoryCoverImagePath(std::string_view imageName);
  static std::string GetGzoSavaDataPath();
  static std::string GetFackbookLinkDataPath();
  static std::string GetLoginInfoSavePath(std::string_view name);
  static std::string GetLoginIconPicPath(std::string_view picNameContainExtension);
  static std::string GetSpeGlDataPath(std::string_view fileName);

  PathDefine() = delete;
};

}  // namespace Tessary
