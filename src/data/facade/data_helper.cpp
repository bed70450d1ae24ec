/*
 * Answers the app's questions about props, purchases, pictures, language and guide steps through
 * static calls that find the data manager anew each time and never create it. While it is absent,
 * counts are 0, changes are refused and the remaining answers are chosen so that callers can carry
 * on. The picture questions build on each other: GetMyPic gives the player's record and
 * GetGenericPicData the catalogue entry, and the unlock, watermark and recovery rules combine them
 * with the player's purchases. Apart from the time of the last accepted click, the state read and
 * changed here belongs to the proxies and GlobalData.
 */
#include "data/facade/data_helper.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "common/events/game_response_data.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/global/global_data.h"
#include "common/time/time_manager.h"
#include "data/caches/data_cache_manager.h"
#include "data/files/file_helper.h"
#include "data/files/file_util.h"
#include "data/guide/guide_data_proxy.h"
#include "data/language/language_proxy.h"
#include "data/manager/data_manager.h"
#include "data/paths/path_define.h"
#include "data/props/user_prop_data_proxy.h"
#include "data/purchases/gzo_data_proxy.h"
#include "data/records/pic_data.h"
#include "data/records/picture_group.h"
#include "data/records/player_save_data.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Tessary {
namespace {

// The pointer is only borrowed: look it up in each call and do not store it, since the manager may
// not exist yet or may be gone later.
FD::DataManager* Manager() { return FD::DataManager::InstanceNotAutoCreate().Get(); }

// Null when there is no manager or it has no prop data, so one test of the result covers both
// cases.
FD::UserPropDataProxy* Props() {
  FD::DataManager* manager = Manager();
  return manager ? manager->userPropData() : nullptr;
}

FD::GzoDataProxy* Purchases() {
  FD::DataManager* manager = Manager();
  return manager ? manager->gzoDataProxy() : nullptr;
}

// Only the text is lowered, so the word must be given in lower case: "Reward" matches "reward",
// but no text matches the word "Reward". The size test also keeps std::equal from reading past the
// end of the word. The unsigned char parameters matter because std::tolower is undefined for
// negative values other than EOF.
bool LowerEquals(std::string_view text, std::string_view word) {
  if (text.empty() || text.size() != word.size()) return false;
  return std::equal(text.begin(), text.end(), word.begin(),
                    [](unsigned char a, unsigned char b) { return std::tolower(a) == b; });
}

}  // namespace

// Before the time manager exists YTime's own date answers, so two calls on either side of its
// creation may come from different clocks. GetTime works the same way.
YTime::DateTime DataHelper::GetDate() {
  auto manager = Game::TimeManager::InstanceNotAutoCreate();
  return manager ? manager->GetDate() : YTime::DateTime::Today();
}

YTime::DateTime DataHelper::GetTime() {
  auto manager = Game::TimeManager::InstanceNotAutoCreate();
  return manager ? manager->GetTime() : YTime::DateTime::Now();
}

bool DataHelper::IsNewUser() { return GlobalData::isNewUser; }
bool DataHelper::IsNewUser_4_0_0() { return GlobalData::isNewUser_4_0_0.Get(); }
std::optional<std::string> DataHelper::GetLastPaintingPicNameID_OnQuit() {
  return GlobalData::lastPaintingPicNameID_OnQuit.Get();
}
int DataHelper::GetTotalLoginDayCount() { return GlobalData::activeDayCount.Get(); }
// The second flag is set by CallExchangeHintAndBuckets, so the coin display stays hidden once a
// player has traded everything in.
bool DataHelper::IsHideCoinUI() { return IsNewUser_4_0_0() || GlobalData::haveAllExchangeProp.Get(); }

// Here and in the counts below, 0 means either that the player has none or that there is no prop
// data yet; the caller cannot tell which.
int DataHelper::GetUnicornCount() { return Props() ? Props()->UnicornCount() : 0; }
int DataHelper::GetCoinCount() { return Props() ? Props()->CoinCount() : 0; }
int DataHelper::GetHintCount() { return Props() ? Props()->HintCount() : 0; }
int DataHelper::GetBucketCount() { return Props() ? Props()->BucketCount() : 0; }
int DataHelper::GetVideoTokenCount() { return Props() ? Props()->VideoTokenCount() : 0; }
int DataHelper::GetPropCount(PropType type) { return Props() ? Props()->GetPropCount(type) : 0; }
// A negative count spends, as CallExchangeHintAndBuckets does. False can also mean that there is
// no prop data, in which case nothing has changed.
bool DataHelper::AddCoinCount(int count, PropChangedReason reason) {
  return Props() && Props()->AddCoinCount(count, reason, true);
}
bool DataHelper::AddUnicornCount(int count, PropChangedReason reason) {
  return Props() && Props()->AddUnicornCount(count, reason, true);
}
bool DataHelper::AddHintCount(int count, PropChangedReason reason) {
  return Props() && Props()->AddHintCount(count, reason, true);
}
bool DataHelper::AddBucketCount(int count, PropChangedReason reason) {
  return Props() && Props()->AddBucketCount(count, reason, true);
}
bool DataHelper::AddVideoTokenCount(int count, PropChangedReason reason) {
  return Props() && Props()->AddVideoTokenCount(count, reason, true);
}
bool DataHelper::AddPropCount(int count, PropType type, PropChangedReason reason, bool saveImmediately,
                              bool isSendMsg) {
  return Props() && Props()->AddPropCount(count, type, reason, saveImmediately, isSendMsg);
}
bool DataHelper::IsCanGatherDailyHintReward() { return Props() && Props()->IsCanGatherDailyHintReward(); }
bool DataHelper::GatherDailyHintReward() { return Props() && Props()->GatherDailyHintReward(); }
// The list is not the caller's to free, and it is null without prop data, so test it before
// iterating.
const std::vector<ExchangeInfo>* DataHelper::GetExchangeInfoList(PropType type) {
  return Props() ? Props()->GetExchangeInfoList(type) : nullptr;
}
const MultiExchangeInfo* DataHelper::GetNewUserExchangePackage() {
  return Props() ? Props()->GetNewUserExchangeInfo() : nullptr;
}
bool DataHelper::ExchangeNewUserPackage() { return Props() && Props()->ExchangeNewUserInfo(); }
bool DataHelper::IsCanExchangePropByCoin(const ExchangeInfo& info) {
  return Props() && Props()->IsCanExchangePropByCoin(info);
}
bool DataHelper::IsCanExchangePropByCoin(const MultiExchangeInfo& info) {
  return Props() && Props()->IsCanExchangePropByCoin(info);
}
bool DataHelper::ExchangePropByCoin(const ExchangeInfo& info) { return Props() && Props()->ExchangePropByCoin(info); }
bool DataHelper::ExchangePropByCoin(const MultiExchangeInfo& info) {
  return Props() && Props()->ExchangePropByCoin(info);
}
const NewUserReward* DataHelper::GetNewUserReward() { return Props() ? Props()->GetNewUserReward() : nullptr; }
void DataHelper::GatherNewUserReward() {
  if (Props()) Props()->GatherNewUserReward();
}

// Each unicorn is worth one item and the coins are rounded up to whole items. If
// kCoinsPerExchangeItem were 100, 250 coins would give (250 + 99) / 100 = 3, and with 3 unicorns
// the total would be 6. The test for positive coins keeps a negative balance from reducing the
// total. The result is at least 1, even for a player who has nothing.
int DataHelper::GetCanExchangeHintsOrBucketsCount() {
  const int coins = GetCoinCount();
  int total = GetUnicornCount();
  if (coins > 0) total += (coins + kCoinsPerExchangeItem - 1) / kCoinsPerExchangeItem;
  return total < 2 ? 1 : total;
}

// Trades the whole balance of coins and unicorns for hintsCount hints and fills the rest with
// buckets: of 6 items with 4 taken as hints, 2 become buckets.
bool DataHelper::CallExchangeHintAndBuckets(int hintsCount) {
  // Must be computed before the balances are cleared, since it reads them; afterwards it would
  // come to 1.
  const int items = GetCanExchangeHintsOrBucketsCount();
  // Asking for more hints than there are items is refused before anything is spent.
  if (items < hintsCount) {
    engine::LogError("What! Exchange Prop Count Error");
    return false;
  }
  // Adding the negated balance is how everything is spent; the reason marks these changes as parts
  // of one exchange.
  AddCoinCount(-GetCoinCount(), PropChangedReason::AllExchange);
  AddUnicornCount(-GetUnicornCount(), PropChangedReason::AllExchange);
  // A share of zero is not added at all, so a player who takes only hints causes no bucket change.
  if (hintsCount > 0) AddHintCount(hintsCount, PropChangedReason::AllExchange);
  if (items - hintsCount > 0) AddBucketCount(items - hintsCount, PropChangedReason::AllExchange);
  // Set before the event below, so a handler that asks IsHideCoinUI already gets the new answer.
  GlobalData::haveAllExchangeProp.Set(true);
  if (GameResponse::Data::onPlayerAllExchanged.HasHandlers()) {
    GameResponse::Data::onPlayerAllExchanged(std::make_shared<PlayerAllExchangedArgs>());
  }
  // TODO: UIBridge::onCallAllPanelRefresh with CallAllPanelRefreshType::AllExchangeCoinsAndStars, once the
  // navigation code defines the refresh types.
  return true;
}

bool DataHelper::HasUnlimitedhints() {
  return false;  // TODO: PurchaseDataProxy::HasUnlimitedhints
}
bool DataHelper::IsVip() { return Purchases() && Purchases()->IsVip(); }
bool DataHelper::IsRealVip() { return Purchases() && Purchases()->IsRealVip(); }
bool DataHelper::IsVirtualVip() { return Purchases() && Purchases()->IsVirtualVip(); }
bool DataHelper::IsForeverVip() { return Purchases() && Purchases()->IsForeverVip(); }
int DataHelper::GetVipLevel() { return Purchases() ? Purchases()->VipLevel() : 0; }
void DataHelper::RecordIapInfo(std::string_view productId) {
  if (Purchases()) Purchases()->RecordIapInfo(productId);
}
bool DataHelper::IsExistIapInfo(std::string_view productId) {
  return Purchases() && Purchases()->IsExistIapInfo(productId);
}
void DataHelper::RecordDiscountIapInfo(std::string_view discountName, std::string_view productId) {
  if (Purchases()) Purchases()->RecordDiscountIapInfo(discountName, productId);
}
bool DataHelper::IsExistDiscountIapInfo(std::string_view discountName, std::string_view productId) {
  return Purchases() && Purchases()->IsExistDiscountIapInfo(discountName, productId);
}

// Unlimited hints cover every type, while VIP covers all but All and PopHint: a VIP gets true for
// WaterMark and false for PopHint. Code that asks for All therefore does not learn whether the
// player is a VIP.
bool DataHelper::HasRemoveAds(RemoveAdType type) {
  if (!Manager()) return false;
  if (HasUnlimitedhints()) return true;
  if (!IsVip()) return false;
  return type != RemoveAdType::All && type != RemoveAdType::PopHint;
}

// Unlimited hints are tested first, so a player who has both is type 1, not 2. Type 0 is a player
// with neither.
int DataHelper::GetPlayerType() {
  if (HasUnlimitedhints()) return 1;
  return IsVip() ? 2 : 0;
}

bool DataHelper::IsVipOrSuperVip() { return HasUnlimitedhints() || IsVip(); }

MyPictureInfo* DataHelper::GetMyPic(std::string_view) {
  return nullptr;  // TODO: PlayerDataProxy::GetMyPic
}
// Having a record at all counts as painted; finishing is a separate flag inside the record.
bool DataHelper::IsPictureHasPainted(std::string_view picNameID) { return GetMyPic(picNameID) != nullptr; }
bool DataHelper::IsPictureHasFinished(std::string_view picNameID) {
  const MyPictureInfo* pic = GetMyPic(picNameID);
  return pic && pic->isFinished;
}
bool DataHelper::IsPicMyLike(std::string_view) {
  return false;  // TODO: PlayerDataProxy::IsPicMyLike
}
bool DataHelper::IsPicHasWatchedUnlockVideo(std::string_view) {
  return false;  // TODO: PlayerDataProxy::IsPicHasWatchedUnlockVideo
}
bool DataHelper::IsPicHasCoinUnlock(std::string_view) {
  return false;  // TODO: PlayerDataProxy::IsPicHasCoinUnlock
}
int DataHelper::player_GetPicTrialCount(std::string_view) {
  return -1;  // TODO: PlayerDataProxy::GetPicTrialCount
}

// An unfinished picture never qualifies, whatever the player bought. A finished one does when it
// is a wallpaper, when the player's purchases cover WaterMark, or when its own record carries the
// flag.
bool DataHelper::IsPicRemoveWatermark(std::string_view picName) {
  if (picName.empty() || !IsPictureHasFinished(picName)) return false;
  if (IsWallpaperPic(picName) || HasRemoveAds(RemoveAdType::WaterMark)) return true;
  const MyPictureInfo* pic = GetMyPic(picName);
  return pic && pic->isRemoveWatermark;
}

// True means unlocked, and an empty name counts as unlocked, as does a picture with no entry in
// the list of that type.
bool DataHelper::GetPicUnlokData(std::string_view picNameID, PicTypeInUI type) {
  if (picNameID.empty()) return true;
  auto record = GetPicDataWithType(picNameID, type);
  // The local shared pointer keeps the entry alive while the overload below works on the raw one.
  return GetPicUnlokData(record.get());
}

// What the player has already done with the picture comes first, so one that was painted stays
// open even if its unlock type becomes Video later. After that only Video pictures can be locked.
// A storybook picture among them opens while trials remain: a count of 2 opens it, 0 or -1 does
// not. VIP is not asked about here.
bool DataHelper::GetPicUnlokData(const IPicData* picture) {
  if (!picture) return true;
  const std::string name = picture->GetPicNameID();
  if (IsPictureHasPainted(name) || IsPicHasWatchedUnlockVideo(name) || IsPicHasCoinUnlock(name)) return true;
  if (picture->GetPicUnlockType() != PicUnlockType::Video) return true;
  if (HasUnlimitedhints()) return true;
  return picture->GetPicDataType() == PicDataType::Storybook && player_GetPicTrialCount(name) > 0;
}

// The two flags work separately: one deletes the progress and texture files, the other drops the
// cached textures. Deleting the files alone could leave the old picture showing from the cache.
void DataHelper::DeletePicSaveData(std::string_view picNameID, bool deletePicProgressData, bool deleteTexCache) {
  if (deletePicProgressData) FileHelper::DeletePicSaveDataAndTex(picNameID);
  // TODO: PlayerDataProxy::DeletePicSaveData when the data manager exists.
  if (deleteTexCache) {
    if (auto caches = FD::DataCacheManager::InstanceNotAutoCreate()) caches->RemoveTextureCache(picNameID);
  }
}

// A finished picture needs recovery when either of its painted images is missing: with Paint_Low
// present and Paint_High gone the answer is true. The aspect goes into the path, so it must be
// settled before the files are looked for.
bool DataHelper::IsPicShouldRecover(std::string_view picNameID) {
  if (picNameID.empty() || !IsPictureHasFinished(picNameID)) return false;
  // TODO: PlayerDataSyncMerge::IsPicNeedRecover
  const PicAspectType aspect = IsWallpaperPic(picNameID) ? PicAspectType::Wallpaper : PicAspectType::Normal;
  return !(FileUtil::Exists(PathDefine::GetPicTexturePath(picNameID, PicTextureType::Paint_Low, aspect)) &&
           FileUtil::Exists(PathDefine::GetPicTexturePath(picNameID, PicTextureType::Paint_High, aspect)));
}

// Looks for the small image alone, so a picture that lacks only Paint_High needs recovery by the
// rule above but not by this one.
bool DataHelper::IsPicShouldRecove_Paint_Low(std::string_view picNameID) {
  if (picNameID.empty() || !IsPictureHasFinished(picNameID)) return false;
  const PicAspectType aspect = IsWallpaperPic(picNameID) ? PicAspectType::Wallpaper : PicAspectType::Normal;
  return !FileUtil::Exists(PathDefine::GetPicTexturePath(picNameID, PicTextureType::Paint_Low, aspect));
}

void DataHelper::AddGroupLike(const BasePictureGroup* group) {
  if (!group) return;
  // TODO: PlayerDataProxy::AddLikePic for every picture of the group.
}
void DataHelper::UnAddGroupLike(const BasePictureGroup* group) {
  if (!group) return;
  // TODO: PlayerDataProxy::UnAddLikePic for every picture of the group.
}
bool DataHelper::IsGroupMyLike(const BasePictureGroup* group) {
  if (!group) return false;
  const auto& pictures = group->picList();
  // One liked picture is enough for the whole group. Null entries are skipped, and an empty group
  // is not liked.
  return std::any_of(pictures.begin(), pictures.end(),
                     [](const auto& pic) { return pic && IsPicMyLike(pic->GetPicNameID()); });
}
bool DataHelper::IsPictureGroupAllFinish(const BasePictureGroup* group) {
  // The count is tested so that an empty group does not pass as finished.
  return group && group->Count() > 0 && group->isFinishAll();
}

std::shared_ptr<IPicData> DataHelper::GetGenericPicData(std::string_view picNameID) {
  if (picNameID.empty()) return nullptr;
  return nullptr;  // TODO: NetDataHelper::GetGenericPicData(picNameID, true)
}

std::shared_ptr<IPicData> DataHelper::GetPicDataWithType(std::string_view picName, PicTypeInUI type) {
  if (picName.empty()) return nullptr;
  if (type == PicTypeInUI::baseType) return GetGenericPicData(picName);
  return nullptr;  // TODO: NetDataHelper's daily, featured, social-event, backup and gallery lists.
}

std::string DataHelper::GetUiImageUrl(std::string_view) {
  return {};  // TODO: NetAssetDataProxy::GetUiImageUrl
}

// False covers both a known picture that is no wallpaper and an unknown one; the similar questions
// below share this.
bool DataHelper::IsWallpaperPic(std::string_view picNameID) {
  auto record = GetGenericPicData(picNameID);
  return record && record->GetIsWallpaper();
}
bool DataHelper::IsAPPic(std::string_view picNameID) {
  auto record = GetGenericPicData(picNameID);
  return record && record->GetIsAPPic();
}
bool DataHelper::IsTrialPic(std::string_view picNameID) {
  auto record = GetGenericPicData(picNameID);
  return record && record->CanTrial();
}
int DataHelper::GetPicTrialStepCount(std::string_view picNameID) {
  auto record = GetGenericPicData(picNameID);
  // The -1 sets an unknown picture apart from one whose step count is 0.
  return record ? record->GetTrialStepCount() : -1;
}
bool DataHelper::IsJigsawPic(std::string_view picNameID) {
  auto record = GetGenericPicData(picNameID);
  return record && record->IsJigsawPic();
}

// Without a manager the text is empty rather than the key, so a label filled that early must be
// set again later.
std::string DataHelper::GetLocalizationText(std::string_view key) {
  FD::DataManager* manager = Manager();
  return manager ? manager->languageProxy()->GetText(key) : std::string();
}

engine::SystemLanguage DataHelper::GetCurrentLanguage() {
  FD::DataManager* manager = Manager();
  return manager ? manager->languageProxy()->currentLanguage() : engine::SystemLanguage::English;
}

// A step reported while the guide proxy's IsDone is false is dropped, not kept for later.
void DataHelper::AddGuideStep(std::string_view step) {
  FD::DataManager* manager = Manager();
  if (manager && manager->guideProxy()->IsDone()) manager->guideProxy()->AddGuideStep(step);
}

// Without a manager every step counts as finished, so code that starts a guide on a false answer
// stays quiet.
bool DataHelper::CheckGuideStep(std::string_view step) {
  FD::DataManager* manager = Manager();
  return !manager || manager->guideProxy()->IsFinishedGuideStep(step);
}

// Asking also claims the click: a true answer starts the cooldown for every caller, since they
// share one time. A refused click leaves that time alone, so rapid tapping does not prolong the
// wait. If the cooldown were 0.5, a click at 10.0 would pass, one at 10.3 would fail and one at
// 10.5 would pass.
bool DataHelper::CheckAndSetClickGolalCD() {
  const float now = static_cast<float>(engine::Time::GameTime());
  if (now - lastGlobalClickTime < kGlobalClickCooldown) return false;
  lastGlobalClickTime = now;
  return true;
}

// These four ignore case but need the whole word: "REWARD" matches, while "rewards" or a word with
// a space before it does not.
bool DataHelper::IsRewardCollectEvenType(std::string_view str) { return LowerEquals(str, "reward"); }
bool DataHelper::IsDeepLinkBonusPic(std::string_view str) { return LowerEquals(str, "bonus_pic"); }
bool DataHelper::IsDeepLinkSinglePic(std::string_view str) { return LowerEquals(str, "picture"); }
bool DataHelper::IsDeepLinkFeature(std::string_view str) { return LowerEquals(str, "featured"); }

// The missing manager is answered first with true, the same result that the English default of
// GetCurrentLanguage would give.
bool DataHelper::IsEventDefaultUseFacebook() {
  if (!Manager()) return true;
  // TODO: PlayerDataProxy::HasCollectedEvent — a player who collected an event keeps the social page.
  return GetCurrentLanguage() != engine::SystemLanguage::ChineseSimplified;
}

}  // namespace Tessary
