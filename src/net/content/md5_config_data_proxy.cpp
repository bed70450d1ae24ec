/*
 * Decides whether a downloaded picture file, asset bundle or UI image is out of date by comparing
 * two tables of MD5 tokens. The local table is read by Load and updated by the three success
 * methods; the net table starts empty and is filled by the handlers that Init subscribes, as
 * content lists arrive. The three check methods read both tables and change neither. A success
 * method copies the server's token into the local table, or stores a digest of the bytes when the
 * server's token isn't known yet. These updates stay in memory until WriteToFile runs.
 */
#include "net/content/md5_config_data_proxy.h"

#include "common/events/game_response_net_load.h"
#include "common/events/payloads/net_load_args.h"
#include "data/paths/path_define.h"
#include "data/records/temp_picture_records.h"
#include "framework/crypto/base64.h"
#include "framework/crypto/md5.h"
#include "net/records/temp_config_records.h"

namespace Tessary::FD {
namespace {

using NetLoad = GameResponse::NetLoad;

// Returns a reference, so the same mapping serves both to compare a token and to assign one. Any
// type other than the two thumbnail kinds falls to the npic token.
std::string& Field(PictureMD5& entry, PicMD5Type type) {
  switch (type) {
    case PicMD5Type::ImageIcon:
      return entry.md5_thumbnail;
    case PicMD5Type::ImageIcon_Wallpaper:
      return entry.md5_wallpaperThumbnail;
    default:
      return entry.md5_npic;
  }
}

const std::string& Field(const PictureMD5& entry, PicMD5Type type) {
  // The cast only lets both overloads share one switch; the result goes back out as const, so
  // nothing is written through it.
  return Field(const_cast<PictureMD5&>(entry), type);
}

/// The MD5 digest of the bytes as Base64 text, which is how the table keeps a token it made itself.
std::string DigestOf(std::span<const uint8_t> bytes) {
  // The digest arrives as hex text and is turned back into raw bytes first, because Base64 of the
  // hex characters would be a different token. Each pair of digits makes one byte: "0a" gives 10
  // and "ff" gives 255, so 32 digits give 16 bytes.
  const std::string hex = Game::Md5Hex(bytes);
  std::vector<uint8_t> digest;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    digest.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return Game::Base64Encode(digest);
}

// The order of the tests matters: a file with no local entry is stale even when the server has not
// listed it, while a recorded file is stale only once a listed token differs. Tokens are compared
// for equality alone, so any change counts, with no notion of newer or older.
template <typename Entry>
bool Stale(const Entry* local, const Entry* net) {
  if (!local) return true;
  if (!net) return false;
  return local->md5 != net->md5;
}

}  // namespace

void MD5ConfigDataProxy::Init() {
  NetLoad::onFinishLoadNetPictureDataList.Add(this, &MD5ConfigDataProxy::OnFinishLoadNetPictureDataList);
  NetLoad::onFinishLoadDailyPictureList.Add(this, &MD5ConfigDataProxy::OnFinishLoadDailyPictureList);
  NetLoad::onFinishLoadBannerConfig.Add(this, &MD5ConfigDataProxy::OnFinishLoadBannerConfig);
  NetLoad::onFinishLoadEventConfig.Add(this, &MD5ConfigDataProxy::OnFinishLoadEventConfig);
  NetLoad::onFinishLoadFacebookPicConfig.Add(this, &MD5ConfigDataProxy::OnFinishLoadFacebookPicConfig);
  NetLoad::onFinishLoadPictureConfig.Add(this, &MD5ConfigDataProxy::OnFinishLoadPictureConfig);
  NetLoad::onFinishLoadFeatureConfig.Add(this, &MD5ConfigDataProxy::OnFinishLoadFeatureConfig);
  NetLoad::onFinishLoadDiscountIapConfig.Add(this, &MD5ConfigDataProxy::OnFinishLoadDiscountIapConfig);
  NetLoad::onFinishLoadGalleryFirstList.Add(this, &MD5ConfigDataProxy::OnFinishLoadGalleryFirstList);
  NetLoad::onFinishLoadRecommendPicture.Add(this, &MD5ConfigDataProxy::OnFinishLoadRecommendPicture);
  NetLoad::onFinishLoadAvatarConfig.Add(this, &MD5ConfigDataProxy::OnFinishLoadAvatarConfig);
  NetLoad::onFinishLoadFlipCardRequest.Add(this, &MD5ConfigDataProxy::OnFinishLoadFlipCardRequest);
}

void MD5ConfigDataProxy::Load() {
  // The old preference key is offered for data versions up to 2; if no record comes back, the
  // table starts empty, so every file checked counts as not downloaded.
  m_ConfigMD5Info_local =
      LoadRecord<MD5ConfigSaveData>(kOldPrefKey, PathDefine::GetNetConfigPath(kFileName), GetDataVersion() <= 2)
          .value_or(MD5ConfigSaveData());
  // Lookups are rebuilt from the freshly read record before the upgrade step and before the proxy
  // is marked done, since the Find calls depend on them.
  m_ConfigMD5Info_local.RebuildLookups();
  CheckVersion();
  m_IsDone = true;
}

bool MD5ConfigDataProxy::DoPatch(int, int newVersion, std::string&) {
  // The file is written before the preference copy is dropped, so the upgrade to 3 doesn't remove
  // the old copy first. Other steps just rewrite the file.
  WriteToFile();
  if (newVersion == 3) DeleteArchivePref(kOldPrefKey);
  return true;
}

void MD5ConfigDataProxy::WriteToFile() {
  SaveObjToArchiveData(m_ConfigMD5Info_local, PathDefine::GetNetConfigPath(kFileName), false);
}

bool MD5ConfigDataProxy::CheckPicUpdate(const std::string& picNameID, PicMD5Type md5Type) const {
  if (picNameID.empty()) return false;
  // Same rule as Stale, but written out because one picture entry holds three tokens and only the
  // requested one counts. If the thumbnail tokens are "A" and "B" while both npic tokens are "C",
  // the thumbnail needs a download and the npic doesn't.
  const PictureMD5* local = m_ConfigMD5Info_local.FindPicture(picNameID);
  if (!local) return true;
  const PictureMD5* net = m_ConfigMD5Info_net.FindPicture(picNameID);
  if (!net) return false;
  return Field(*local, md5Type) != Field(*net, md5Type);
}

bool MD5ConfigDataProxy::CheckAssetbundleUpdate(const std::string& bundleFileName) const {
  if (bundleFileName.empty()) return false;
  return Stale(m_ConfigMD5Info_local.FindBundle(bundleFileName), m_ConfigMD5Info_net.FindBundle(bundleFileName));
}

bool MD5ConfigDataProxy::CheckUiImageUpdate(const std::string& nameID) const {
  if (nameID.empty()) return false;
  return Stale(m_ConfigMD5Info_local.FindUiImage(nameID), m_ConfigMD5Info_net.FindUiImage(nameID));
}

void MD5ConfigDataProxy::OnPicUpdateSuccess(const std::string& picNameID, PicMD5Type md5Type,
                                            std::span<const uint8_t> dataBytes) {
  if (picNameID.empty()) return;
  // The server's token is copied as it stands rather than computed from the bytes, so the next
  // CheckPicUpdate finds both sides equal. The bytes are not looked at in this case.
  if (const PictureMD5* net = m_ConfigMD5Info_net.FindPicture(picNameID)) {
    if (PictureMD5* local = m_ConfigMD5Info_local.PictureEntry(picNameID))
      Field(*local, md5Type) = Field(*net, md5Type);
    return;
  }
  // With neither a server token nor bytes there is nothing to record, and the local entry stays as
  // it was. A digest stored here is compared with the server's token once a list brings one.
  if (dataBytes.empty()) return;
  if (PictureMD5* local = m_ConfigMD5Info_local.PictureEntry(picNameID)) Field(*local, md5Type) = DigestOf(dataBytes);
}

void MD5ConfigDataProxy::OnAssetbundleUpdateSuccess(const std::string& bundleFileName,
                                                    std::span<const uint8_t> dataBytes) {
  if (bundleFileName.empty()) return;
  const AssetBundleMD5* net = m_ConfigMD5Info_net.FindBundle(bundleFileName);
  // Missing bytes matter only when the server has not listed the bundle; otherwise its token is
  // enough.
  if (!net && dataBytes.empty()) return;
  const std::string md5 = net ? net->md5 : DigestOf(dataBytes);
  if (AssetBundleMD5* local = m_ConfigMD5Info_local.BundleEntry(bundleFileName)) local->md5 = md5;
}

void MD5ConfigDataProxy::OnUiImageUpdateSuccess(const std::string& nameID, std::span<const uint8_t> dataBytes) {
  if (nameID.empty()) return;
  const UiImageMD5* net = m_ConfigMD5Info_net.FindUiImage(nameID);
  if (!net && dataBytes.empty()) return;
  // The token is settled before the local entry is requested, so an entry is not created without a
  // value for it.
  const std::string md5 = net ? net->md5 : DigestOf(dataBytes);
  if (UiImageMD5* local = m_ConfigMD5Info_local.UiImageEntry(nameID)) local->md5 = md5;
}

void MD5ConfigDataProxy::AddNetPicture(const TempData_BasePicture& picture, bool withBundles) {
  if (picture.picName.empty()) return;
  // A picture that appears in several lists shares one entry, and the list that arrives last sets
  // all three tokens.
  if (PictureMD5* entry = m_ConfigMD5Info_net.PictureEntry(picture.picName)) {
    entry->md5_npic = picture.picNpic.md5;
    entry->md5_thumbnail = picture.picThumbnail.md5;
    entry->md5_wallpaperThumbnail = picture.picWallpaperThumbnail.md5;
  }
  // Bundle tokens are recorded only when the caller asks for them and the picture is animated; for
  // other pictures the work ends with the three image tokens.
  if (!withBundles || static_cast<PictureSelfType>(picture.picType) != PictureSelfType::Animate) return;
  // The array points into the caller's picture and is used only within this call.
  const std::pair<AssetbundleType, const AssetInfo*> bundles[] = {
      {AssetbundleType::FAData_Line, &picture.picFaLine},
      {AssetbundleType::FAData_Color, &picture.picFaColor},
      {AssetbundleType::APScene, &picture.picAb},
  };
  for (const auto& [type, asset] : bundles) {
    // Entries are keyed by the bundle's file name, built from type and picture name, because
    // CheckAssetbundleUpdate looks up by file name and not by picture.
    if (AssetBundleMD5* entry =
            m_ConfigMD5Info_net.BundleEntry(PathDefine::GetAssetbundleFileName(type, picture.picName))) {
      entry->md5 = asset->md5;
    }
  }
}

void MD5ConfigDataProxy::AddNetUiImage(const std::string& nameID, const std::string& md5) {
  if (UiImageMD5* entry = m_ConfigMD5Info_net.UiImageEntry(nameID)) entry->md5 = md5;
}

void MD5ConfigDataProxy::OnFinishLoadNetPictureDataList(const std::shared_ptr<FinishLoadNetPictureDataListArgs>& args) {
  if (!args) return;
  for (const TempData_GalleryPicture& picture : args->picList) AddNetPicture(picture, true);
}

void MD5ConfigDataProxy::OnFinishLoadDailyPictureList(const std::shared_ptr<FinishLoadDailyPictureListArgs>& args) {
  if (!args) return;
  // Daily pictures pass false, so even an animated one adds no bundle tokens from this list.
  for (const TempData_DailyPicture& picture : args->picList) AddNetPicture(picture, false);
}

void MD5ConfigDataProxy::OnFinishLoadBannerConfig(const std::shared_ptr<FinishLoadBannerConfigArgs>& args) {
  if (!args) return;
  for (const TempData_BannerConfig& banner : args->tempBannerList) {
    AddNetUiImage(banner.picId, banner.picMd5);
    if (banner.extraPicture) AddNetPicture(*banner.extraPicture, true);
  }
}

void MD5ConfigDataProxy::OnFinishLoadEventConfig(const std::shared_ptr<FinishLoadEventConfigArgs>& args) {
  if (!args) return;
  for (const TempData_EventConfig& event : args->tempEventList) AddNetUiImage(event.picId, event.fileMd5);
}

void MD5ConfigDataProxy::OnFinishLoadFacebookPicConfig(const std::shared_ptr<FinishLoadFacebookPicConfigArgs>& args) {
  if (!args || !args->config) return;
  // The display image is recorded before the list is tested, so an answer without pictures still
  // delivers its token.
  AddNetUiImage(args->config->showPicId, args->config->showPicMd5);
  if (!args->config->picList) return;
  for (const TempData_FacebookPicture& picture : *args->config->picList) AddNetPicture(picture, false);
}

void MD5ConfigDataProxy::OnFinishLoadPictureConfig(const std::shared_ptr<FinishLoadPictureConfigArgs>& args) {
  if (!args) return;
  for (const TempData_GalleryPicture& picture : args->picList) AddNetPicture(picture, true);
}

void MD5ConfigDataProxy::OnFinishLoadFeatureConfig(const std::shared_ptr<FinishLoadFeatureConfigArgs>& args) {
  if (!args) return;
  for (const TempData_FeatureConfig& theme : args->featureList) {
    // Each theme image is optional, so only those with an id get an entry; the theme's pictures
    // are added regardless.
    if (!theme.listPic.empty()) AddNetUiImage(theme.listPic, theme.listPicMd5);
    if (!theme.detailPic.empty()) AddNetUiImage(theme.detailPic, theme.detailPicMd5);
    if (!theme.authorPic.empty()) AddNetUiImage(theme.authorPic, theme.authorHeadPicMd5);
    for (const TempData_FeaturePicture& picture : theme.pics) AddNetPicture(picture, true);
  }
}

void MD5ConfigDataProxy::OnFinishLoadDiscountIapConfig(const std::shared_ptr<FinishLoadDiscountIapConfigArgs>& args) {
  if (!args) return;
  for (const TempData_DiscountInfo& offer : args->discountInfoList) {
    // Subscription offers are skipped whole, so neither their window image nor their shop image
    // gets a server token here.
    if (offer.type == "subscribe") continue;
    AddNetUiImage(offer.windowPicId, offer.windowPicMd5);
    AddNetUiImage(offer.shopPicId, offer.shopPicMd5);
  }
}

void MD5ConfigDataProxy::OnFinishLoadGalleryFirstList(const std::shared_ptr<FinishLoadGalleryFirstListArgs>& args) {
  if (!args) return;
  for (const TempData_GalleryFirstList& list : args->allClassPicInfo) {
    for (const TempData_GalleryPicture& picture : list.picList) AddNetPicture(picture, true);
  }
}

void MD5ConfigDataProxy::OnFinishLoadRecommendPicture(const std::shared_ptr<FinishLoadRecommendPictureArgs>& args) {
  if (!args) return;
  for (const TempData_GalleryPicture& picture : args->picList) AddNetPicture(picture, true);
}

void MD5ConfigDataProxy::OnFinishLoadAvatarConfig(const std::shared_ptr<FinishLoadAvatarConfigArgs>& args) {
  if (!args) return;
  for (const TempData_AvatarConfig& avatar : args->tempList) {
    if (!avatar.avatarName.empty()) AddNetUiImage(avatar.avatarName, avatar.avatarMD5);
  }
}

void MD5ConfigDataProxy::OnFinishLoadFlipCardRequest(const std::shared_ptr<FinishLoadFlipCardRequestArgs>& args) {
  if (!args) return;
  for (const TempData_FlipCardInfo& flip : args->flipCardConfigList) {
    // Both the cards' pictures and the rewards are added without bundle tokens.
    for (const TempData_GalleryPicture& picture : flip.picList) AddNetPicture(picture, false);
    for (const TempData_GalleryPicture& picture : flip.rewardList) AddNetPicture(picture, false);
  }
}

}  // namespace Tessary::FD
