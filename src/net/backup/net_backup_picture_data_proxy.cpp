/*
 * Keeps local copies of gallery, daily and feature pictures that arrive through the picture,
 * banner and flip-card events and through the recommendation request. These routes meet in
 * AddPicture, which updates the record of that name or creates it in the store for its kind. A
 * record is shared by a saved list and a lookup by name, so one refresh shows in both. Jigsaw
 * groups are built from the gallery records, again at each load and then picture by picture.
 */
#include "net/backup/net_backup_picture_data_proxy.h"

#include <algorithm>

#include "common/events/game_response_common.h"
#include "common/events/game_response_net_load.h"
#include "common/events/payloads/common_args.h"
#include "common/events/payloads/net_load_args.h"
#include "data/paths/path_define.h"
#include "data/proxies/running_proxy.h"
#include "data/records/player_pictures.h"
#include "data/records/player_save_data.h"
#include "data/records/temp_picture_records.h"
#include "engine/core/log.h"
#include "net/api/load_type.h"
#include "net/api/net_config_data_loader.h"
#include "net/catalogue/net_pictures.h"
#include "net/content/net_banner_config.h"
#include "net/gallery/net_picture_data_proxy.h"
#include "net/records/temp_config_records.h"

namespace Tessary::FD {
namespace {

/// The gallery's class name for the picture's class ids; empty before the content manager runs.
std::string ClassNameOf(const std::vector<int>& classIds) {
  const NetPictureDataProxy* gallery = RunningProxy<NetPictureDataProxy>::Get();
  return gallery ? gallery->ConvertClassIdToClassName(&classIds) : std::string();
}

using NetLoad = GameResponse::NetLoad;

template <typename Picture>
std::shared_ptr<Picture> Find(const std::map<std::string, std::shared_ptr<Picture>, std::less<>>& dic,
                              std::string_view name) {
  auto it = dic.find(name);
  return it == dic.end() ? nullptr : it->second;
}

/// The record of that name, or a new one added to the lookup and appended to the stored list.
template <typename Picture>
std::shared_ptr<Picture> TakeOrCreate(std::map<std::string, std::shared_ptr<Picture>, std::less<>>& dic,
                                      std::vector<std::shared_ptr<Picture>>& list, const std::string& name) {
  // The known object is reused, not replaced, so jigsaw groups and earlier callers of
  // GetPictureData that hold it see the refreshed values.
  if (auto known = Find(dic, name)) return known;
  auto picture = std::make_shared<Picture>();
  picture->picName = name;
  // The same pointer goes into both: the lookup is what gets searched, the list is what gets
  // saved.
  dic.emplace(name, picture);
  list.push_back(picture);
  return picture;
}

template <typename Picture>
void FillLookup(std::map<std::string, std::shared_ptr<Picture>, std::less<>>& dic,
                const std::vector<std::shared_ptr<Picture>>& list) {
  dic.clear();
  for (const auto& picture : list) {
    // emplace keeps the first entry, so of two stored records with one name only the earlier can
    // be found.
    if (picture && !picture->picName.empty()) dic.emplace(picture->picName, picture);
  }
}

}  // namespace

NetBackupPictureDataProxy::~NetBackupPictureDataProxy() = default;

// The comparison is exact, so "daily" or an empty class counts as Gallery.
NetBackupPictureDataProxy::PictureKind NetBackupPictureDataProxy::KindOf(const TempData_GalleryPicture& temp) {
  if (temp.picClass == "Daily") return PictureKind::Daily;
  if (temp.picClass == "Feature") return PictureKind::Feature;
  return PictureKind::Gallery;
}

void NetBackupPictureDataProxy::Init() {
  GameResponse::Common::onNetDataInitFinish.Add(this, &NetBackupPictureDataProxy::OnNetDataInitFinish);
  NetLoad::onFinishLoadPictureConfig.Add(this, &NetBackupPictureDataProxy::OnFinishLoadPictureConfig);
  NetLoad::onFinishLoadBannerConfig.Add(this, &NetBackupPictureDataProxy::OnFinishLoadBannerConfig);
  NetLoad::onFinishLoadFlipCardRequest.Add(this, &NetBackupPictureDataProxy::OnFinishLoadFlipCardRequest);
}

void NetBackupPictureDataProxy::Load() {
  m_picSaveData =
      LoadRecord<BackupPictureSaveData>(kOldPrefKey, PathDefine::GetNetConfigPath(kFileName), GetDataVersion() <= 2)
          .value_or(BackupPictureSaveData());
  // The record must be in memory and indexed before the version check, because DoPatch writes
  // m_picSaveData to the file.
  RebuildLookups();
  CheckVersion();
  m_IsDone = true;
}

void NetBackupPictureDataProxy::RebuildLookups() {
  FillLookup(m_galleryPicDic, m_picSaveData.galleryPicList);
  FillLookup(m_dailyPicDic, m_picSaveData.dailyPicList);
  FillLookup(m_featurePicDic, m_picSaveData.featurePicList);
  // Groups hold pointers to the records of the former lookup, so they are dropped and built anew.
  // Only gallery pictures form groups.
  m_jigsawDic.clear();
  for (const auto& [name, picture] : m_galleryPicDic) AddToJigsawGroup(picture);
}

bool NetBackupPictureDataProxy::DoPatch(int, int newVersion, std::string& error) {
  try {
    // Only marks the need; OnNetDataInitFinish sends the request later.
    if (newVersion == 2) m_isNeedDownloadPictureConfig = true;
    WriteToFile();
    // The file is written before the old preference is deleted: if writing throws, the catch below
    // reports the error and the old data is still there.
    if (newVersion == 3) DeleteArchivePref(kOldPrefKey);
    return true;
  } catch (const std::exception& failure) {
    error = failure.what();
    return false;
  }
}

void NetBackupPictureDataProxy::WriteToFile() {
  SaveObjToArchiveData(m_picSaveData, PathDefine::GetNetConfigPath(kFileName), false);
}

std::shared_ptr<IPicData> NetBackupPictureDataProxy::GetPictureData(std::string_view name) const {
  if (name.empty()) return nullptr;
  // A name present in several stores gives the gallery record first, then the daily, then the
  // feature one.
  if (auto picture = Find(m_galleryPicDic, name)) return picture;
  if (auto picture = Find(m_dailyPicDic, name)) return picture;
  return Find(m_featurePicDic, name);
}

std::shared_ptr<JigsawPictureGroup> NetBackupPictureDataProxy::GetJigsawGroupByJigsawId(
    std::string_view jigsawId) const {
  if (jigsawId.empty()) return nullptr;
  return Find(m_jigsawDic, jigsawId);
}

std::shared_ptr<JigsawPictureGroup> NetBackupPictureDataProxy::GetJigsawGroupByPicName(std::string_view picName) const {
  // Only the gallery lookup is asked, so the name of a daily or feature picture gives nullptr.
  auto picture = picName.empty() ? nullptr : Find(m_galleryPicDic, picName);
  if (!picture || picture->jigsawId.empty()) return nullptr;
  return GetJigsawGroupByJigsawId(picture->jigsawId);
}

void NetBackupPictureDataProxy::AddPicture(const TempData_GalleryPicture& temp, PictureKind kind) {
  // The name is the key of every store, so a picture without one is ignored.
  if (temp.picName.empty()) return;
  switch (kind) {
    case PictureKind::Gallery: {
      auto picture = TakeOrCreate(m_galleryPicDic, m_picSaveData.galleryPicList, temp.picName);
      picture->Copy(temp);
      // Derived from the record's class ids, so it is set again after each Copy. It stays empty
      // while the gallery proxy is not running, until the picture is added again.
      picture->picClassName = ClassNameOf(picture->classIdList);
      AddToJigsawGroup(picture);
      break;
    }
    case PictureKind::Daily: {
      auto picture = TakeOrCreate(m_dailyPicDic, m_picSaveData.dailyPicList, temp.picName);
      picture->Copy(temp);
      // The ids are taken from `temp` here, an absent list becoming an empty one, and must be set
      // before the class name is derived from them.
      picture->classIdList = temp.picClassIdList.value_or(std::vector<int>());
      picture->picClassName = ClassNameOf(picture->classIdList);
      break;
    }
    case PictureKind::Feature: {
      auto picture = TakeOrCreate(m_featurePicDic, m_picSaveData.featurePicList, temp.picName);
      picture->Copy(temp);
      picture->picClassName = ClassNameOf(picture->classIdList);
      break;
    }
  }
}

void NetBackupPictureDataProxy::AddToJigsawGroup(const std::shared_ptr<NormalPicture>& picture) {
  if (!picture || picture->jigsawId.empty()) return;
  auto& group = m_jigsawDic[picture->jigsawId];
  if (!group) {
    group = std::make_shared<JigsawPictureGroup>();
    group->set_groupId(picture->jigsawId);
  }
  auto& members = group->picList();
  // Membership goes by name, so a picture that is refreshed does not enter its group twice.
  const bool known = std::any_of(members.begin(), members.end(), [&](const std::shared_ptr<IPicData>& member) {
    return member && member->GetPicNameID() == picture->picName;
  });
  if (!known) members.push_back(picture);
  // Sorted on each call, also for a known member, since its order may have changed with the
  // refresh. The highest order comes first.
  std::sort(members.begin(), members.end(), [](const std::shared_ptr<IPicData>& a, const std::shared_ptr<IPicData>& b) {
    return a->GetPicOrder() > b->GetPicOrder();
  });
  // One new member can shift the others, so all are numbered again: with orders 5 and 2 in the
  // group, adding 3 gives 5, 3, 2, and the picture of order 2 moves from index 1 to 2. The lookup
  // supplies the gallery type that has jigsawIndex, and the pointer comparison makes sure it is
  // the same object.
  for (size_t i = 0; i < members.size(); ++i) {
    if (auto gallery = Find(m_galleryPicDic, members[i]->GetPicNameID()); gallery && gallery == members[i]) {
      gallery->jigsawIndex = static_cast<int>(i);
    }
  }
}

void NetBackupPictureDataProxy::OnNetDataInitFinish(const std::shared_ptr<NetDataInitFinishArgs>&) {
  if (!m_isNeedDownloadPictureConfig) return;
  // Cleared before the work, so a later event of this kind does not repeat the request.
  m_isNeedDownloadPictureConfig = false;
  std::vector<std::string> missing;
  const PlayerPictures* pictures = RunningProxy<PlayerPictures>::Get();
  for (const MyPictureInfo& info : pictures ? pictures->GetAllMyPic(true) : std::vector<MyPictureInfo>()) {
    if (!info.picNameID.empty() && !NetPictures::Find(info.picNameID, true)) {
      missing.push_back(info.picNameID);
    }
  }
  // With nothing missing, no request is sent.
  if (!missing.empty()) NetConfigDataLoader::Instance()->RequestMultiPictureConfig(missing, nullptr);
}

void NetBackupPictureDataProxy::OnFinishLoadPictureConfig(const std::shared_ptr<FinishLoadPictureConfigArgs>& args) {
  if (!args || args->picList.empty()) return;
  for (const TempData_GalleryPicture& temp : args->picList) AddPicture(temp, KindOf(temp));
  // Written once after the whole batch, not once per picture. The banner, flip-card and
  // recommendation routes change only the records in memory.
  WriteToFile();
}

void NetBackupPictureDataProxy::OnFinishLoadBannerConfig(const std::shared_ptr<FinishLoadBannerConfigArgs>& args) {
  if (!args) return;
  for (const TempData_BannerConfig& banner : args->tempBannerList) {
    if (!banner.extraPicture) continue;
    // Pictures attached to other banner types are not stored here.
    if (NetBannerConfig::ParseToBannerType(banner.bannerType) != NetBannerType::dailybanner) continue;
    AddPicture(*banner.extraPicture, KindOf(*banner.extraPicture));
  }
}

void NetBackupPictureDataProxy::OnFinishLoadFlipCardRequest(
    const std::shared_ptr<FinishLoadFlipCardRequestArgs>& args) {
  if (!args) return;
  for (const TempData_FlipCardInfo& activity : args->flipCardConfigList) {
    // Both lists go to the gallery store whatever their class says; KindOf is not asked, so a
    // "Daily" picture from a flip card still lands there.
    for (const TempData_GalleryPicture& temp : activity.picList) AddPicture(temp, PictureKind::Gallery);
    for (const TempData_GalleryPicture& temp : activity.rewardList) AddPicture(temp, PictureKind::Gallery);
  }
}

void NetBackupPictureDataProxy::RequestRecommendPicture(const std::string& picName, OnFinish onFinish) {
  // One request at a time: a second caller is told Loading at once and is not queued for the
  // running request's answer.
  if (m_isLoading) {
    onFinish(NetLoadResponseType::Loading);
    return;
  }
  // Set before the request, because an answer may come during the call itself; set afterwards, the
  // flag would then stay true and block later requests.
  m_isLoading = true;
  NetConfigDataLoader::Instance()->RequestRecommendPictureList(
      picName,
      {this, [this, onFinish](NetLoadResponseType result, const std::shared_ptr<FinishLoadRecommendPictureArgs>& args) {
         OnRecommendAnswered(result, args, onFinish);
       }});
}

void NetBackupPictureDataProxy::OnRecommendAnswered(NetLoadResponseType result,
                                                    const std::shared_ptr<FinishLoadRecommendPictureArgs>& args,
                                                    const OnFinish& onFinish) {
  // Cleared before the result is looked at, so a failed request does not block the next one, and a
  // handler called below may already ask again.
  m_isLoading = false;
  if (result != NetLoadResponseType::Success) return;
  // An empty answer leaves the former recommendations in place.
  if (args && !args->picList.empty()) {
    m_recommendPicList.clear();
    for (const TempData_GalleryPicture& temp : args->picList) {
      // Stored before the events below, so their handlers can already find these pictures through
      // GetPictureData.
      AddPicture(temp, KindOf(temp));
      m_recommendPicList.push_back(temp.picName);
    }
  }
  // The order is fixed: first this event, then the caller's onFinish, then the "after" event,
  // whose handlers can count on onFinish having returned.
  if (NetLoad::onFinishLoadRecommendPicture.HasHandlers()) NetLoad::onFinishLoadRecommendPicture(args);
  onFinish(NetLoadResponseType::Success);
  if (NetLoad::onAfterFinishLoadRecommendPicture.HasHandlers()) NetLoad::onAfterFinishLoadRecommendPicture(args);
}

}  // namespace Tessary::FD
