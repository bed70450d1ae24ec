#pragma once

#include <string>
#include <vector>

#include "data/records/base_save_data.h"
#include "data/records/picture_types.h"
#include "framework/json/json_record.h"

namespace Tessary::FD {

/// Where one picture's files lie on the CDN, as the server last said; each a path without the leading "/", or
/// empty.
class PicAssetConfig {
 public:
  std::string nameId;
  std::string npicUrl;
  std::string thumbnailUrl;
  std::string thumbnailColorUrl;
  std::string wallpaperThumbnailUrl;
  std::string wallpaperThumbnailColorUrl;
  std::string faLineUrl;
  std::string faColorUrl;
  std::string abUrl;

  const std::string& GetNpicUrl() const { return npicUrl; }
  /// The wallpaper variant for a wallpaper aspect, the normal one otherwise.
  const std::string& GetThumbnailUrl(PicAspectType aType) const {
    return aType == PicAspectType::Wallpaper ? wallpaperThumbnailUrl : thumbnailUrl;
  }
  const std::string& GetThumbnailColorUrl(PicAspectType aType) const {
    return aType == PicAspectType::Wallpaper ? wallpaperThumbnailColorUrl : thumbnailColorUrl;
  }
  const std::string& GetFaLineUrl() const { return faLineUrl; }
  const std::string& GetFaColorUrl() const { return faColorUrl; }
  const std::string& GetAppicAbUrl() const { return abUrl; }

  VEYRIN_JSON_FIELDS(PicAssetConfig, nameId, npicUrl, thumbnailUrl, thumbnailColorUrl, wallpaperThumbnailUrl,
                     wallpaperThumbnailColorUrl, faLineUrl, faColorUrl, abUrl)
};

/// Where one server UI image lies on the CDN.
class NetUiImageConfig {
 public:
  std::string nameId;
  std::string url;
  VEYRIN_JSON_FIELDS(NetUiImageConfig, nameId, url)
};

/// The saved paths of every picture and UI image the server ever listed.
class AssetDataInfo final : public BaseSaveData {
 public:
  AssetDataInfo() : BaseSaveData(1) {}

  std::vector<NetUiImageConfig> uiIconList;
  std::vector<PicAssetConfig> picAssetConfigList;
  VEYRIN_JSON_FIELDS(AssetDataInfo, uiIconList, picAssetConfigList, version)
};

}  // namespace Tessary::FD
