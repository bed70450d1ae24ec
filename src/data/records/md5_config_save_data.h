#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/records/base_save_data.h"
#include "framework/json/json_record.h"

namespace Tessary::FD {

/// The version tokens of one picture's files; empty when the listing that made the entry had none.
class PictureMD5 {
 public:
  std::string nameID;
  std::string md5_npic;
  std::string md5_thumbnail;
  std::string md5_wallpaperThumbnail;
  VEYRIN_JSON_FIELDS(PictureMD5, nameID, md5_npic, md5_thumbnail, md5_wallpaperThumbnail)
};

class StoryAssetMD5 {
 public:
  std::string nameID;
  std::string md5;
  VEYRIN_JSON_FIELDS(StoryAssetMD5, nameID, md5)
};

class AssetBundleMD5 {
 public:
  /// The bundle's file name, such as "fa_line_" + picture + ".aba".
  std::string nameID;
  std::string md5;
  VEYRIN_JSON_FIELDS(AssetBundleMD5, nameID, md5)
};

class UiImageMD5 {
 public:
  std::string nameID;
  std::string md5;
  VEYRIN_JSON_FIELDS(UiImageMD5, nameID, md5)
};

/// One table of version tokens: what is on the device (saved), or what the server offers in this run (not saved).
/// The tokens are opaque texts compared as they stand, never checked against the bytes.
class MD5ConfigSaveData final : public BaseSaveData {
 public:
  MD5ConfigSaveData() : BaseSaveData(1) {}

  std::vector<PictureMD5> picMD5List;
  /// Read and written back unchanged.
  std::vector<StoryAssetMD5> storyMD5List;
  std::vector<AssetBundleMD5> assetBundleMD5List;
  std::vector<UiImageMD5> uiImageMD5List;
  VEYRIN_JSON_FIELDS(MD5ConfigSaveData, picMD5List, storyMD5List, assetBundleMD5List, uiImageMD5List, version)

  /// Rebuilds the lookups from the lists: the first entry of a non-empty id wins.
  void RebuildLookups();
  const PictureMD5* FindPicture(const std::string& id) const;
  const AssetBundleMD5* FindBundle(const std::string& id) const;
  const UiImageMD5* FindUiImage(const std::string& id) const;
  /// The entry of `id`, appended when missing; none for an empty id, after `refusal` is logged.
  PictureMD5* PictureEntry(const std::string& id);
  AssetBundleMD5* BundleEntry(const std::string& id);
  UiImageMD5* UiImageEntry(const std::string& id);

 private:
  std::map<std::string, size_t> picDic_;
  std::map<std::string, size_t> bundleDic_;
  std::map<std::string, size_t> uiImageDic_;
};

}  // namespace Tessary::FD
