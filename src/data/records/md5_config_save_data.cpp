/*
 * Finds and creates version-token entries by id. The lists hold the data, and the maps hold each
 * id's position in its list. After a list is filled or changed from outside, RebuildLookups must
 * run before any lookup, or the maps miss entries or point to wrong positions.
 */
#include "data/records/md5_config_save_data.h"

#include "engine/core/log.h"

namespace Tessary::FD {
namespace {

template <typename Entry>
void Index(const std::vector<Entry>& list, std::map<std::string, size_t>& lookup) {
  lookup.clear();
  for (size_t i = 0; i < list.size(); ++i) {
    // try_emplace keeps the first position: ids a, b, a give a at 0 and b at 1. The later
    // duplicate stays in the list but cannot be found by id.
    if (!list[i].nameID.empty()) lookup.try_emplace(list[i].nameID, i);
  }
}

template <typename Entry>
const Entry* Find(const std::vector<Entry>& list, const std::map<std::string, size_t>& lookup, const std::string& id) {
  const auto found = lookup.find(id);
  return found == lookup.end() ? nullptr : &list[found->second];
}

template <typename Entry>
Entry* Get(std::vector<Entry>& list, std::map<std::string, size_t>& lookup, const std::string& id,
           const char* refusal) {
  if (id.empty()) {
    engine::LogError("{}", refusal);
    return nullptr;
  }
  auto found = lookup.find(id);
  if (found == lookup.end()) {
    // Appending may move the list's storage, so a pointer handed out earlier for this list must
    // not be used after a new id is added. The stored positions remain right.
    list.emplace_back();
    list.back().nameID = id;
    found = lookup.emplace(id, list.size() - 1).first;
  }
  return &list[found->second];
}

}  // namespace

void MD5ConfigSaveData::RebuildLookups() {
  Index(picMD5List, picDic_);
  Index(assetBundleMD5List, bundleDic_);
  Index(uiImageMD5List, uiImageDic_);
}

const PictureMD5* MD5ConfigSaveData::FindPicture(const std::string& id) const { return Find(picMD5List, picDic_, id); }
const AssetBundleMD5* MD5ConfigSaveData::FindBundle(const std::string& id) const {
  return Find(assetBundleMD5List, bundleDic_, id);
}
const UiImageMD5* MD5ConfigSaveData::FindUiImage(const std::string& id) const {
  return Find(uiImageMD5List, uiImageDic_, id);
}

PictureMD5* MD5ConfigSaveData::PictureEntry(const std::string& id) {
  return Get(picMD5List, picDic_, id, "添加或修改图片资源信息出错，picName is null");
}
AssetBundleMD5* MD5ConfigSaveData::BundleEntry(const std::string& id) {
  return Get(assetBundleMD5List, bundleDic_, id, "添加或修改Assetbundle资源信息出错，bundleFileName is null");
}
UiImageMD5* MD5ConfigSaveData::UiImageEntry(const std::string& id) {
  return Get(uiImageMD5List, uiImageDic_, id, "添加或修改Icon图片资源信息出错，nameID is null");
}

}  // namespace Tessary::FD
