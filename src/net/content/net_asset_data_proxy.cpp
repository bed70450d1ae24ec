/*
 * Collects the download addresses of pictures and UI images from server answers and hands them out
 * by name. Init registers the proxy as the asset source of the URL builder and subscribes the
 * handlers, which all feed one of two methods, AddOrModifyUiImage or AddOrModifyPicAssetConfig.
 * Those update the saved lists, while two maps from name to list index make the lookups quick.
 * Lists and maps must change together, or a lookup would land on the wrong entry. The handlers
 * change memory only; WriteToFile puts the lists on disk.
 */
#include "net/content/net_asset_data_proxy.h"

#include "common/events/game_response_data.h"
#include "common/events/game_response_net_load.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/net_load_args.h"
#include "data/paths/path_define.h"
#include "data/records/temp_picture_records.h"
#include "engine/core/log.h"
#include "net/api/net_config_data_loader.h"
#include "net/config/ad_app_data.h"
#include "net/http/net_url_define.h"
#include "net/records/temp_config_records.h"

namespace Tessary::FD {

namespace {
using NetLoad = GameResponse::NetLoad;
}  // namespace

void NetAssetDataProxy::Init() {
  // From here on the URL builder can query this proxy. Before any record is loaded or answer
  // received, the maps are empty and lookups simply find nothing.
  Net::NetUrlDefine::SetAssetSource(engine::Ref<NetAssetDataProxy>(this));
  NetLoad::onFinishLoadBannerConfig.Add(this, &NetAssetDataProxy::OnFinishLoadBannerConfig);
  NetLoad::onFinishLoadEventConfig.Add(this, &NetAssetDataProxy::OnFinishLoadEventConfig);
  NetLoad::onFinishLoadFacebookPicConfig.Add(this, &NetAssetDataProxy::OnFinishLoadFacebookPicConfig);
  NetLoad::onFinishLoadNetPictureDataList.Add(this, &NetAssetDataProxy::OnFinishLoadNetPictureDataList);
  NetLoad::onFinishLoadDailyPictureList.Add(this, &NetAssetDataProxy::OnFinishLoadDailyPictureList);
  NetLoad::onFinishLoadPictureConfig.Add(this, &NetAssetDataProxy::OnFinishLoadPictureConfig);
  NetLoad::onFinishLoadFeatureConfig.Add(this, &NetAssetDataProxy::OnFinishLoadFeatureConfig);
  NetLoad::onFinishLoadTargetFeatureConfig.Add(this, &NetAssetDataProxy::OnFinishLoadTargetFeatureConfig);
  NetLoad::onFinishLoadDiscountIapConfig.Add(this, &NetAssetDataProxy::OnFinishLoadDiscountIapConfig);
  NetLoad::onFinishLoadGalleryFirstList.Add(this, &NetAssetDataProxy::OnFinishLoadGalleryFirstList);
  NetLoad::onFinishLoadRecommendPicture.Add(this, &NetAssetDataProxy::OnFinishLoadRecommendPicture);
  GameResponse::Data::onRefreshADAppData.Add(this, &NetAssetDataProxy::OnRefreshADAppData);
  NetLoad::onFinishLoadAvatarConfig.Add(this, &NetAssetDataProxy::OnFinishLoadAvatarConfig);
  NetLoad::onFinishLoadFlipCardRequest.Add(this, &NetAssetDataProxy::OnFinishLoadFlipCardRequest);
}

void NetAssetDataProxy::Load() {
  // The whole record is replaced, so anything collected before Load is dropped. The old preference
  // key is offered for data version 1 and below, and a missing record becomes an empty one.
  m_localDataInfo =
      LoadRecord<AssetDataInfo>(kOldPrefKey, PathDefine::GetNetConfigPath(kFileName), GetDataVersion() <= 1)
          .value_or(AssetDataInfo());
  // The indexes of the previous lists mean nothing for the new ones, so they are rebuilt before
  // the upgrade step and before the proxy is marked done.
  RebuildLookups();
  CheckVersion();
  m_IsDone = true;
}

bool NetAssetDataProxy::DoPatch(int, int newVersion, std::string&) {
  // Writing comes first, so the preference copy is deleted only after the file has been written
  // from memory.
  WriteToFile();
  if (newVersion == 2) DeleteArchivePref(kOldPrefKey);
  return true;
}

void NetAssetDataProxy::WriteToFile() {
  SaveObjToArchiveData(m_localDataInfo, PathDefine::GetNetConfigPath(kFileName), false);
}

// Positions are stored instead of pointers because the vectors may move their elements when they
// grow. For ids "a", "b", "a" the maps hold a=0 and b=1; the third entry stays in the list but is
// not reachable by name. Entries with an empty id are left out, in line with the lookups, which
// reject an empty key.
void NetAssetDataProxy::RebuildLookups() {
  m_iconDic.clear();
  m_picDic.clear();
  for (size_t i = 0; i < m_localDataInfo.uiIconList.size(); ++i) {
    const std::string& id = m_localDataInfo.uiIconList[i].nameId;
    if (!id.empty()) m_iconDic.try_emplace(id, i);
  }
  for (size_t i = 0; i < m_localDataInfo.picAssetConfigList.size(); ++i) {
    const std::string& id = m_localDataInfo.picAssetConfigList[i].nameId;
    if (!id.empty()) m_picDic.try_emplace(id, i);
  }
}

// The pointer leads into the vector, so it must not be kept across a call that adds a picture or
// reloads the record; either can invalidate it.
const PicAssetConfig* NetAssetDataProxy::GetPicAssetConfig(std::string_view nameId) const {
  if (nameId.empty()) return nullptr;
  const auto found = m_picDic.find(nameId);
  return found == m_picDic.end() ? nullptr : &m_localDataInfo.picAssetConfigList[found->second];
}

// Returns a copy, which stays valid when the list later changes. An entry stored with an empty
// address gives the same result as an unknown key.
std::string NetAssetDataProxy::GetUiImageUrl(std::string_view key) const {
  if (key.empty()) return {};
  const auto found = m_iconDic.find(key);
  return found == m_iconDic.end() ? std::string() : m_localDataInfo.uiIconList[found->second].url;
}

void NetAssetDataProxy::AddOrModifyUiImage(const std::string& nameId, const std::string& url) {
  if (nameId.empty()) {
    engine::LogError("NetAssetDataProxy => __AddUiImageToDic failed, icon.nameId is null");
    return;
  }
  // A known id keeps its position and only its address changes, so the map needs no update and the
  // latest answer wins.
  if (const auto found = m_iconDic.find(nameId); found != m_iconDic.end()) {
    m_localDataInfo.uiIconList[found->second].url = url;
    return;
  }
  m_localDataInfo.uiIconList.push_back({nameId, url});
  // The index is taken after the append: with three entries already stored, the new one is the
  // fourth and gets index 3.
  m_iconDic.emplace(nameId, m_localDataInfo.uiIconList.size() - 1);
}

// Adds the picture or refreshes its existing entry; every content list goes through here, so a
// picture named in several lists has one shared configuration.
void NetAssetDataProxy::AddOrModifyPicAssetConfig(const TempData_BasePicture& picture) {
  if (picture.picName.empty()) {
    engine::LogError("NetAssetDataProxy => __AddPicAssetConfig failed, picName is null");
    return;
  }
  auto found = m_picDic.find(picture.picName);
  if (found == m_picDic.end()) {
    // The blank entry is appended first so that size minus one is its index; the fields are then
    // filled by the same code that refreshes a known picture.
    m_localDataInfo.picAssetConfigList.emplace_back();
    found = m_picDic.emplace(picture.picName, m_localDataInfo.picAssetConfigList.size() - 1).first;
  }
  // The reference is taken only after the possible append, since growing the vector could leave an
  // earlier one dangling.
  PicAssetConfig& config = m_localDataInfo.picAssetConfigList[found->second];
  config.nameId = picture.picName;
  // These five addresses are replaced on each call, including by empty values, so the entry
  // mirrors the last answer that named the picture.
  config.npicUrl = picture.picNpic.url;
  config.thumbnailUrl = picture.picThumbnail.url;
  config.thumbnailColorUrl = picture.picColorfulThumbnail.url;
  config.wallpaperThumbnailUrl = picture.picWallpaperThumbnail.url;
  config.wallpaperThumbnailColorUrl = picture.picColorfulWallpaperThumbnail.url;
  // Animation addresses are written only for animated pictures. For any other type the three
  // fields keep what they held, which for an entry just added is their initial state.
  if (static_cast<PictureSelfType>(picture.picType) == PictureSelfType::Animate) {
    config.faColorUrl = picture.picFaColor.url;
    config.faLineUrl = picture.picFaLine.url;
    config.abUrl = picture.picAb.url;
  }
}

void NetAssetDataProxy::OnFinishLoadBannerConfig(const std::shared_ptr<FinishLoadBannerConfigArgs>& args) {
  if (!args) return;
  for (const TempData_BannerConfig& banner : args->tempBannerList) {
    AddOrModifyUiImage(banner.picId, banner.picUrl);
    // A banner may carry a picture of its own; it is stored like one from a regular list.
    if (banner.extraPicture) AddOrModifyPicAssetConfig(*banner.extraPicture);
  }
}

void NetAssetDataProxy::OnFinishLoadEventConfig(const std::shared_ptr<FinishLoadEventConfigArgs>& args) {
  if (!args) return;
  for (const TempData_EventConfig& event : args->tempEventList) AddOrModifyUiImage(event.picId, event.filePath);
}

void NetAssetDataProxy::OnFinishLoadFacebookPicConfig(const std::shared_ptr<FinishLoadFacebookPicConfigArgs>& args) {
  if (!args || !args->config) return;
  // Stored before the list is tested, so the display image is kept even when the answer has no
  // pictures.
  AddOrModifyUiImage(args->config->showPicId, args->config->showPicUrl);
  if (!args->config->picList) return;
  for (const TempData_FacebookPicture& picture : *args->config->picList) AddOrModifyPicAssetConfig(picture);
}

void NetAssetDataProxy::OnFinishLoadNetPictureDataList(const std::shared_ptr<FinishLoadNetPictureDataListArgs>& args) {
  if (!args) return;
  for (const TempData_GalleryPicture& picture : args->picList) AddOrModifyPicAssetConfig(picture);
}

void NetAssetDataProxy::OnFinishLoadDailyPictureList(const std::shared_ptr<FinishLoadDailyPictureListArgs>& args) {
  if (!args) return;
  for (const TempData_DailyPicture& picture : args->picList) AddOrModifyPicAssetConfig(picture);
}

void NetAssetDataProxy::OnFinishLoadPictureConfig(const std::shared_ptr<FinishLoadPictureConfigArgs>& args) {
  if (!args) return;
  for (const TempData_GalleryPicture& picture : args->picList) AddOrModifyPicAssetConfig(picture);
}

namespace {

// Shared by the handlers for the full theme list and for a single requested theme, so both store
// the same things. The three images are optional; testing their ids here keeps an absent one from
// being logged as an error by AddOrModifyUiImage.
void AddTheme(NetAssetDataProxy& proxy, const TempData_FeatureConfig& theme) {
  if (!theme.detailPic.empty()) proxy.AddOrModifyUiImage(theme.detailPic, theme.detailPicPath);
  if (!theme.listPic.empty()) proxy.AddOrModifyUiImage(theme.listPic, theme.listPicPath);
  if (!theme.authorPic.empty()) proxy.AddOrModifyUiImage(theme.authorPic, theme.authorHeadPicPath);
  for (const TempData_FeaturePicture& picture : theme.pics) proxy.AddOrModifyPicAssetConfig(picture);
}

}  // namespace

void NetAssetDataProxy::OnFinishLoadFeatureConfig(const std::shared_ptr<FinishLoadFeatureConfigArgs>& args) {
  if (!args) return;
  for (const TempData_FeatureConfig& theme : args->featureList) AddTheme(*this, theme);
}

void NetAssetDataProxy::OnFinishLoadTargetFeatureConfig(
    const std::shared_ptr<FinishLoadTargetFeatureConfigArgs>& args) {
  // The single theme may be absent from the answer, in which case nothing changes.
  if (args && args->featureConfig) AddTheme(*this, *args->featureConfig);
}

void NetAssetDataProxy::OnFinishLoadDiscountIapConfig(const std::shared_ptr<FinishLoadDiscountIapConfigArgs>& args) {
  if (!args) return;
  for (const TempData_DiscountInfo& offer : args->discountInfoList) {
    // Subscription offers are passed over, so no image address is taken from them.
    if (offer.type == "subscribe") continue;
    AddOrModifyUiImage(offer.windowPicId, offer.windowPicUrl);
    AddOrModifyUiImage(offer.shopPicId, offer.shopPicUrl);
  }
}

void NetAssetDataProxy::OnFinishLoadGalleryFirstList(const std::shared_ptr<FinishLoadGalleryFirstListArgs>& args) {
  if (!args) return;
  for (const TempData_GalleryFirstList& list : args->allClassPicInfo) {
    for (const TempData_GalleryPicture& picture : list.picList) AddOrModifyPicAssetConfig(picture);
  }
}

void NetAssetDataProxy::OnFinishLoadRecommendPicture(const std::shared_ptr<FinishLoadRecommendPictureArgs>& args) {
  if (!args) return;
  for (const TempData_GalleryPicture& picture : args->picList) AddOrModifyPicAssetConfig(picture);
}

void NetAssetDataProxy::OnRefreshADAppData(const std::shared_ptr<RefreshADAppDataArgs>& args) {
  // An ad without an icon address is ignored, which keeps an address stored earlier under that
  // icon name from being overwritten with an empty one.
  if (args && args->adApp && !args->adApp->icon_url.empty()) {
    AddOrModifyUiImage(args->adApp->iconName, args->adApp->icon_url);
  }
}

void NetAssetDataProxy::OnFinishLoadAvatarConfig(const std::shared_ptr<FinishLoadAvatarConfigArgs>& args) {
  if (!args) return;
  for (const TempData_AvatarConfig& avatar : args->tempList) {
    // Avatars without a name are skipped quietly instead of reaching the error log.
    if (!avatar.avatarName.empty()) AddOrModifyUiImage(avatar.avatarName, avatar.avatarPath);
  }
}

void NetAssetDataProxy::OnFinishLoadFlipCardRequest(const std::shared_ptr<FinishLoadFlipCardRequestArgs>& args) {
  if (!args) return;
  for (const TempData_FlipCardInfo& flip : args->flipCardConfigList) {
    // Cards and rewards go into the same picture list, so a picture present in both ends up with
    // the addresses given by the reward entry, which is handled second.
    for (const TempData_GalleryPicture& picture : flip.picList) AddOrModifyPicAssetConfig(picture);
    for (const TempData_GalleryPicture& picture : flip.rewardList) AddOrModifyPicAssetConfig(picture);
  }
}

}  // namespace Tessary::FD
