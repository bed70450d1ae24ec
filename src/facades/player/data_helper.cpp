/*
 * Gives the rest of the game one static front to the player's data: props, purchases, pictures,
 * login, tasks, achievements, guide steps and texts. A call looks up the manager that owns the
 * data, forwards to the right proxy, and answers with a fixed fallback such as 0, false or nullptr
 * when that manager is absent. A few methods hold rules of their own and combine several sources,
 * such as the coin exchange, the picture unlock, the recovery check and the banner height. Results
 * aren't cached here, while the click cooldown keeps its last timestamp between calls.
 */
#include "facades/player/data_helper.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "commerce/purchases/pay_manager.h"
#include "common/events/game_response_data.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/global/global_data.h"
#include "common/time/time_manager.h"
#include "common/util/game_util.h"
#include "data/catalogue/picture_catalogue.h"
#include "data/files/file_helper.h"
#include "data/files/file_util.h"
#include "data/guide/guide_data_proxy.h"
#include "data/paths/path_define.h"
#include "data/paths/ui_image_addresses.h"
#include "data/props/user_prop_data_proxy.h"
#include "data/purchases/gzo_data_proxy.h"
#include "data/purchases/player_premium.h"
#include "data/purchases/purchase_data_proxy.h"
#include "data/records/pic_data.h"
#include "data/records/picture_group.h"
#include "data/records/player_save_data.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "facades/content/net_data_helper.h"
#include "facades/content/net_data_manager.h"
#include "facades/data_manager/data_manager.h"
#include "framework/text/text_format.h"
#include "net/content/facebook_event_data_proxy.h"
#include "net/content/facebook_link_data_proxy.h"
#include "net/content/net_asset_data_proxy.h"
#include "net/gallery/net_picture_data_proxy.h"
#include "net/language/language_proxy.h"
#include "picture/caches/data_cache_manager.h"
#include "platform/sdk/sdk_manager.h"
#include "progress/achievements/achievement_data_proxy.h"
#include "progress/achievements/achievement_reward_data_proxy.h"
#include "progress/cloud/account_info_manager.h"
#include "progress/daily/daily_task_data_proxy.h"
#include "progress/level/level_data_proxy.h"
#include "progress/login/player_login_proxy.h"
#include "progress/save/player_data_proxy.h"
#include "progress/sync/player_data_sync_merge.h"

namespace Tessary {
namespace {

// The bottom banner ad: 50 dp high; a pad gives it 15 % of the canvas, and a ratio past a fifth is a bad answer.
constexpr float kAdBannerDp = 50;
// Applied to the height the SDK reports before it is converted to canvas units; the estimated
// heights don't use it.
constexpr float kAdBannerPixelScale = 1.125f;
// Canvas units added to a height estimated from a ratio, but not to one the SDK reported or to the
// pad's share.
constexpr float kAdBannerMargin = 30;
// Equals 50 / 800, the share that a banner of 50 points takes on a screen 800 points high. It also
// replaces a ratio of zero or less.
constexpr float kDefaultAdBannerRatio = 0.0625f;
constexpr float kMaxAdBannerRatio = 0.2f;
// In canvas units, not dp: the floor under the 15 % share, which it overrides on a canvas lower
// than about 333 units.
constexpr float kPadAdBannerMinHeight = 50;
constexpr float kPadAdBannerShare = 0.15f;
constexpr float kPadHomeIndicatorExtra = 50;

// Looks the manager up without creating it, so a query made very early or during shutdown can't
// bring it to life. The result may be null and is fetched afresh on each call; the callers here
// use it at once and don't store it.
FD::DataManager* Manager() { return FD::DataManager::InstanceNotAutoCreate().Get(); }

// The proxy helpers follow one pattern: null means that the data manager is absent, and the caller
// turns that into its own fallback. A manager that exists is taken to have its proxies.
FD::UserPropDataProxy* Props() {
  FD::DataManager* manager = Manager();
  return manager ? manager->userPropData() : nullptr;
}

FD::GzoDataProxy* Purchases() {
  FD::DataManager* manager = Manager();
  return manager ? manager->gzoDataProxy() : nullptr;
}

FD::PlayerDataProxy* Player() {
  FD::DataManager* manager = Manager();
  return manager ? manager->playerDataProxy() : nullptr;
}

FD::PlayerLoginProxy* Login() {
  FD::DataManager* manager = Manager();
  return manager ? manager->playerLoginProxy() : nullptr;
}

FD::DailyTaskDataProxy* Tasks() {
  FD::DataManager* manager = Manager();
  return manager ? manager->dailyTaskDataProxy() : nullptr;
}

FD::AchievementDataProxy* Counters() {
  FD::DataManager* manager = Manager();
  return manager ? manager->achievementDataProxy() : nullptr;
}

FD::AchievementRewardDataProxy* Rewards() {
  FD::DataManager* manager = Manager();
  return manager ? manager->achievementRewardDataProxy() : nullptr;
}

FD::LevelDataProxy* Level() {
  FD::DataManager* manager = Manager();
  return manager ? manager->levelDataProxy() : nullptr;
}

// The sync merge is a singleton of its own, so it can be absent while the data manager exists, and
// its callers test it separately.
FD::PlayerDataSyncMerge* Merge() { return FD::PlayerDataSyncMerge::InstanceNotAutoCreate().Get(); }

// Only text is lowered, so word must already be in lower case: "Bonus_Pic" matches "bonus_pic",
// but a word with a capital letter would never match. Empty text matches nothing.
bool LowerEquals(std::string_view text, std::string_view word) {
  if (text.empty() || text.size() != word.size()) return false;
  // The sizes are equal by now, which this form of std::equal needs because it gets no end for
  // word. Taking unsigned char keeps std::tolower defined for bytes above 127.
  return std::equal(text.begin(), text.end(), word.begin(),
                    [](unsigned char a, unsigned char b) { return std::tolower(a) == b; });
}

}  // namespace

YTime::DateTime DataHelper::GetDate() { return Game::TimeManager::Today(); }

YTime::DateTime DataHelper::GetTime() { return Game::TimeManager::Now(); }

bool DataHelper::IsNewUser() { return GlobalData::isNewUser; }
bool DataHelper::IsNewUser_4_0_0() { return GlobalData::isNewUser_4_0_0.Get(); }
std::optional<std::string> DataHelper::GetLastPaintingPicNameID_OnQuit() {
  return GlobalData::lastPaintingPicNameID_OnQuit.Get();
}
int DataHelper::GetTotalLoginDayCount() { return GlobalData::activeDayCount.Get(); }
// The second flag is set by CallExchangeHintAndBuckets, so the coin display goes away once a
// player has exchanged everything; for a user who is new by the first test it is hidden without an
// exchange.
bool DataHelper::IsHideCoinUI() { return IsNewUser_4_0_0() || GlobalData::haveAllExchangeProp.Get(); }

int DataHelper::GetUnicornCount() { return Props() ? Props()->UnicornCount() : 0; }
int DataHelper::GetCoinCount() { return Props() ? Props()->CoinCount() : 0; }
int DataHelper::GetHintCount() { return Props() ? Props()->HintCount() : 0; }
int DataHelper::GetBucketCount() { return Props() ? Props()->BucketCount() : 0; }
int DataHelper::GetVideoTokenCount() { return Props() ? Props()->VideoTokenCount() : 0; }
int DataHelper::GetPropCount(PropType type) { return Props() ? Props()->GetPropCount(type) : 0; }
// Passes a fixed true as the third argument, as the adders for the other single props do;
// AddPropCount leaves both of its flags to the caller. False also covers a missing data manager. A
// negative count takes away, which is how CallExchangeHintAndBuckets clears the balance.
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
bool DataHelper::GatherDailyHintReward() {
  if (!Props()) return false;
  // The amounts come from the purchase configuration, which hangs on the pay manager and not on
  // the data manager. When it is missing, the proxy is called with 0 hints and 0 buckets.
  const PackageReward* daily = GetDailyPackageReward();
  return Props()->GatherDailyHintReward(daily ? daily->hintCount : 0, daily ? daily->bucketCount : 0);
}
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

// Turns two balances into a number of items: each unicorn counts as one, and the coins are divided
// by kCoinsPerExchangeItem and rounded up. A player with 3 unicorns and 1 coin gets 4. The result
// is at least 1, so even empty balances give one item.
int DataHelper::GetCanExchangeHintsOrBucketsCount() {
  const int coins = GetCoinCount();
  int total = GetUnicornCount();
  // Adding kCoinsPerExchangeItem - 1 before the integer division rounds up, so a started batch
  // counts in full: 1 coin gives 1 item, and kCoinsPerExchangeItem + 1 coins give 2. The test
  // keeps a negative balance from lowering the total.
  if (coins > 0) total += (coins + kCoinsPerExchangeItem - 1) / kCoinsPerExchangeItem;
  return total < 2 ? 1 : total;
}

// Empties the coin and unicorn balances and pays them out as props: hintsCount items become hints
// and the rest become buckets. With 5 items and a hintsCount of 2 the player gets 2 hints and 3
// buckets. Asking for more hints than there are items is refused before anything changes.
bool DataHelper::CallExchangeHintAndBuckets(int hintsCount) {
  // Must be read before the balances are cleared; afterwards the same call would return its
  // minimum of 1.
  const int items = GetCanExchangeHintsOrBucketsCount();
  if (items < hintsCount) {
    engine::LogError("What! Exchange Prop Count Error");
    return false;
  }
  AddCoinCount(-GetCoinCount(), PropChangedReason::AllExchange);
  AddUnicornCount(-GetUnicornCount(), PropChangedReason::AllExchange);
  if (hintsCount > 0) AddHintCount(hintsCount, PropChangedReason::AllExchange);
  if (items - hintsCount > 0) AddBucketCount(items - hintsCount, PropChangedReason::AllExchange);
  // Set before the two events, so a listener that asks IsHideCoinUI() while it refreshes already
  // gets the new answer.
  GlobalData::haveAllExchangeProp.Set(true);
  if (GameResponse::Data::onPlayerAllExchanged.HasHandlers()) {
    GameResponse::Data::onPlayerAllExchanged(std::make_shared<PlayerAllExchangedArgs>());
  }
  if (UIBridge::onCallAllPanelRefresh.HasHandlers()) {
    auto refresh = std::make_shared<CallAllPanelRefreshArgs>();
    refresh->m_refreshType = CallAllPanelRefreshType::AllExchangeCoinsAndStars;
    UIBridge::onCallAllPanelRefresh(refresh);
  }
  return true;
}

bool DataHelper::HasUnlimitedhints() { return FD::PlayerPremium::HasUnlimitedhints(); }
bool DataHelper::IsVip() { return FD::PlayerPremium::IsVip(); }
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

bool DataHelper::HasRemoveAds(RemoveAdType type) { return FD::PlayerPremium::HasRemoveAds(type); }

// Unlimited hints are tested first, so a player who has both them and VIP is reported as 1, not 2;
// 0 means neither.
int DataHelper::GetPlayerType() {
  if (HasUnlimitedhints()) return 1;
  return IsVip() ? 2 : 0;
}

bool DataHelper::IsVipOrSuperVip() { return FD::PlayerPremium::IsVipOrSuperVip(); }

namespace {

engine::Ref<PayManager> Pay() { return PayManager::InstanceNotAutoCreate(); }
// Null when the pay manager is absent or has no configuration, so callers need one test for both
// cases.
const IapMapConfigData* IapMapData() { return Pay() ? Pay()->iapMapConfigData() : nullptr; }

}  // namespace

// Here nullopt tells the caller that there is no price to show, while GetProductPriceValue and
// GetProductPriceSymbol fall back to 0 and an empty string. A 0 from there can therefore mean an
// unknown price and must not be read as a free product.
std::optional<std::string> DataHelper::GetProductShowPrice(ProductName productName) {
  return Pay() ? Pay()->GetProductShowPrice(productName) : std::nullopt;
}
std::optional<std::string> DataHelper::GetProductShowPrice(std::string_view productId) {
  return Pay() ? Pay()->GetProductShowPrice(productId) : std::nullopt;
}
float DataHelper::GetProductPriceValue(ProductName productName) {
  return Pay() ? Pay()->GetProductPriceValue(productName) : 0.f;
}
float DataHelper::GetProductPriceValue(std::string_view productId) {
  return Pay() ? Pay()->GetProductPriceValue(productId) : 0.f;
}
std::string DataHelper::GetProductPriceSymbol(ProductName productName) {
  return Pay() ? Pay()->GetProductPriceSymbol(productName) : std::string();
}
std::string DataHelper::GetProductPriceSymbol(std::string_view productId) {
  return Pay() ? Pay()->GetProductPriceSymbol(productId) : std::string();
}
const IapMap* DataHelper::GetIapMapByProductName(ProductName productName) {
  return IapMapData() ? IapMapData()->GetIapProductInfo(productName) : nullptr;
}
const IapMap* DataHelper::GetIapMapByProductId(std::string_view productId) {
  return IapMapData() ? IapMapData()->GetIapProductInfo(productId) : nullptr;
}
std::optional<std::string> DataHelper::GetShowPrice_Unlimitedhints() {
  return GetProductShowPrice(kUnlimitedhintsProductId);
}
const PackageReward* DataHelper::GetSubPackageReward() {
  // The configuration returns a reference, and its address is passed on so that null can stand for
  // a missing configuration. The object isn't the caller's to delete.
  return IapMapData() ? &IapMapData()->GetSubPackageReward() : nullptr;
}
const PackageReward* DataHelper::GetPackageReward(int id) {
  return IapMapData() ? IapMapData()->GetPackageReward(id) : nullptr;
}
const PackageReward* DataHelper::GetNewUserPackageReward(int id) {
  return IapMapData() ? IapMapData()->GetNewUserPackageReward(id) : nullptr;
}
const PackageReward* DataHelper::GetDailyPackageReward() {
  return IapMapData() ? &IapMapData()->GetDailyPackageReward() : nullptr;
}

// Null means that there is no save record for the picture, or no data manager. IsPictureHasPainted
// and IsPictureHasFinished build on this, so without a manager they answer false for any picture.
MyPictureInfo* DataHelper::GetMyPic(std::string_view picNameID) {
  return Player() ? Player()->GetMyPic(picNameID) : nullptr;
}
std::vector<MyPictureInfo> DataHelper::GetAllMyPic(bool includeStoryPic) {
  return Player() ? Player()->GetAllMyPic(includeStoryPic) : std::vector<MyPictureInfo>();
}
std::vector<MyPictureInfo> DataHelper::GetAllFinishPic(bool includeStoryPic) {
  return Player() ? Player()->GetAllFinishPic(includeStoryPic) : std::vector<MyPictureInfo>();
}
bool DataHelper::PicClassIsLocked(int claseId) { return FD::NetPictureDataProxy::ClassIsLocked(claseId); }
int DataHelper::GetAllFinishPicCount() { return Player() ? Player()->GetAllFinishPicCount() : 0; }
int DataHelper::GetPictureEnterCount(std::string_view picName) {
  return Player() ? Player()->GetPictureEnterCount(picName) : 0;
}
void DataHelper::RecordPictureEnterCount(std::string_view picName) {
  if (Player()) Player()->RecordPictureEnterCount(picName);
}
int DataHelper::GetAllEnterPicCount() { return Player() ? Player()->GetAllEnterPicCount() : 0; }
std::vector<std::string> DataHelper::GetRecentEnterPics() {
  return Player() ? Player()->GetRecentEnterPics() : std::vector<std::string>();
}
std::vector<std::string> DataHelper::GetRecentFinishPics() {
  return Player() ? Player()->GetRecentFinishPics() : std::vector<std::string>();
}
// Without a data manager the answer is nullopt, not an empty list, so the caller can tell the two
// apart.
std::optional<std::vector<std::string>> DataHelper::GetAllCollectedEventIds() {
  return Player() ? Player()->GetAllCollectedEventIds() : std::nullopt;
}
std::optional<std::vector<std::string>> DataHelper::GetAllCollectedEventPicIDs() {
  return Player() ? Player()->GetAllCollectedEventPicIDs() : std::nullopt;
}
bool DataHelper::IsEventIdHasCollected(std::string_view eventId) {
  return Player() && Player()->IsEventIdHasCollected(eventId);
}
const std::vector<std::string>* DataHelper::GetDislikePicList() {
  return Player() ? Player()->GetDislikePicList() : nullptr;
}
bool DataHelper::IsDisLikePicture(std::string_view picName) { return Player() && Player()->IsDisLikePicture(picName); }
void DataHelper::AddDislikePicture(const std::vector<std::string>& picList) {
  if (Player()) Player()->AddDislikePicture(&picList);
}
void DataHelper::RemoveDislikePicture(const std::vector<std::string>& picList) {
  if (Player()) Player()->RemoveDislikePicture(&picList);
}
bool DataHelper::IsPictureHasRemoveWatermark(std::string_view picNameID) {
  return Player() && Player()->IsPictureHasRemoveWatermark(picNameID);
}
bool DataHelper::IsJigsawHasRemoveWatermark(std::string_view jigsawId) {
  return Player() && Player()->IsJigsawHasRemoveWaterMark(jigsawId);
}
bool DataHelper::RemovePictureWatermark(std::string_view picNameID) {
  return Player() && Player()->RemovePicWatermark(picNameID);
}
bool DataHelper::RemoveJigsawWaterMark(std::string_view jigsawId) {
  return Player() && Player()->RemoveJigsawWaterMark(jigsawId);
}
// Clears the player record and the achievement rewards; this method itself calls no other proxy.
// Player() being non-null shows that the manager exists, which is why Rewards() is used without a
// test of its own.
void DataHelper::DeletePlayerData() {
  if (!Player()) return;
  Player()->DeleteData();
  Rewards()->DeleteData();
}
bool DataHelper::IsNeedUpdateApp() { return Player() && Player()->IsNeedUpdateApp(); }
// Having a save record is the whole test, so a picture counts as painted from its first record on,
// finished or not.
bool DataHelper::IsPictureHasPainted(std::string_view picNameID) { return GetMyPic(picNameID) != nullptr; }
bool DataHelper::IsPictureHasFinished(std::string_view picNameID) {
  const MyPictureInfo* pic = GetMyPic(picNameID);
  return pic && pic->isFinished;
}
bool DataHelper::IsPicMyLike(std::string_view picNameID) { return Player() && Player()->IsPicMyLike(picNameID); }
std::vector<std::string> DataHelper::GetAllMyLikePic() {
  return Player() ? Player()->GetAllMyLikePic() : std::vector<std::string>();
}
void DataHelper::AddLike(std::string_view picNameID) {
  if (Player() && !picNameID.empty()) Player()->AddLikePic(picNameID);
}
void DataHelper::UnAddLike(std::string_view picNameID) {
  if (Player() && !picNameID.empty()) Player()->UnAddLikePic(picNameID);
}
std::shared_ptr<JigsawPictureGroup> DataHelper::GetJigsawPictureByJigsawId(std::string_view jigsawId) {
  return PictureCatalogue::Current().GetJigsawPictureByJigsawId(jigsawId);
}
// Takes two steps: from the picture name to its record, then from the record's jigsaw id to the
// set. An unknown picture and one with a missing or empty id both give nullptr.
std::shared_ptr<JigsawPictureGroup> DataHelper::GetJigsawPictureByPicName(std::string_view picNameID) {
  std::shared_ptr<IPicData> picture = PictureCatalogue::Current().GetGenericPicData(picNameID);
  if (!picture) return nullptr;
  const std::optional<std::string> jigsawId = picture->GetJigsawId();
  return jigsawId && !jigsawId->empty() ? GetJigsawPictureByJigsawId(*jigsawId) : nullptr;
}
bool DataHelper::IsPicHasWatchedUnlockVideo(std::string_view picNameID) {
  return Player() && Player()->IsPicHasWatchedUnlockVideo(picNameID);
}
void DataHelper::AddWatchUnlockVideoPic(std::string_view picNameID) {
  if (Player()) Player()->AddWatchUnlockVideoPic(picNameID, true);
}
bool DataHelper::IsPicHasCoinUnlock(std::string_view picNameID) {
  return Player() && Player()->IsPicHasCoinUnlock(picNameID);
}
bool DataHelper::AddCoinUnlockVideoPic(std::string_view picNameID) {
  return Player() && Player()->AddCoinUnlockVideoPic(picNameID);
}
// Here -1 marks a missing data manager and keeps it apart from a real count of 0. GetPicUnlokData
// asks for more than 0, so neither value opens a picture there.
int DataHelper::player_GetPicTrialCount(std::string_view picNameID) {
  return Player() ? Player()->GetPicTrialCount(picNameID) : -1;
}
int DataHelper::player_GetPicWatchTrialADCount(std::string_view picNameID) {
  return Player() ? Player()->GetPicWatchTrialADCount(picNameID) : 0;
}
void DataHelper::player_SetPicTrialCount(std::string_view picNameID, int count) {
  // This setter and the _ByWatchAD one use the same proxy call; the last argument tells it whether
  // the count comes from a watched ad.
  if (Player()) Player()->SetPicTrialCount(picNameID, count, false);
}
void DataHelper::player_SetPicTrialCount_ByWatchAD(std::string_view picNameID, int count) {
  if (Player()) Player()->SetPicTrialCount(picNameID, count, true);
}

// An unfinished picture gives false even if it is a wallpaper or the player has the WaterMark
// right. Once it is finished, one of three things is enough: being a wallpaper, that right, or the
// flag in the picture's own save record.
bool DataHelper::IsPicRemoveWatermark(std::string_view picName) {
  if (picName.empty() || !IsPictureHasFinished(picName)) return false;
  if (IsWallpaperPic(picName) || HasRemoveAds(RemoveAdType::WaterMark)) return true;
  const MyPictureInfo* pic = GetMyPic(picName);
  return pic && pic->isRemoveWatermark;
}

// An empty name, or a picture that isn't found in the list for this type, counts as unlocked,
// since the overload below answers true for null. The shared pointer in record keeps the picture
// alive while the raw pointer is in use.
bool DataHelper::GetPicUnlokData(std::string_view picNameID, PicTypeInUI type) {
  if (picNameID.empty()) return true;
  auto record = GetPicDataWithType(picNameID, type);
  return GetPicUnlokData(record.get());
}

// Works by exclusion: a picture is locked only if its unlock type is Video and no reason for
// access applies. A null picture is reported as unlocked, so a caller must not take true as proof
// that the picture exists.
bool DataHelper::GetPicUnlokData(const IPicData* picture) {
  if (!picture) return true;
  const std::string name = picture->GetPicNameID();
  // Comes before the unlock type, so a picture that the player has started, or opened with a video
  // or coins, stays open even if its type is Video.
  if (IsPictureHasPainted(name) || IsPicHasWatchedUnlockVideo(name) || IsPicHasCoinUnlock(name)) return true;
  if (picture->GetPicUnlockType() != PicUnlockType::Video) return true;
  if (HasUnlimitedhints()) return true;
  // The last way in is for storybook pictures alone: with 1 trial left the picture is open, with 0
  // it is locked.
  return picture->GetPicDataType() == PicDataType::Storybook && player_GetPicTrialCount(name) > 0;
}

// The save record is dropped whatever the flags say; they decide whether the files on disk and the
// cached textures go as well.
void DataHelper::DeletePicSaveData(std::string_view picNameID, bool deletePicProgressData, bool deleteTexCache) {
  if (deletePicProgressData) FileHelper::DeletePicSaveDataAndTex(picNameID);
  if (Player()) Player()->DeletePicSaveData(picNameID);
  if (deleteTexCache) {
    // The cache is looked up without creating it: if it doesn't exist, it holds no texture to
    // remove.
    if (auto caches = FD::DataCacheManager::InstanceNotAutoCreate()) caches->RemoveTextureCache(picNameID);
  }
}

// Concerns finished pictures alone. The sync merge can demand recovery outright; otherwise it is
// needed as soon as one of the two painted textures is missing on disk. With Paint_Low present and
// Paint_High absent the answer is true.
bool DataHelper::IsPicShouldRecover(std::string_view picNameID) {
  if (picNameID.empty() || !IsPictureHasFinished(picNameID)) return false;
  if (Merge() && Merge()->IsPicNeedRecover(picNameID)) return true;
  // The aspect is part of the path lookup, so a wrong choice could search in the wrong place and
  // report textures as missing although they exist.
  const PicAspectType aspect = IsWallpaperPic(picNameID) ? PicAspectType::Wallpaper : PicAspectType::Normal;
  return !(FileUtil::Exists(PathDefine::GetPicTexturePath(picNameID, PicTextureType::Paint_Low, aspect)) &&
           FileUtil::Exists(PathDefine::GetPicTexturePath(picNameID, PicTextureType::Paint_High, aspect)));
}

// A narrower question than IsPicShouldRecover: it ignores the sync merge and Paint_High, so it can
// be false while the other is true.
bool DataHelper::IsPicShouldRecove_Paint_Low(std::string_view picNameID) {
  if (picNameID.empty() || !IsPictureHasFinished(picNameID)) return false;
  const PicAspectType aspect = IsWallpaperPic(picNameID) ? PicAspectType::Wallpaper : PicAspectType::Normal;
  return !FileUtil::Exists(PathDefine::GetPicTexturePath(picNameID, PicTextureType::Paint_Low, aspect));
}

// Likes are kept per picture, so a group is liked by liking each of its pictures, and
// IsGroupMyLike works its answer out from them. Null entries in the list are skipped.
void DataHelper::AddGroupLike(const BasePictureGroup* group) {
  if (!group || !Player()) return;
  for (const auto& pic : group->picList()) {
    if (pic) Player()->AddLikePic(pic->GetPicNameID());
  }
}
void DataHelper::UnAddGroupLike(const BasePictureGroup* group) {
  if (!group || !Player()) return;
  for (const auto& pic : group->picList()) {
    if (pic) Player()->UnAddLikePic(pic->GetPicNameID());
  }
}
// One liked picture is enough: a group of 4 with 1 like counts as liked. That is why
// UnAddGroupLike has to go through the whole list to undo it.
bool DataHelper::IsGroupMyLike(const BasePictureGroup* group) {
  if (!group) return false;
  const auto& pictures = group->picList();
  return std::any_of(pictures.begin(), pictures.end(),
                     [](const auto& pic) { return pic && IsPicMyLike(pic->GetPicNameID()); });
}
// The count is tested so that an empty group never passes as finished.
bool DataHelper::IsPictureGroupAllFinish(const BasePictureGroup* group) {
  return group && group->Count() > 0 && group->isFinishAll();
}

bool DataHelper::IsPlayerLogined() { return Login() && Login()->IsLogined(); }
std::shared_ptr<PlayerLoginData> DataHelper::GetPlayerLoginData() {
  return Login() ? Login()->GetLoginData() : nullptr;
}
void DataHelper::PlayerLogin(LoginType loginType) {
  if (Login()) Login()->Login(loginType);
}
void DataHelper::PlayerLogout() {
  if (Login()) Login()->Logout();
}
bool DataHelper::CanPlayerUseAppleLogin() { return Login() && Login()->CanUseAppleLogin(); }
bool DataHelper::CanManualSyncPlayerDataNow() { return Merge() && Merge()->CanManualSyncNow(); }
void DataHelper::ManualSyncPlayerData() {
  if (Merge()) Merge()->ManualSyncPlayerData();
}
std::optional<YTime::DateTime> DataHelper::GetPlayerLastSyncDataTime() {
  return Login() ? Login()->GetLastSyncDataTime() : std::nullopt;
}
// Without a data manager it returns at once and doesn't call onFinish, so a caller must not wait
// for the callback in that state. Otherwise the callback is moved on to the account manager.
void DataHelper::DeleteLoginedAccount(std::function<void(bool)> onFinish) {
  if (!Manager()) return;
  if (auto account = Account::AccountInfoManager::Instance()) account->DeleteLoginedAccount(std::move(onFinish));
}

bool DataHelper::IsDailyTaskValid() { return Tasks() && Tasks()->IsValid(); }
const FD::DailyTask* DataHelper::GetDailyTask() { return Tasks() ? Tasks()->GetDailyTask() : nullptr; }
const FD::DailyTaskReward* DataHelper::GetDailyTaskReward() {
  return Tasks() ? Tasks()->GetDailyTaskReward() : nullptr;
}
std::optional<std::string> DataHelper::GetDailyTaskLanguageKey(FD::DailyTaskType type) {
  return Tasks() ? Tasks()->GetDailyTaskLanguageKey(type) : std::nullopt;
}
int DataHelper::CanGatherDailyTaskRewardCount() { return Tasks() ? Tasks()->CanGatherRewardCount() : 0; }
bool DataHelper::IsDailyTaskFinishedAndHaveGathered() {
  return Tasks() && Tasks()->IsDailyTaskFinishedAndHaveGathered();
}
// Reads a flag in the task proxy without resetting it. The caller has to use
// SetDailyTaskSliderAniamtionOff after playing the animation, or the next query can ask for it
// again.
bool DataHelper::DailyTaskNeedPlaySliderAimation() { return Tasks() && Tasks()->NeedPlaySliderAnimation; }
void DataHelper::SetDailyTaskSliderAniamtionOff() {
  if (Tasks()) Tasks()->NeedPlaySliderAnimation = false;
}
void DataHelper::GatherDailyTaskReward() {
  if (Tasks()) Tasks()->GatherDailyTaskReward();
}
void DataHelper::AddDailyTaskCount(FD::DailyTaskType type) {
  if (Tasks()) Tasks()->AddDailyTaskCountAndSaveData(type);
}

void DataHelper::RecordUseHintCount(int count) {
  if (Counters()) Counters()->RecordUseHintCount(count);
}
// Both the proxy and its data can be missing, and either case gives 0. This is the current run of
// days, while GetMaxSerialLoginDayCount gives the longest one.
int DataHelper::GetSerialLoginDayCount() {
  const FD::AchievementSaveData* counters = Counters() ? Counters()->data() : nullptr;
  return counters ? counters->loginData.curSerialLoginDayCount : 0;
}
int DataHelper::GetFinishPicCountInOneDay() {
  const FD::AchievementSaveData* counters = Counters() ? Counters()->data() : nullptr;
  return counters ? counters->pictureData.curFinishPicCountInOneDay : 0;
}
int DataHelper::GetMaxFinishPicCountInOneDay() {
  const FD::AchievementSaveData* counters = Counters() ? Counters()->data() : nullptr;
  return counters ? counters->pictureData.maxFinishPicCountInOneDay : 0;
}
int DataHelper::GetMaxSerialLoginDayCount() { return Counters() ? Counters()->GetMaxSerialLoginDayCount() : 0; }
int DataHelper::GetUseHintTotalCount() { return Counters() ? Counters()->GetUseHintTotalCount() : 0; }
int DataHelper::GetSavePicCount() { return Counters() ? Counters()->GetSavePicCount() : 0; }
int DataHelper::GetSharePicCount() { return Counters() ? Counters()->GetSharePicCount() : 0; }
int DataHelper::GetFinishPicCountByClass(PictureClassType type) {
  return Counters() ? Counters()->GetFinishPicCountByClass(type) : 0;
}
// Returns the first entry of the type and skips null entries; a type without an entry gives
// nullptr.
std::shared_ptr<AchievementConfig> DataHelper::GetAchievementConfig(AchievementType type) {
  for (const auto& config : GetAchievementConfigList()) {
    if (config && config->type == type) return config;
  }
  return nullptr;
}
const std::vector<std::shared_ptr<AchievementConfig>>& DataHelper::GetAchievementConfigList() {
  // The method returns a reference, so the fallback must outlive the call. A static empty list
  // does, and it lets GetAchievementConfig loop without a null test.
  static const std::vector<std::shared_ptr<AchievementConfig>> kNone;
  return Rewards() ? Rewards()->GetAchievementConfigList() : kNone;
}
int DataHelper::GetAchievementProgress(AchievementType type) {
  return Rewards() ? Rewards()->GetAchievementProgress(type) : 0;
}
FD::AchievementRewardStatus DataHelper::GetAchievementRewardStatus(AchievementType type, int targetCount) {
  // UnFinish is the fallback, so no reward looks ready to gather while the data manager is absent.
  return Rewards() ? Rewards()->GetAchievementRewardStatus(type, targetCount) : FD::AchievementRewardStatus::UnFinish;
}
bool DataHelper::IsHaveAchievementRewardCanGather(AchievementType type) {
  return Rewards() && Rewards()->IsHaveRewardCanGather(type);
}
bool DataHelper::IsHaveAchievementRewardCanGather() { return Rewards() && Rewards()->IsHaveRewardCanGather(); }
bool DataHelper::GatherAchievementReward(AchievementType type) { return Rewards() && Rewards()->GatherReward(type); }
int DataHelper::GetRecordedPicCount() { return Level() ? Level()->GetRecordedPicCount() : 0; }
const std::vector<std::string>* DataHelper::GetRecordedPicList() {
  return Level() ? Level()->GetRecordedPicList() : nullptr;
}

// The event data hangs on the content manager, not on the data manager, so its presence alone
// decides whether the request is passed on.
void DataHelper::GatherRedeemingReward(const std::string& eventId, const TempData_RewardInfoConfig* rewardInfo) {
  auto content = NetDataManager::InstanceNotAutoCreate();
  if (content) content->facebookEventDataProxy()->GatherRedeemingReward(eventId, rewardInfo);
}

bool DataHelper::IsCanGatherFacebookLinkReward(std::string_view eventId) {
  FD::DataManager* manager = Manager();
  return manager && manager->facebookLinkDataProxy()->IsCanGatherReward(eventId);
}

// An event exists if one of three sources knows it: the player's collected events, the gathered
// link rewards, or the event data of the content manager. The first two still find an event the
// player has already dealt with when the content manager is absent.
bool DataHelper::IsExistEvent(std::string_view eventId) {
  if (IsEventIdHasCollected(eventId)) return true;
  FD::DataManager* manager = Manager();
  if (manager && manager->facebookLinkDataProxy()->IsExistGatheredEvent(eventId)) return true;
  auto content = NetDataManager::InstanceNotAutoCreate();
  return content && content->facebookEventDataProxy()->IsExistEvent(eventId);
}

std::shared_ptr<IPicData> DataHelper::GetGenericPicData(std::string_view picNameID) {
  if (picNameID.empty()) return nullptr;
  return NetDataHelper::GetGenericPicData(picNameID, true);
}

std::shared_ptr<IPicData> DataHelper::GetPicDataWithType(std::string_view picName, PicTypeInUI type) {
  if (picName.empty()) return nullptr;
  // Each type has its own lookup and there is no second try elsewhere, so the same name can give a
  // record for one type and nullptr for another.
  switch (type) {
    case PicTypeInUI::gallery:
      return NetDataHelper::GetGalleryPictureData(picName);
    case PicTypeInUI::daily:
      return NetDataHelper::GetDailyPictureData(picName);
    case PicTypeInUI::feature:
      return NetDataHelper::GetFeaturePictureData(picName);
    case PicTypeInUI::bonus:
      return NetDataHelper::GetFacebookPic(picName);
    case PicTypeInUI::recommend:
      return NetDataHelper::GetBackupPicData(picName);
    default:
      // Through the catalogue in use, like the jigsaw sets, so that a picture and its set come from one place.
      return PictureCatalogue::Current().GetGenericPicData(picName);
  }
}

std::string DataHelper::GetUiImageUrl(std::string_view nameId) { return FD::UiImageAddresses::Of(nameId); }

const FD::PicAssetConfig* DataHelper::GetPicAssetConfig(std::string_view picName) {
  auto content = NetDataManager::InstanceNotAutoCreate();
  return content ? content->netAssetDataProxy()->GetPicAssetConfig(picName) : nullptr;
}

void DataHelper::SaveCustomPicClass(const std::vector<PictureClass>& list) { NetDataHelper::SaveCustomClassList(list); }

// An empty or unknown name gives false, so the recovery checks, which pick a path by this answer,
// then use the Normal aspect.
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
  // Here -1 marks an unknown picture and keeps it apart from a step count of 0.
  return record ? record->GetTrialStepCount() : -1;
}
bool DataHelper::IsJigsawPic(std::string_view picNameID) {
  auto record = GetGenericPicData(picNameID);
  return record && record->IsJigsawPic();
}

std::string DataHelper::GetLocalizationText(std::string_view key) {
  FD::DataManager* manager = Manager();
  // Before the data manager exists the key, which is the English text, is the text.
  return manager ? manager->languageProxy()->GetText(key) : std::string(key);
}

// Without a manager the key itself is formatted with the count, so the text still carries its
// number.
std::string DataHelper::GetLocalizationCountText(std::string_view key, int64_t count) {
  FD::DataManager* manager = Manager();
  return manager ? manager->languageProxy()->GetCountText(key, count) : Game::FormatText(key, count);
}

// English fits the fallback of GetLocalizationText, which returns the English key.
engine::SystemLanguage DataHelper::GetCurrentLanguage() {
  FD::DataManager* manager = Manager();
  return manager ? manager->languageProxy()->currentLanguage() : engine::SystemLanguage::English;
}

// A step is dropped, not queued, unless the guide proxy reports IsDone().
void DataHelper::AddGuideStep(std::string_view step) {
  FD::DataManager* manager = Manager();
  if (manager && manager->guideProxy()->IsDone()) manager->guideProxy()->AddGuideStep(step);
}

// Without a manager the step counts as finished, so a caller that asks too early isn't told to
// show a guide.
bool DataHelper::CheckGuideStep(std::string_view step) {
  FD::DataManager* manager = Manager();
  return !manager || manager->guideProxy()->IsFinishedGuideStep(step);
}

// Tests and sets in one call: a true answer also starts the cooldown, so ask once per click and
// only if the click will then be acted on. The timestamp is shared by all callers, so a click
// accepted in one place holds back clicks in the others.
bool DataHelper::CheckAndSetClickGolalCD() {
  const float now = static_cast<float>(engine::Time::GameTime());
  // A refused click leaves the timestamp alone, so rapid tapping can't prolong the cooldown. A gap
  // of exactly kGlobalClickCooldown is accepted.
  if (now - lastGlobalClickTime < kGlobalClickCooldown) return false;
  lastGlobalClickTime = now;
  return true;
}

bool DataHelper::IsRewardCollectEvenType(std::string_view str) { return LowerEquals(str, "reward"); }
bool DataHelper::IsDeepLinkBonusPic(std::string_view str) { return LowerEquals(str, "bonus_pic"); }
bool DataHelper::IsDeepLinkSinglePic(std::string_view str) { return LowerEquals(str, "picture"); }
bool DataHelper::IsDeepLinkFeature(std::string_view str) { return LowerEquals(str, "featured"); }

// Simplified Chinese is the one language that gives false, and then only for a player who has
// collected no event. The first test also covers Player(), which looks up the same manager.
bool DataHelper::IsEventDefaultUseFacebook() {
  if (!Manager()) return true;
  if (Player()->HasCollectedEvent()) return true;  // A player who collected an event keeps the social page.
  return GetCurrentLanguage() != engine::SystemLanguage::ChineseSimplified;
}

// On a canvas 2048 units high the share is 307.2. On one 300 high it would be 45, so the minimum
// of 50 applies.
float DataHelper::GetPadAdBannerHeight() {
  return std::max(kPadAdBannerMinHeight, kPadAdBannerShare * GameUtil::GetUICanvasSize().y);
}

// Returns the height in canvas units from the first source that has an answer: the height the SDK
// reports, then the pad's share, then an estimate from the platform's screen size. The first two
// return early, so the ratio checks and the margin at the end apply to the estimate alone.
float DataHelper::GetAdBannerHeight() {
  const float canvasHeight = GameUtil::GetUICanvasSize().y;
  const float screenHeight = engine::Screen::Height();
  engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance();
  // A missing SDK is treated like a report of -1, and a report of 0 or less moves on to the
  // estimates. The screen height is tested because it is the divisor below.
  if (const int reported = sdk ? sdk->GetADBannerHeight() : -1; reported > 0 && screenHeight > 0) {
    // Multiplying by canvasHeight / screenHeight turns screen pixels into canvas units. With a
    // canvas 1920 high, a screen 2400 high and a report of 160, this is 1920 * 160 * 1.125 / 2400
    // = 144.
    float height = canvasHeight * static_cast<float>(reported) * kAdBannerPixelScale / screenHeight;
    if (GameUtil::IsIPadWithoutPhysicalHomeButton()) height += kPadHomeIndicatorExtra;
    return height;
  }
  if (GameUtil::IsIPad()) return GetPadAdBannerHeight();
  float ratio = kDefaultAdBannerRatio;
  switch (engine::Device::Platform()) {
    // Both sides of the division are points: a screen 800 points high gives 0.0625, and one 200
    // high would give 0.25 and be capped below. An unknown size gives 0, which the check after the
    // switch replaces with the default.
    case engine::RuntimePlatform::IPhonePlayer: {
      const float points = GameUtil::GetIOSDevicePT().y;
      ratio = points > 0 ? kAdBannerDp / points : 0;
      break;
    }
    // The SDK turns the dp into pixels to match the screen height: 150 pixels on a screen 2400
    // high give 0.0625. Without an SDK or a screen height the ratio is 0 and ends up as the
    // default.
    case engine::RuntimePlatform::Android: {
      const int pixels = sdk ? sdk->GetPXByDP(static_cast<int>(kAdBannerDp)) : -1;
      ratio = pixels > 0 && screenHeight > 0 ? static_cast<float>(pixels) / screenHeight : 0;
      break;
    }
    // Keeps the default ratio, which passes both checks below without a log entry.
    case engine::RuntimePlatform::Other:
      break;
  }
  // Each branch logs the ratio before replacing it, so the entry shows the value that was refused.
  if (ratio > kMaxAdBannerRatio) {
    engine::LogError("GetAdBannerHeight error: {} over max adbanner heightRatio,use 0.2f instead ", ratio);
    ratio = kMaxAdBannerRatio;
  } else if (ratio <= 0) {
    engine::LogError("GetAdBannerHeight error: use default adbanner heightRatio {}", ratio);
    ratio = kDefaultAdBannerRatio;
  }
  // With the default ratio and a canvas 1920 units high this is 120 + 30 = 150.
  return canvasHeight * ratio + kAdBannerMargin;
}

}  // namespace Tessary
