/*
 * Turns picture and image ids into NetUrl objects. Each lookup by id first asks the registered
 * asset store for a path from the server; if there is none, it logs a warning and builds a path
 * from fixed folders. CDN paths carry no host, which NetUrl adds when the address is read. Until
 * SetAssetSource has run, the lookups take the fallback.
 */
#include "net/http/net_url_define.h"

#include <fmt/format.h>

#include "data/paths/path_define.h"
#include "engine/core/log.h"
#include "net/content/net_asset_data_proxy.h"

namespace Tessary::FD::Net {
namespace {

engine::Ref<NetAssetDataProxy>& Source() {
  // A local static is created on first use, so callers do not depend on the order in which globals
  // of different files are initialised.
  static engine::Ref<NetAssetDataProxy> source;
  return source;
}

const PicAssetConfig* AssetsOf(std::string_view picNameID) {
  NetAssetDataProxy* source = Source().Get();
  return source ? source->GetPicAssetConfig(picNameID) : nullptr;
}

std::shared_ptr<NetUrl> OnCdn(std::string path) { return std::make_shared<NetUrl>(std::move(path), true); }

/// "/release/1.0/" + the folder + the name + the extension.
std::string Pattern(std::string_view folder, std::string_view name, std::string_view extension) {
  // Nothing is put between folder and name, so a folder must end in a slash: "ImageDatas/", "cat"
  // and "npic" give "/release/1.0/ImageDatas/cat.npic".
  return fmt::format("/{}/{}/{}{}.{}", NetUrlDefine::kReleaseChannel, NetUrlDefine::kContentVersion, folder, name,
                     extension);
}

}  // namespace

void NetUrlDefine::SetAssetSource(engine::Ref<NetAssetDataProxy> source) { Source() = source; }

std::shared_ptr<NetUrl> NetUrlDefine::GetPicImageDataUrl(std::string_view picNameID, PicDataType picDataType) {
  const PicAssetConfig* config = AssetsOf(picNameID);
  // The slash is added here because NetUrl joins host and path without one.
  if (config && !config->GetNpicUrl().empty()) return OnCdn("/" + config->GetNpicUrl());
  // The two warnings tell apart a picture that is known but has no path and one the store does not
  // know.
  if (config) {
    engine::LogWarning("获取图片的npic的url失败, picName = {}", picNameID);
  } else {
    engine::LogWarning("获取图片的npic的url失败, 找不到图片{}的数据", picNameID);
  }
  return OnCdn(Pattern(picDataType == PicDataType::Storybook ? "Story/ImageDatas/" : "ImageDatas/", picNameID, "npic"));
}

std::shared_ptr<NetUrl> NetUrlDefine::GetPicIconUrl(std::string_view picNameID, PicDataType picDataType,
                                                    PicAspectType aType, bool isColorPic, bool isBundle) {
  const PicAssetConfig* config = AssetsOf(picNameID);
  if (config) {
    const std::string& path = isColorPic ? config->GetThumbnailColorUrl(aType) : config->GetThumbnailUrl(aType);
    if (!path.empty()) return OnCdn("/" + path);
    engine::LogWarning("获取图片的缩略图url失败, picName = {}, isColorPic = {}", picNameID, isColorPic);
  } else {
    engine::LogWarning("获取图片的缩略图url失败, 找不到图片{}的数据", picNameID);
  }
  const std::string_view kind = isColorPic ? "Thumbnails_Colored/" : "Thumbnails/";
  // The aspect type plays no part in the fallback. A coloured storybook thumbnail "cat" that is no
  // bundle becomes "/release/1.0/Story/Thumbnails_Colored/cat.png".
  const std::string folder = picDataType == PicDataType::Storybook ? "Story/" + std::string(kind)
                             : picDataType == PicDataType::Daily   ? "Daily/" + std::string(kind)
                                                                   : std::string(kind);
  return OnCdn(Pattern(folder, picNameID, isBundle ? "ab" : "png"));
}

std::shared_ptr<NetUrl> NetUrlDefine::GetNetImageIconUrl(std::string_view imageNameID, PicSourceType sType,
                                                         bool isBundle) {
  NetAssetDataProxy* source = Source().Get();
  const std::string path = source ? source->GetUiImageUrl(imageNameID) : std::string();
  if (!path.empty()) return OnCdn("/" + path);
  engine::LogWarning("获取UI图标url失败, imageNameID = {}", imageNameID);
  // The bundle flag wins over the source type, so a story cover asked for as a bundle ends in
  // "ab", not "jpg".
  const std::string_view extension = isBundle ? "ab" : sType == PicSourceType::Story_Cover ? "jpg" : "png";
  switch (sType) {
    case PicSourceType::Story_Net:
    case PicSourceType::Story_Cover:
      return OnCdn(Pattern("Story/Images/", imageNameID, extension));
    case PicSourceType::ThirdpartPortrait:
      // Reached when the store has no path for the id; a delivered path would have been used
      // first, and on the CDN.
      return std::make_shared<NetUrl>(std::string(imageNameID), false);
    default:
      return OnCdn(Pattern("Event/TitleIcon/", imageNameID, extension));
  }
}

std::shared_ptr<NetUrl> NetUrlDefine::GetAssetbundleUrl(AssetbundleType bundleType, std::string_view picNameID) {
  const PicAssetConfig* config = AssetsOf(picNameID);
  if (config) {
    // Types other than APScene and FAData_Line share the last branch, so a new bundle type gets
    // the colour path unless it is added here and to the folder choice below.
    const std::string& path = bundleType == AssetbundleType::APScene       ? config->GetAppicAbUrl()
                              : bundleType == AssetbundleType::FAData_Line ? config->GetFaLineUrl()
                                                                           : config->GetFaColorUrl();
    if (!path.empty()) return OnCdn("/" + path);
    engine::LogWarning("获取图片的AssetBundle失败, picName = {}, AB类型:{}", picNameID,
                       AssetbundleTypeName(bundleType));
  } else {
    engine::LogWarning("获取图片的AssetBundle失败, 找不到图片{}的数据, AB类型:{}", picNameID,
                       AssetbundleTypeName(bundleType));
  }
  const std::string_view folder = bundleType == AssetbundleType::APScene ? "APScene" : "FAPic";
  // Pattern does not fit here: the platform folder comes in between, and PathDefine supplies the
  // whole file name.
  return OnCdn(fmt::format("/{}/{}/{}/{}/{}", kReleaseChannel, kContentVersion, folder, kPlatformFolder,
                           PathDefine::GetAssetbundleFileName(bundleType, picNameID)));
}

std::shared_ptr<NetUrl> NetUrlDefine::GetNetConfigUrl(std::string fullUrl) {
  return std::make_shared<NetUrl>(std::move(fullUrl), false);
}

}  // namespace Tessary::FD::Net
