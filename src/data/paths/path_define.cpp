/*
 * Turns fixed folder names and outside names into path strings, all starting from a data root that
 * is worked out again on each call. The folder methods append a literal to that root. The file
 * methods take a folder and either append a fixed file name or pass an outside name through the
 * shared check and join. A refused name comes back as an empty string rather than an exception, so
 * callers see one kind of failure. The state kept here is the scratch folder, made on first need
 * when no data folder is configured.
 */
#include "data/paths/path_define.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

#include "common/global/app_const.h"
#include "data/paths/ui_image_addresses.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/io/file.h"

namespace Tessary {
namespace {

constexpr std::string_view kDataDirSetting = "data.dir";
// Starts with "/" because the root it is appended to has had its trailing slashes removed.
constexpr std::string_view kDebugPicFolder = "/__DebugPic";

/// A folder of the catalogue, written with its leading and trailing "/".
std::string Folder(std::string_view literal) { return PathDefine::RootPath() + std::string(literal); }

/// The file part of a URL: what follows its last "/", without query or fragment.
std::string_view UrlFileName(std::string_view url) {
  // The query goes first because it may hold a "/" itself: "a/icon.png?x=1/2" gives "icon.png",
  // while searching for the slash first would give "2". A URL that ends in "/" gives an empty
  // name, which JoinName refuses.
  url = url.substr(0, url.find_first_of("?#"));
  const size_t slash = url.find_last_of('/');
  return slash == std::string_view::npos ? url : url.substr(slash + 1);
}

}  // namespace

std::string PathDefine::persistentDataPath() {
  // A setting that is present but empty counts as not set. Trailing slashes are cut because every
  // folder literal brings its own leading one: "/data//" becomes "/data". A lone "/" is kept,
  // since cutting it would leave an empty string and look like a missing setting.
  std::string folder = engine::Settings::Has(kDataDirSetting) ? engine::Settings::Text(kDataDirSetting) : "";
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  if (!folder.empty()) return folder;
  // A fresh folder of this run, removed when the program ends: a folder named after the process id alone could
  // be one that an earlier run left behind (a killed one, say), whose records this run would then read as its own.
  struct Scratch {
    std::string path;
    Scratch() {
      std::error_code error;
      std::string pattern = (std::filesystem::temp_directory_path(error) / "veyrin-data-XXXXXX").string();
      // mkdtemp replaces the X's inside the buffer and creates the folder in the same step, so no
      // other process can take the name in between. On failure the path stays empty, and the
      // destructor then has nothing to remove.
      if (::mkdtemp(pattern.data())) path = pattern;
      engine::LogWarning("PathDefine: no data folder is set; files of this run go to '{}' and are not kept", path);
    }
    // Runs when static objects are destroyed at a normal program end. The error code overload
    // keeps a failed removal from throwing out of a destructor.
    ~Scratch() {
      std::error_code error;
      if (!path.empty()) std::filesystem::remove_all(path, error);
    }
  };
  // Built on the first call that finds no setting, so the whole run shares one folder and the
  // warning is logged once. The setting is looked at before this on each call and wins as soon as
  // it has a value.
  static const Scratch scratch;
  return scratch.path;
}

// The debug switch is read on each call, so a path kept from before a change of the switch still
// points into the other tree. Ask again instead of storing the result.
std::string PathDefine::RootPath() {
  std::string root = persistentDataPath();
  if (AppConst::DebugPic()) root += kDebugPicFolder;
  return root;
}

bool PathDefine::IsSafeFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // The explicit length 3 is needed: built from the literal alone, the view would stop at the NUL
  // and that character would no longer be refused. Dots inside a name are fine, so "a..b" passes.
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// Only the name is checked here, not the suffix, so a caller whose suffix comes from outside must
// check it first, as GetStoryAssetPath does. The name "cat" with ".pg" becomes the file name
// "cat.pg" in the folder.
std::string PathDefine::JoinName(const std::string& folder, std::string_view name, std::string_view suffix) {
  const std::string file = std::string(name) + std::string(suffix);
  if (!IsSafeFileName(name)) {
    // Cut to 80 bytes so that a very long name cannot flood the log.
    engine::LogWarning("PathDefine: refused the file name '{}'", std::string(name.substr(0, 80)));
    return {};
  }
  // A second barrier after the name check: the join can refuse as well, and its refusal ends in
  // the same empty path.
  auto joined = engine::SafeJoin(folder, file);
  if (!joined) {
    engine::LogWarning("PathDefine: {}", joined.message());
    return {};
  }
  return joined->string();
}

// The trailing "/" of these folders matters, because several methods below append a fixed file
// name with a plain "+".
std::string PathDefine::NetConfigDataFolderPath() { return Folder("/NetConfig/"); }
std::string PathDefine::PicNetConfigDataFolderPath() { return Folder("/picNetConfig/"); }
std::string PathDefine::NetImageIconFolderPath() { return Folder("/NetImageIcon/"); }
std::string PathDefine::PicRawDataFolderPath() { return Folder("/PicRaw/"); }
std::string PathDefine::AssetbundleFolderPath() { return Folder("/pAB/"); }
std::string PathDefine::APFrameAnimAssetbundleFolderPath() { return Folder("/faAB/"); }
std::string PathDefine::PicTexFolderPath() { return Folder("/PicTex/"); }
std::string PathDefine::PicTexBackupFolderPath() { return Folder("/PicTex_Backup/"); }
std::string PathDefine::PicSaveFolderPath() { return Folder("/PicSave/"); }
std::string PathDefine::PlayerSaveFolderPath() { return Folder("/PlayerSave/"); }
std::string PathDefine::RoomAnalysisFolderPath() { return Folder("/RoomAnalysis/"); }
std::string PathDefine::TempDataFolderPath() { return Folder("/_TempCacheData/"); }
std::string PathDefine::TexCreateTempFileFolderPath() { return Folder("/_TCTemp/"); }
std::string PathDefine::VideoRecordFrameCacheFolderPath() { return Folder("/_VFCache/"); }
std::string PathDefine::VideoCacheFolderPath() { return Folder("/_VideoCache/"); }
std::string PathDefine::VideoFrameEndingFolderPath() { return Folder("/_VFE/"); }
std::string PathDefine::StoryAssetArchiveFolderPath() { return Folder("/StoryAssetArchive/"); }
std::string PathDefine::StoryAssetFolderPath() { return Folder("/StoryAsset/"); }
std::string PathDefine::StoryCoverImageFolderPath() { return Folder("/StoryCover/"); }
std::string PathDefine::GzoFolderPath() { return Folder("/Gzo/"); }
std::string PathDefine::LoginInfoFolderPath() { return Folder("/LoginInfo/"); }
std::string PathDefine::FackbookFolderPath() { return Folder("/Facebook/"); }
std::string PathDefine::DebugSaveFileFolderPath() { return Folder("/DebugSaveFile/"); }
std::string PathDefine::DebugUploadFileFolderPath() { return Folder("/DebugUploadFile/"); }
// Does not go through Folder(), so the picture-debug switch leaves this folder where it is.
std::string PathDefine::NetImageIcon_Thirdpart_FolderPath() {
  return persistentDataPath() + "/NetImageIcon_Thirdpart/";
}
std::string PathDefine::ADAppIconFoldPath() { return Folder("/ADAppIconFile/"); }
std::string PathDefine::ActivityAssetbundleFolderPath() { return Folder("/acAB/"); }
std::string PathDefine::EasterEggTexFolderPath() { return Folder("/EasterEgg/"); }
std::string PathDefine::SpeGlFloderPath() { return Folder("/SpeGl/"); }

std::string PathDefine::GetNetConfigPath(std::string_view name) {
  return JoinName(NetConfigDataFolderPath(), name, ".cfg");
}
// Fixed names like this one skip JoinName, as no outside text enters them.
std::string PathDefine::TotalConfigDataPath_InSandbox() { return PicNetConfigDataFolderPath() + "ConfigData.cfg"; }
// Shares the folder with ConfigData.cfg but not the name, so writing one file leaves the other
// untouched.
std::string PathDefine::TotalConfigDataPath_BackgroundLoad_InSandbox() {
  return PicNetConfigDataFolderPath() + "ConfigData_tmp.cfgtmp";
}
std::string PathDefine::GetCheckVersionDataPath() { return PicNetConfigDataFolderPath() + "checkversion_local.cfg"; }
std::string PathDefine::GetConfigMD5DataPath(bool isLocal) {
  return PicNetConfigDataFolderPath() + (isLocal ? "cfgmd5_local.cfg" : "cfgmd5_net_backup.cfg");
}
std::string PathDefine::GetDynamicConfigDataPath(std::string_view dataName) {
  return JoinName(PicNetConfigDataFolderPath(), dataName, ".cfgb");
}

std::string PathDefine::GetPlayerSavePath(std::string_view name) {
  return JoinName(PlayerSaveFolderPath(), name, ".player");
}
// The whole file name is ".playerOther". GetPlayerSavePath cannot produce it, because its results
// end in ".player".
std::string PathDefine::GetPlayerOtherSavePath() { return PlayerSaveFolderPath() + ".playerOther"; }
std::string PathDefine::GetPurchaseSaveDataPath() { return PlayerSaveFolderPath() + "p.pbu"; }
std::string PathDefine::GetStatisticsDataPath() { return PlayerSaveFolderPath() + "pst.sd"; }
std::string PathDefine::GetStatisticsSpecialDataPath() { return PlayerSaveFolderPath() + "pstsp.sd"; }
std::string PathDefine::GetLiquidityStatisticsDataPath() { return PlayerSaveFolderPath() + "lst.sd"; }

std::string PathDefine::GetDownloadedImageDataPath(std::string_view picNameID) {
  return JoinName(PicRawDataFolderPath(), picNameID, ".npic");
}
// Uses the same file name as a downloaded picture, so one name id finds either copy and only the
// folder differs.
std::string PathDefine::GetLocalImageDataSubPath(std::string_view picNameID, PicDataType) {
  return JoinName("ImageDatas/", picNameID, ".npic");
}
std::string PathDefine::GetPicSaveDataPath(std::string_view picNameID) {
  return JoinName(PicSaveFolderPath(), picNameID, ".pg");
}
// The record, its copy and the damaged one set aside lie side by side as "cat.pg", "cat.pg.copy"
// and "cat.pg.bad", so a rename between them stays within one folder.
std::string PathDefine::GetPicSaveDataCopyPath(std::string_view picNameID) {
  return JoinName(PicSaveFolderPath(), picNameID, ".pg.copy");
}
std::string PathDefine::GetPicSaveDataDamagedPath(std::string_view picNameID) {
  return JoinName(PicSaveFolderPath(), picNameID, ".pg.bad");
}
std::string PathDefine::GetRoomAnalysisDataPath(std::string_view picNameID) {
  return JoinName(RoomAnalysisFolderPath(), picNameID, ".rad");
}
std::string PathDefine::GetBackupImageDataTexturePath(std::string_view picNameID, bool isColorTex) {
  return JoinName(PicTexBackupFolderPath(), picNameID, isColorTex ? "_Color_Backup.jpg" : "_Line_Backup.png");
}

// The name is put together from the id, a paint mark, a wallpaper mark and an extension, in that
// order. For the id "cat" as wallpaper, NoPaint_Low gives "cat_W.png", or "cat_W.ab" as a bundle,
// and Paint_High gives "cat_PH_W.png".
std::string PathDefine::GetPicTexturePath(std::string_view picNameID, PicTextureType tType, PicAspectType aType,
                                          PicSourceType sType, bool isBundle) {
  const bool isJpg = sType == PicSourceType::ThirdpartPortrait || sType == PicSourceType::Story_Cover;
  const std::string ext = isJpg ? ".jpg" : ".png";
  const std::string wallpaper = aType == PicAspectType::Wallpaper ? "_W" : "";
  const std::string bundleExt = isBundle ? ".ab" : ext;
  switch (tType) {
    case PicTextureType::NoPaint_Low:
      return JoinName(PicTexFolderPath(), picNameID, wallpaper + bundleExt);
    // Painted pictures are PNG whatever the source type, and the bundle flag has no effect on
    // them.
    case PicTextureType::Paint_Low:
      return JoinName(PicTexFolderPath(), picNameID, "_PL" + wallpaper + ".png");
    case PicTextureType::Paint_High:
      return JoinName(PicTexFolderPath(), picNameID, "_PH" + wallpaper + ".png");
    case PicTextureType::NetImageIcon:
      if (sType == PicSourceType::ADAppIcon) {
        const std::string url = FD::UiImageAddresses::Of(picNameID);
        // The file is named after the last part of the image's address, extension included, so two
        // ids whose addresses end alike share one file. Without a known address the id itself
        // names the file.
        if (!url.empty()) return JoinName(ADAppIconFoldPath(), UrlFileName(url));
        return JoinName(ADAppIconFoldPath(), picNameID, ext);
      }
      if (sType == PicSourceType::ThirdpartPortrait) {
        // One fixed file, "__thirdpart_portrait.jpg", whatever the id: a new portrait takes the
        // place of the last one.
        return NetImageIcon_Thirdpart_FolderPath() + "__thirdpart_portrait" + ext;
      }
      return JoinName(NetImageIconFolderPath(), picNameID, bundleExt);
    default:
      engine::LogError("PathDefine : GetPicTexturePath(): invalid PicTextureType, type = {}",
                       PicTextureTypeName(tType));
      return {};
  }
}

std::string PathDefine::GetAssetbundleFileName(AssetbundleType bundleType, std::string_view name) {
  const std::string ext(AppConst::kAssetbundleExtension);
  switch (bundleType) {
    case AssetbundleType::APScene:
      return JoinName("", name, ext);
    case AssetbundleType::FAData_Line:
      // The prefix is added outside JoinName, so the name is checked beforehand. Otherwise a
      // refused name would give "fa_line_" instead of an empty string, and callers could not tell
      // that it failed.
      return IsSafeFileName(name) ? "fa_line_" + JoinName("", name, ext) : "";
    case AssetbundleType::FAData_Color:
      return IsSafeFileName(name) ? "fa_color_" + JoinName("", name, ext) : "";
  }
  // Reached only by a value that matches none of the cases, such as an integer cast to the enum.
  // Leaving out a default label lets the compiler warn when a new enumerator is not handled.
  engine::LogError("PathDefine : GetAssetbundleFileName(): invalid AssetbundleType, type = {}",
                   static_cast<int>(bundleType));
  return {};
}

// Expects the complete file name with its extension, as GetAssetbundleFileName builds it. Line and
// colour bundles share one folder and are kept apart by the prefixes in their names.
std::string PathDefine::GetDownloadedAssetbundlePath(AssetbundleType bundleType, std::string_view fileName) {
  switch (bundleType) {
    case AssetbundleType::APScene:
      return JoinName(AssetbundleFolderPath(), fileName);
    case AssetbundleType::FAData_Line:
    case AssetbundleType::FAData_Color:
      return JoinName(APFrameAnimAssetbundleFolderPath(), fileName);
  }
  engine::LogError("PathDefine : GetDownloadedAssetbundlePath(): invalid AssetbundleType, type = {}",
                   static_cast<int>(bundleType));
  return {};
}

std::string PathDefine::GetActivityAssetbundleFileName(std::string_view name) {
  return JoinName("", name, AppConst::kAssetbundleExtension);
}
std::string PathDefine::GetDownloadedActivityAssetbundlePath(std::string_view fileName) {
  return JoinName(ActivityAssetbundleFolderPath(), fileName);
}

std::string PathDefine::GetTempCacheFilePath(std::string_view fileName) {
  return JoinName(TempDataFolderPath(), fileName);
}
std::string PathDefine::GetVideoCachePath(std::string_view videoNameWithExtension) {
  return JoinName(VideoCacheFolderPath(), videoNameWithExtension);
}
// The number cannot hold a separator, so no name check is needed: index 3 gives "3.png".
std::string PathDefine::PlayerEasterEggRenderTex(int index) {
  return EasterEggTexFolderPath() + std::to_string(index) + ".png";
}
std::string PathDefine::GetDebugSaveFilePath(std::string_view name) {
  return JoinName(DebugSaveFileFolderPath(), name);
}
std::string PathDefine::GetDebugUploadFilePath(std::string_view name) {
  return JoinName(DebugUploadFileFolderPath(), name);
}
std::string PathDefine::GetStoryAssetArchivePath(std::string_view storyName) {
  return JoinName(StoryAssetArchiveFolderPath(), storyName, ".s2");
}
// Unlike the folder methods above, the result has no trailing "/". Creating a folder that already
// exists is no error. If creation fails, this is logged and the path is still returned, so the
// caller notices only when it uses the folder.
std::string PathDefine::GetStoryAssetArchiveUpdateTempFolderPath(bool autoCreate) {
  const std::string folder = StoryAssetArchiveFolderPath() + "_UpdateTemp";
  if (autoCreate) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) engine::LogError("PathDefine: cannot create '{}': {}", folder, error.message());
  }
  return folder;
}
std::string PathDefine::GetStoryAssetPath(std::string_view assetName, std::string_view extension) {
  // JoinName would not look at the extension, as it travels in the suffix. It is passed without
  // its dot: "mp3" becomes ".mp3". A refused extension gives the empty path without a log line.
  if (!IsSafeFileName(extension)) return {};
  return JoinName(StoryAssetFolderPath(), assetName, "." + std::string(extension));
}
std::string PathDefine::GetStoryCoverImagePath(std::string_view imageName) {
  return JoinName(StoryCoverImageFolderPath(), imageName, ".jpg");
}
std::string PathDefine::GetGzoSavaDataPath() { return GzoFolderPath() + "yp.tp"; }
std::string PathDefine::GetFackbookLinkDataPath() { return FackbookFolderPath() + "fb.zb"; }
std::string PathDefine::GetLoginInfoSavePath(std::string_view name) {
  return JoinName(LoginInfoFolderPath(), name, ".login");
}
// The caller's name already carries its extension, so none is added. The icon lies in the same
// folder as the ".login" records.
std::string PathDefine::GetLoginIconPicPath(std::string_view picNameContainExtension) {
  return JoinName(LoginInfoFolderPath(), picNameContainExtension);
}
std::string PathDefine::GetSpeGlDataPath(std::string_view fileName) {
  return JoinName(SpeGlFloderPath(), fileName, ".tzl");
}

}  // namespace Tessary
