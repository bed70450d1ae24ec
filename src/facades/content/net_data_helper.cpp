/*
 * Gives the rest of the program one place to ask for downloaded content and activity state,
 * passing most questions on to the proxies of NetDataManager. Without a manager, queries answer
 * with a neutral value such as null, false or an empty string, and commands do nothing. The
 * flip-card functions hold rules of their own and change the activity record in place. The texture
 * pair at the end goes to the package loader instead, and what it loads has to be handed back.
 */
#include "facades/content/net_data_helper.h"

#include <algorithm>

#include "activities/easter/easter_activity_data_proxy.h"
#include "activities/flip_card/flip_card_activity_proxy.h"
#include "activities/tidy/tidy_activity_data_proxy.h"
#include "common/events/game_response_data.h"
#include "data/records/base_picture.h"
#include "data/records/picture_group.h"
#include "device/packages/ya_game_loader.h"
#include "engine/render/texture.h"
#include "facades/content/net_data_manager.h"
#include "facades/player/data_helper.h"
#include "framework/extensions/static_tool.h"
#include "net/avatars/net_avatar_frame_data_proxy.h"
#include "net/backup/net_backup_picture_data_proxy.h"
#include "net/catalogue/net_pictures.h"
#include "net/content/facebook_event_data_proxy.h"
#include "net/content/net_banner_data_proxy.h"
#include "net/daily/net_daily_data_proxy.h"
#include "net/gallery/net_picture_data_proxy.h"
#include "net/offers/net_offer_data_proxies.h"
#include "net/themes/net_feature_data_proxy.h"

namespace Tessary {
namespace {

/// The manager when it exists; never creates it.
NetDataManager* Manager() { return NetDataManager::InstanceNotAutoCreate().Get(); }

// These shortcuts look the manager up again on each call and store nothing, so a manager that
// appears or goes away is noticed at the next call. Callers test the result before using it.
FD::NetPictureDataProxy* Gallery() { return Manager() ? Manager()->netPicureDataProxy() : nullptr; }
FD::NetDailyDataProxy* Daily() { return Manager() ? Manager()->netDailyDataProxy() : nullptr; }
FD::NetFeatureDataProxy* Features() { return Manager() ? Manager()->netFeatureDataProxy() : nullptr; }
FD::NetEventDataProxy* News() { return Manager() ? Manager()->netEventDataProxy() : nullptr; }
FD::FacebookEventDataProxy* DeepLinks() { return Manager() ? Manager()->facebookEventDataProxy() : nullptr; }
FD::NetBackupPictureDataProxy* Backup() { return Manager() ? Manager()->netBackupPictureDataProxy() : nullptr; }
FD::FlipCardActivityProxy* Flips() { return Manager() ? Manager()->flipCardActivityProxy() : nullptr; }
FD::EasterActivityDataProxy* Easter() { return Manager() ? Manager()->easterActivityDataProxy() : nullptr; }
FD::TidyActivityDataProxy* Tidy() { return Manager() ? Manager()->tidyActivityDataProxy() : nullptr; }
FD::NetAvatarFrameDataProxy* Avatars() { return Manager() ? Manager()->netAvatarFrameDataProxy() : nullptr; }

}  // namespace

// Banners, news events and deep-link pictures.

const std::vector<NetBannerConfig>* NetDataHelper::GetNetBannerConfigs() {
  // Only the manager is tested here; the banner proxy is taken to exist along with it.
  return Manager() ? Manager()->netBannerDataProxy()->GetNetBannerConfigList() : nullptr;
}

const std::vector<NetEventConfig>* NetDataHelper::GetNetEventConfigs() {
  return News() ? News()->GetNetEventConfigList() : nullptr;
}

// False can also mean that there is no manager, so it does not prove that a list has arrived.
bool NetDataHelper::IsEventListLoading() { return News() && News()->IsEventListLoading(); }

bool NetDataHelper::IsExistEventId(std::string_view eventId) {
  return DeepLinks() && DeepLinks()->IsExistEvent(eventId);
}

const std::vector<FacebookPicture>* NetDataHelper::GetFacebookPicList() {
  return DeepLinks() ? DeepLinks()->GetFacebookPictureList() : nullptr;
}

// Pictures by name.

std::shared_ptr<IPicData> NetDataHelper::GetGalleryPictureData(std::string_view name) {
  return Gallery() ? Gallery()->GetNetPictureData(name) : nullptr;
}

std::shared_ptr<IPicData> NetDataHelper::GetDailyPictureData(std::string_view name) {
  return Daily() ? Daily()->GetPicture(name) : nullptr;
}

std::shared_ptr<IPicData> NetDataHelper::GetFacebookPic(std::string_view name) {
  if (!DeepLinks()) return nullptr;
  const FacebookPicture* picture = DeepLinks()->GetFacebookPicture(name);
  // The record is copied into a new shared object. The caller's picture therefore outlives the
  // proxy's list and does not follow later changes to it.
  return picture ? std::make_shared<FacebookPicture>(*picture) : nullptr;
}

std::shared_ptr<IPicData> NetDataHelper::GetFeaturePictureData(std::string_view name) {
  return Features() ? Features()->GetPicture(name) : nullptr;
}

std::shared_ptr<IPicData> NetDataHelper::GetBackupPicData(std::string_view name) {
  return Backup() ? Backup()->GetPictureData(name) : nullptr;
}

std::shared_ptr<IPicData> NetDataHelper::GetGenericPicData(std::string_view name, bool isIncludeBackup) {
  // No manager test is made here; the search and its handling of a miss belong to NetPictures.
  return NetPictures::Find(name, isIncludeBackup);
}

std::shared_ptr<JigsawPictureGroup> NetDataHelper::GetJigsawPictureByJigsawId(std::string_view jigsawId) {
  return NetPictures::FindJigsawGroup(jigsawId);
}

std::shared_ptr<JigsawPictureGroup> NetDataHelper::GetJigsawPictureByPicName(std::string_view picName) {
  if (!Manager()) return nullptr;
  // The gallery wins when both sources know the picture, and the backup is asked only after a
  // miss. The manager test above covers both proxies.
  if (auto group = Gallery()->GetJigsawGroupByPicName(picName)) return group;
  return Backup()->GetJigsawGroupByPicName(picName);
}

// Gallery classes and pages.

const std::vector<PictureClass>* NetDataHelper::GetAllPicClass() {
  // The proxy returns a reference, so null means that there is no gallery, while a gallery without
  // classes gives a pointer to an empty list. The list still belongs to the proxy.
  return Gallery() ? &Gallery()->GetAllPicClass() : nullptr;
}

void NetDataHelper::ClearCustomList() {
  if (Gallery()) Gallery()->ClearCustomList();
}

void NetDataHelper::SaveCustomClassList(const std::vector<PictureClass>& list) {
  // The proxy receives the address of the caller's own list, not a copy made here.
  if (Gallery()) Gallery()->SaveCustomClassList(&list);
}

std::optional<PictureClass> NetDataHelper::GetPicClassById(int id) {
  // An empty result stands both for an unknown id and for a missing gallery.
  return Gallery() ? Gallery()->GetPicClassById(id) : std::nullopt;
}

std::optional<PictureClass> NetDataHelper::GetPicClassByName(std::string_view name) {
  return Gallery() ? Gallery()->GetPicClassByName(name) : std::nullopt;
}

std::string NetDataHelper::ConvertClassIdToClassName(const std::vector<int>* classIdList) {
  // The list pointer is passed on untested, so a null list reaches the proxy as it is.
  return Gallery() ? Gallery()->ConvertClassIdToClassName(classIdList) : std::string();
}

const std::vector<std::string>* NetDataHelper::GetNetPictureList(int picClassId) {
  return Gallery() ? Gallery()->GetNetPictureList(picClassId) : nullptr;
}

bool NetDataHelper::IsNetPictureListLoading(int picClassId) {
  return Gallery() && Gallery()->IsClassDataLoading(picClassId);
}

// Without a gallery this is false, so "not at the end" does not promise that another page can be
// fetched.
bool NetDataHelper::IsNetPictureListEnd(int picClassId) { return Gallery() && Gallery()->IsClassDataEnd(picClassId); }

// Without a gallery this is false, which keeps a caller from starting a request that has nowhere
// to store its answer.
bool NetDataHelper::IsNeedRequestData(int picClassId) { return Gallery() && Gallery()->IsNeedRequestData(picClassId); }

bool NetDataHelper::IsReceivePicClassData() { return Gallery() && Gallery()->IsReceivePicClassData(); }

// Daily pictures.

const std::vector<std::string>* NetDataHelper::GetDailyPictureDataList() {
  return Daily() ? Daily()->GetPictureList() : nullptr;
}

std::string NetDataHelper::GetPicIdByDt(YTime::DateTime date) {
  // An empty string, not an error, is the answer when there is no daily proxy, so test for it
  // before looking a picture up by the id.
  return Daily() ? Daily()->GetPicIDByDt(date) : std::string();
}

std::optional<DailyRangeInfo> NetDataHelper::GetNetDataRange() {
  // The empty optional keeps "no daily proxy" apart from any range that the proxy reports.
  if (!Daily()) return std::nullopt;
  return Daily()->GetNetDailyRange();
}

bool NetDataHelper::DateIncludeDailyRange(YTime::DateTime date) {
  return Daily() && Daily()->DateIncludeDailyRange(date);
}

// Featured themes.

const std::vector<NetFeatureConfig>* NetDataHelper::GetNetFeatureConfigList() {
  return Features() ? Features()->GetFeatureConfigList() : nullptr;
}

const NetFeatureConfig* NetDataHelper::GetNetFeatureConfig(std::string_view featureId) {
  // The pointer refers to data that the caller does not own, and it is null when there is no
  // proxy.
  return Features() ? Features()->GetFeatureConfig(featureId) : nullptr;
}

bool NetDataHelper::IsNetFeatureListEnd() { return Features() && Features()->IsEnd(); }

// Offers, switches and recommendations.

const DiscountConfig* NetDataHelper::GetDiscountConfig() {
  // As with the banners, the test covers the manager and not the proxy behind it.
  return Manager() ? Manager()->netIapConfigDataProxy()->GetDiscountConfig() : nullptr;
}

bool NetDataHelper::IsShowComment() { return Manager() && Manager()->netSpecialConfigDataProxy()->IsShowComment(); }

const std::vector<std::string>* NetDataHelper::GetRecommendPictureList() {
  // The recommendations come from the backup proxy, not from the gallery.
  return Backup() ? &Backup()->GetRecommendPictureList() : nullptr;
}

// Pictures fetched ahead of use.

const PreloadPictureInfo* NetDataHelper::GetPreloadPictureInfo(std::string_view picName) {
  // This reads from the gallery proxy, the same one that the next function writes to.
  return Gallery() ? Gallery()->GetPreloadPictureInfo(picName) : nullptr;
}

void NetDataHelper::AddPreloadPictureInfo(const std::string& picName, YTime::DateTime date, bool thumbnail, bool npic) {
  if (Gallery()) Gallery()->AddPreloadPictureInfo(picName, date, thumbnail, npic);
}

void NetDataHelper::AddPreloadPicture(const std::vector<TempData_GalleryPicture>& picList) {
  // The type of the records picks the proxy: gallery records go to the gallery, and the overload
  // below sends daily records to the daily proxy.
  if (Gallery()) Gallery()->AddPreloadPicture(picList);
}

void NetDataHelper::AddPreloadPicture(const std::vector<TempData_DailyPicture>& picList) {
  if (Daily()) Daily()->AddPreloadPicture(picList);
}

// Avatar frames.

const std::vector<std::string>* NetDataHelper::GetAvatarIdList() {
  return Avatars() ? Avatars()->GetAvatarIdList() : nullptr;
}

const AvatarFrameConfig* NetDataHelper::GetAvatarConfig(std::string_view id) {
  return Avatars() ? Avatars()->GetAvatarConfig(id) : nullptr;
}

// A locked frame and a missing proxy both give false.
bool NetDataHelper::GetAvatarIsUnlock(std::string_view id) { return Avatars() && Avatars()->GetAvatarIsUnlock(id); }

const std::vector<std::string>* NetDataHelper::GetAllUnlockAvatar() {
  return Avatars() ? &Avatars()->GetAllUnlockAvatar() : nullptr;
}

std::string NetDataHelper::GetCurrentAvatar() { return Avatars() ? Avatars()->GetCurrentAvatar() : std::string(); }

void NetDataHelper::SetCurrentAvatar(const std::string& id) {
  if (Avatars()) Avatars()->SetCurrentAvatar(id);
}

const std::vector<std::string>* NetDataHelper::GetNewUnlockAvatar() {
  // This points at the proxy's own list, not at a copy, so read it before calling
  // ClearNewUnlockAvatar.
  return Avatars() ? &Avatars()->GetNewUnlockAvatar() : nullptr;
}

void NetDataHelper::ClearNewUnlockAvatar() {
  if (Avatars()) Avatars()->ClearNewUnlockAvatar();
}

// The flip-card activity.

namespace {

/// The tip is shown once a day, on at most this many days.
constexpr size_t kMaxFlipTipDays = 3;

}  // namespace

// The pointer is mutable and leads to the live record; SetHaveShowGuide_FlipCard writes through
// it.
FlipCardActivityData* NetDataHelper::GetData_FlipCard() { return Flips() ? Flips()->RunningActivityData() : nullptr; }

FlipCardActivityData* NetDataHelper::GetDataWithID_FlipCard(int activityId) {
  return Flips() ? Flips()->GetDataWithID(activityId) : nullptr;
}

bool NetDataHelper::FirstShowActivityWindow_FlipCard() {
  const FlipCardActivityData* activity = GetData_FlipCard();
  // With no running activity the answer is false, so no window is opened for nothing.
  return activity && !activity->haveShowMainWindow;
}

void NetDataHelper::SetHaveShowFlipCardActivityWindow(int activityId) {
  FlipCardActivityData* activity = GetDataWithID_FlipCard(activityId);
  // The flag works as a latch: repeated calls stop here, so the event is raised at most once for
  // each time the flag goes from false to true.
  if (!activity || activity->haveShowMainWindow) return;
  // The flag is set before the event, so handlers that read it see the new value.
  activity->haveShowMainWindow = true;
  if (GameResponse::Data::onFlipCardShowMainTagChanged.HasHandlers())
    GameResponse::Data::onFlipCardShowMainTagChanged();
}

// With Monday and Tuesday recorded, a second look on Tuesday gives false and one on Wednesday
// gives true. Once Wednesday is recorded the list holds three dates, and the size test refuses
// every later day.
bool NetDataHelper::CheckNeedShowGuide_FlipCard() {
  const FlipCardActivityData* activity = GetData_FlipCard();
  if (!activity || activity->markWindowOpenDate.size() >= kMaxFlipTipDays) return false;
  const YTime::DateTime now = DataHelper::GetTime();
  // An empty list passes none_of, which allows the very first tip.
  return std::none_of(activity->markWindowOpenDate.begin(), activity->markWindowOpenDate.end(),
                      [now](YTime::DateTime day) { return CFrameWork::StaticTool::IsSameDay(day, now); });
}

void NetDataHelper::SetHaveShowGuide_FlipCard() {
  // Checking again keeps the list to one date a day and three in all, however often this is
  // called. It also proves that a running activity exists, which the next line relies on.
  if (!CheckNeedShowGuide_FlipCard()) return;
  GetData_FlipCard()->markWindowOpenDate.push_back(DataHelper::GetTime());
}

bool NetDataHelper::HaveClaimRewardPic_FlipCard(int activityId) {
  const FlipCardActivityData* activity = GetDataWithID_FlipCard(activityId);
  return activity && activity->haveClaimRewardPic;
}

void NetDataHelper::ClaimRewardPic_FlipCard(int activityId) {
  if (Flips()) Flips()->ClaimRewardPic(activityId);
}

std::vector<FlipCardActivityPicData> NetDataHelper::GetNormalPicList_FlipCard(int activityId) {
  const FlipCardActivityData* activity = GetDataWithID_FlipCard(activityId);
  // The caller gets a copy, so marking a card in it does not change the activity;
  // SetNormalPicHaveFlip_FlipCard does that.
  return activity ? activity->containPicNameArray : std::vector<FlipCardActivityPicData>{};
}

void NetDataHelper::SetNormalPicHaveFlip_FlipCard(int activityId, std::string_view picName) {
  FlipCardActivityData* activity = GetDataWithID_FlipCard(activityId);
  // A record can only have come through Flips(), so the calls on it in the loop need no test of
  // their own.
  if (picName.empty() || !activity) return;
  for (FlipCardActivityPicData& card : activity->containPicNameArray) {
    if (card.picName != picName) continue;
    // The card is marked before the proxy is told, so that OnSetFlip and TryAddTask run with this
    // flip already in the record.
    card.haveFlip = true;
    // A token is taken only after a card has matched, so an unknown name costs nothing.
    Flips()->ChangeToken(activityId, -1);
    Flips()->OnSetFlip(activityId);
    Flips()->TryAddTask(activityId, FlipCardTaskTypeEnum::Flip5Time);
    // Only the first card with the name is handled, which also limits the cost to one token.
    return;
  }
}

std::vector<std::string> NetDataHelper::GetRewardPicList_FlipCard(int activityId) {
  const FlipCardActivityData* activity = GetDataWithID_FlipCard(activityId);
  return activity ? activity->rewardsPicNameArray : std::vector<std::string>{};
}

std::vector<FlipCardTask> NetDataHelper::GetTaskList_FlipCard(int activityId) {
  const FlipCardActivityData* activity = GetDataWithID_FlipCard(activityId);
  return activity ? activity->taskArray : std::vector<FlipCardTask>{};
}

void NetDataHelper::SetTaskFinish_FlipCard(int activityId, int taskType) {
  // The cast does not check the range, so the caller must pass a number that is a valid
  // FlipCardTaskTypeEnum value.
  if (Flips()) Flips()->SetTaskFinish(activityId, static_cast<FlipCardTaskTypeEnum>(taskType));
}

void NetDataHelper::SetTaskHaveClaim_FlipCard(int activityId, int taskType) {
  if (Flips()) Flips()->SetTaskCalimed(activityId, static_cast<FlipCardTaskTypeEnum>(taskType));
}

int NetDataHelper::GetToken_FlipCard(int activityId) {
  const FlipCardActivityData* activity = GetDataWithID_FlipCard(activityId);
  return activity ? activity->tokenCount : 0;
}

YTime::DateTime NetDataHelper::GetEndDt_FlipCard(int activityId) {
  const FlipCardActivityData* activity = GetDataWithID_FlipCard(activityId);
  // For an unknown activity the end is the present moment, so a countdown to it has no time left
  // to show.
  return activity ? activity->EndDt : YTime::DateTime::Now();
}

std::pair<std::string, std::string> NetDataHelper::GetTileAndDesc_FlipCard(int activityId) {
  const FlipCardActivityData* activity = GetDataWithID_FlipCard(activityId);
  // Both keys are copied, and an unknown activity gives two empty strings.
  return activity ? std::pair{activity->titleKey, activity->descKey} : std::pair<std::string, std::string>{};
}

int NetDataHelper::GetTaskFinishPicCount_FlipCard(int activityId) {
  const FlipCardActivityData* activity = GetDataWithID_FlipCard(activityId);
  return activity ? activity->finishedPicCount : 0;
}

int NetDataHelper::GetTaskFlipPicCount_FlipCard(int activityId) {
  const FlipCardActivityData* activity = GetDataWithID_FlipCard(activityId);
  // This count is worked out by the record when asked, whereas the finished count above is read
  // from a stored field.
  return activity ? activity->FlippedCount() : 0;
}

// The Easter activity.

FD::EasterActivityData* NetDataHelper::GeEasterActivityData() {
  return Easter() ? Easter()->GeEasterActivityData() : nullptr;
}

FD::EasterActivityData* NetDataHelper::GetValidEasterActivityData() {
  return Easter() ? Easter()->GetValidEasterActivityData() : nullptr;
}

bool NetDataHelper::SetEasterAcitityLevelStatus(int id, EasterActivityLevelStatus status) {
  // False covers both a change that the proxy turned down and a missing proxy.
  return Easter() && Easter()->SetEasterAcitityLevelStatus(id, status);
}

bool NetDataHelper::SetEasterAcitityGiftStatus(int id, EasterActivityGiftStatus status) {
  return Easter() && Easter()->SetEasterAcitityGiftStatus(id, status);
}

bool NetDataHelper::SetAllLevelStatusToCanUnlock() { return Easter() && Easter()->SetAllLevelStatusToCanUnlock(); }

bool NetDataHelper::ResetEasterActivityNeedRedTip() { return Easter() && Easter()->ResetEasterActivityNeedRedTip(); }

void NetDataHelper::SetInEasterActivity() {
  if (Easter()) Easter()->SetInActivity();
}

// The -1 marks a missing proxy, so test for it before adding the result to a total.
float NetDataHelper::SetOutEasterActivityAndGetTime() { return Easter() ? Easter()->SetOutActivityAndGetTime() : -1; }

void NetDataHelper::AddEasterActivityShowRecord() {
  if (Easter()) Easter()->AddEasterActivityShowRecord();
}

// The tidy-up activity.

TidyActivityInfo* NetDataHelper::GetTidyActivityInfo(bool checkTime, bool checkAsset) {
  // Both switches go to the proxy unchanged. The result can be null, so test it before use.
  return Tidy() ? Tidy()->GetTidyActivityInfo(checkTime, checkAsset) : nullptr;
}
LevelInfo* NetDataHelper::GetTidyActivityLevelInfo(int levelId) { return Tidy() ? Tidy()->GetLevel(levelId) : nullptr; }
LevelInfo* NetDataHelper::GetTidyCanUnlockByKeyLevel() { return Tidy() ? Tidy()->GetCanUnlockByKeyLevel() : nullptr; }
bool NetDataHelper::UnlockLevelByKey(int levelId) { return Tidy() && Tidy()->UnlockLevelByKey(levelId); }
// Zero means either that none are held or that there is no proxy.
int NetDataHelper::GetTidyPropCount(TidyPorpType type) { return Tidy() ? Tidy()->GetPropCount(type) : 0; }
bool NetDataHelper::AddTidyPropCount(TidyPorpType type, int count) { return Tidy() && Tidy()->AddProp(type, count); }
void NetDataHelper::ClearAllTidyLevelRedTip() {
  if (Tidy()) Tidy()->ClearAllLevelRedTip();
}
bool NetDataHelper::FinishLevel(int levelId) { return Tidy() && Tidy()->FinishLevel(levelId); }
bool NetDataHelper::UnlockTidyLevelHelp(int levelId) { return Tidy() && Tidy()->UnlockLevelHelp(levelId); }
bool NetDataHelper::TidyLevelIsUnlockHelp(int levelId) { return Tidy() && Tidy()->LevelIsUnlockHelp(levelId); }
TidyTaskData* NetDataHelper::GetTidyTaskData() { return Tidy() ? Tidy()->GetTidyTaskData() : nullptr; }
bool NetDataHelper::SetTidyTaskFinished(TidyTaskType type) { return Tidy() && Tidy()->SetTaskFinished(type); }
bool NetDataHelper::ClamTidyTask(TidyTaskType type) { return Tidy() && Tidy()->ClaimTask(type); }
int NetDataHelper::GetTidyTaskRewardKeyCount(TidyTaskType type) {
  // This and the key count below are static members of the proxy class, so they answer even when
  // no manager exists.
  return FD::TidyActivityDataProxy::GetTaskRewardKeyCount(type);
}
int NetDataHelper::GetTidyUnlockLevelNeedKeyCount() { return FD::TidyActivityDataProxy::kUnlockLevelNeedKeyCount; }

std::optional<YAssetResult<engine::Texture>> NetDataHelper::LoadTidyTexture(const std::string& name) {
  if (name.empty()) return std::nullopt;
  engine::Ref<YAGameLoader> loader = YAGameLoader::Instance();
  if (!loader) return std::nullopt;
  auto loaded = loader->LoadYAssetSync<engine::Texture>(GameYAPackage::YA_STORAGEGAME, name, false);
  // Two failures are told apart here: no result at all, and a result that holds no texture. Both
  // become an empty optional, so a caller needs one test.
  if (!loaded || !*loaded) return std::nullopt;
  // The caller now holds the handle and should give it to ReleaseTidyTexture when the texture is
  // no longer shown.
  return loaded;
}

void NetDataHelper::ReleaseTidyTexture(std::optional<YAssetResult<engine::Texture>>& handle) {
  // Release is a callable that may be unset, so it is tested before the call.
  if (handle && handle->Release) handle->Release();
  // Emptying the caller's own handle makes a second call do nothing, so the same texture is not
  // released twice through it.
  handle.reset();
}

}  // namespace Tessary
