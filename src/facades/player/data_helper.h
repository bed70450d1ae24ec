#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/events/foreign_types.h"
#include "data/purchases/player_premium.h"
#include "data/records/picture_types.h"
#include "data/records/prop_types.h"
#include "engine/core/device.h"
#include "framework/time/date_time.h"

namespace Tessary {

class BasePictureGroup;
class JigsawPictureGroup;
class IPicData;
class PictureClass;
struct ExchangeInfo;
struct IapMap;
struct PackageReward;
struct MultiExchangeInfo;
struct MyPictureInfo;
struct NewUserReward;
enum class LoginType : int;
enum class PictureClassType : int;

namespace FD {
class DailyTask;
class PicAssetConfig;
class DailyTaskReward;
enum class AchievementRewardStatus : int;
enum class DailyTaskType : int;
}  // namespace FD

/// Which content list a picture is looked up in.
enum class PicTypeInUI : int { baseType = 0, gallery = 1, daily = 2, feature = 3, bonus = 4, recommend = 5 };

/// The player-data facade. Screens and game logic read and change the player's records here, never through the
/// owners: each call checks that the owner exists, without creating it, and forwards; without the owner a query
/// answers its type's default (false, 0, null, the empty text) and a command does nothing. Main thread only.
class DataHelper {
 public:
  using PicTypeInUI = Tessary::PicTypeInUI;

  static constexpr float kGlobalClickCooldown = 0.5f;
  static constexpr int kCoinsPerExchangeItem = 50;
  static constexpr std::string_view kUnlimitedhintsProductId = "com.veyrin.paint_unlimitedhints";

  // Time and global values.
  /// The time manager's date and time; before it exists, the app clock's own.
  static YTime::DateTime GetDate();
  static YTime::DateTime GetTime();
  static YTime::DateTime GetNowTime() { return GetDate(); }
  static YTime::DateTime GetNowTimeExactly() { return GetTime(); }
  static bool IsNewUser();
  static bool IsNewUser_4_0_0();
  static std::optional<std::string> GetLastPaintingPicNameID_OnQuit();
  static int GetTotalLoginDayCount();
  static bool IsHideCoinUI();

  // Props.
  static int GetUnicornCount();
  static int GetCoinCount();
  static int GetHintCount();
  static int GetBucketCount();
  static int GetVideoTokenCount();
  static int GetPropCount(PropType type);
  static bool AddCoinCount(int count, PropChangedReason reason);
  static bool AddUnicornCount(int count, PropChangedReason reason);
  static bool AddHintCount(int count, PropChangedReason reason);
  static bool AddBucketCount(int count, PropChangedReason reason);
  static bool AddVideoTokenCount(int count, PropChangedReason reason);
  static bool AddPropCount(int count, PropType type, PropChangedReason reason, bool saveImmediately, bool isSendMsg);
  static bool IsCanGatherDailyHintReward();
  static bool GatherDailyHintReward();
  static const std::vector<ExchangeInfo>* GetExchangeInfoList(PropType type);
  static const MultiExchangeInfo* GetNewUserExchangePackage();
  static bool ExchangeNewUserPackage();
  static bool IsCanExchangePropByCoin(const ExchangeInfo& info);
  static bool IsCanExchangePropByCoin(const MultiExchangeInfo& info);
  static bool ExchangePropByCoin(const ExchangeInfo& info);
  static bool ExchangePropByCoin(const MultiExchangeInfo& info);
  static const NewUserReward* GetNewUserReward();
  static void GatherNewUserReward();
  /// Coins in fifties (rounded up) plus unicorns; at least 1.
  static int GetCanExchangeHintsOrBucketsCount();
  /// Turns every coin and unicorn into `hintsCount` hints and the rest as buckets.
  static bool CallExchangeHintAndBuckets(int hintsCount);

  // Purchases and subscription state.
  static bool HasUnlimitedhints();
  static bool IsVip();
  static bool IsRealVip();
  static bool IsVirtualVip();
  static bool IsForeverVip();
  static int GetVipLevel();
  static void RecordIapInfo(std::string_view productId);
  static bool IsExistIapInfo(std::string_view productId);
  static void RecordDiscountIapInfo(std::string_view discountName, std::string_view productId);
  static bool IsExistDiscountIapInfo(std::string_view discountName, std::string_view productId);
  static bool HasRemoveAds(RemoveAdType type);
  /// 1 with unlimited hints, 2 for a subscriber, else 0.
  static int GetPlayerType();
  static bool IsSuperVip() { return HasUnlimitedhints(); }
  static bool IsVipOrSuperVip();

  // The bottom banner ad's place, in canvas units.
  static float GetPadAdBannerHeight();
  static float GetAdBannerHeight();

  // Products and prices, from the purchase manager; none or 0 while it does not exist.
  static std::optional<std::string> GetProductShowPrice(ProductName productName);
  static std::optional<std::string> GetProductShowPrice(std::string_view productId);
  static float GetProductPriceValue(ProductName productName);
  static float GetProductPriceValue(std::string_view productId);
  static std::string GetProductPriceSymbol(ProductName productName);
  static std::string GetProductPriceSymbol(std::string_view productId);
  static const IapMap* GetIapMapByProductName(ProductName productName);
  static const IapMap* GetIapMapByProductId(std::string_view productId);
  static std::optional<std::string> GetShowPrice_Unlimitedhints();
  static const PackageReward* GetSubPackageReward();
  /// Pack `id`, from 1.
  static const PackageReward* GetPackageReward(int id);
  /// From 0: the second new-user pack for 1, the first otherwise.
  static const PackageReward* GetNewUserPackageReward(int id);
  static const PackageReward* GetDailyPackageReward();

  // Player pictures. A record from `GetMyPic` is good only within the frame: hold the name and look it up again.
  static MyPictureInfo* GetMyPic(std::string_view picNameID);
  /// The player's picture records; without `includeStoryPic` the story-book ones are left out.
  static std::vector<MyPictureInfo> GetAllMyPic(bool includeStoryPic);
  static std::vector<MyPictureInfo> GetAllFinishPic(bool includeStoryPic);
  /// Finished pictures, story-book ones left out.
  static int GetAllFinishPicCount();
  static int GetPictureEnterCount(std::string_view picName);
  /// Counts one more entry into the picture and puts it first among the recent ones.
  static void RecordPictureEnterCount(std::string_view picName);
  /// The number of distinct pictures ever entered.
  static int GetAllEnterPicCount();
  /// The pictures entered last (at most 20) and finished last (at most 10), newest first.
  static std::vector<std::string> GetRecentEnterPics();
  static std::vector<std::string> GetRecentFinishPics();
  /// The ids of the collected deep-link events, in the order they were collected; none without any.
  static std::optional<std::vector<std::string>> GetAllCollectedEventIds();
  /// The pictures of every collected event, newest event first; none without any event.
  static std::optional<std::vector<std::string>> GetAllCollectedEventPicIDs();
  static bool IsEventIdHasCollected(std::string_view eventId);
  static const std::vector<std::string>* GetDislikePicList();
  static bool IsDisLikePicture(std::string_view picName);
  static void AddDislikePicture(const std::vector<std::string>& picList);
  static void RemoveDislikePicture(const std::vector<std::string>& picList);
  static bool IsPictureHasRemoveWatermark(std::string_view picNameID);
  static bool RemovePictureWatermark(std::string_view picNameID);
  static bool IsJigsawHasRemoveWatermark(std::string_view jigsawId);
  static bool RemoveJigsawWaterMark(std::string_view jigsawId);
  /// A fresh player save and achievement-reward record, both written at once.
  static void DeletePlayerData();
  /// Whether the server offers a newer version of the app than this one.
  static bool IsNeedUpdateApp();
  static bool IsPictureHasPainted(std::string_view picNameID);
  static bool IsPictureHasFinished(std::string_view picNameID);
  static bool IsPicMyLike(std::string_view picNameID);
  /// The liked picture names in the order the player record keeps them.
  static std::vector<std::string> GetAllMyLikePic();
  static void AddLike(std::string_view picNameID);
  static void UnAddLike(std::string_view picNameID);
  /// The jigsaw group of that id, or the one that holds the picture; none when unknown.
  static std::shared_ptr<JigsawPictureGroup> GetJigsawPictureByJigsawId(std::string_view jigsawId);
  static std::shared_ptr<JigsawPictureGroup> GetJigsawPictureByPicName(std::string_view picNameID);
  static bool IsPicHasWatchedUnlockVideo(std::string_view picNameID);
  /// Keeps the picture as unlocked by a video; a new one raises the unlock event.
  static void AddWatchUnlockVideoPic(std::string_view picNameID);
  static bool IsPicHasCoinUnlock(std::string_view picNameID);
  /// Keeps the picture as unlocked with coins; a new one is written at once.
  static bool AddCoinUnlockVideoPic(std::string_view picNameID);
  /// -1 for a picture without a trial entry, and without the data owner.
  static int player_GetPicTrialCount(std::string_view picNameID);
  static int player_GetPicWatchTrialADCount(std::string_view picNameID);
  static void player_SetPicTrialCount(std::string_view picNameID, int count);
  /// The same, the count earned by a watched video.
  static void player_SetPicTrialCount_ByWatchAD(std::string_view picNameID, int count);
  static bool IsPicRemoveWatermark(std::string_view picName);
  /// Whether the picture can be opened now.
  static bool GetPicUnlokData(std::string_view picNameID, PicTypeInUI type);
  static bool GetPicUnlokData(const IPicData* picture);
  static void DeletePicSaveData(std::string_view picNameID, bool deletePicProgressData, bool deleteTexCache);
  /// Whether a finished picture's painted images must be restored.
  static bool IsPicShouldRecover(std::string_view picNameID);
  static bool IsPicShouldRecove_Paint_Low(std::string_view picNameID);
  static void AddGroupLike(const BasePictureGroup* group);
  static void UnAddGroupLike(const BasePictureGroup* group);
  static bool IsGroupMyLike(const BasePictureGroup* group);
  static bool IsPictureGroupAllFinish(const BasePictureGroup* group);

  // Sign-in and cloud sync.
  static bool IsPlayerLogined();
  static std::shared_ptr<PlayerLoginData> GetPlayerLoginData();
  /// Starts a sign-in; the answer comes as `GameResponse::Data::onPlayerLogin`.
  static void PlayerLogin(LoginType loginType);
  static void PlayerLogout();
  static bool CanPlayerUseAppleLogin();
  static bool CanManualSyncPlayerDataNow();
  /// The answer comes as `onManualSyncProcess`: Start, then Finish_Success or Finish_Failed.
  static void ManualSyncPlayerData();
  static std::optional<YTime::DateTime> GetPlayerLastSyncDataTime();
  /// Deletes the signed-in account's cloud document; on success also the local save, and signs out.
  static void DeleteLoginedAccount(std::function<void(bool)> onFinish);

  // Daily task.
  static bool IsDailyTaskValid();
  static const FD::DailyTask* GetDailyTask();
  static const FD::DailyTaskReward* GetDailyTaskReward();
  static std::optional<std::string> GetDailyTaskLanguageKey(FD::DailyTaskType type);
  static int CanGatherDailyTaskRewardCount();
  static bool IsDailyTaskFinishedAndHaveGathered();
  static bool DailyTaskNeedPlaySliderAimation();
  static void SetDailyTaskSliderAniamtionOff();
  static void GatherDailyTaskReward();
  static void AddDailyTaskCount(FD::DailyTaskType type);

  // Achievements and the finished-picture record.
  static void RecordUseHintCount(int count);
  static int GetSerialLoginDayCount();
  static int GetMaxSerialLoginDayCount();
  static int GetFinishPicCountInOneDay();
  static int GetMaxFinishPicCountInOneDay();
  static int GetUseHintTotalCount();
  static int GetSavePicCount();
  static int GetSharePicCount();
  static int GetFinishPicCountByClass(PictureClassType type);
  /// The displayed goals in order; empty without the data owner.
  static std::shared_ptr<AchievementConfig> GetAchievementConfig(AchievementType type);
  static const std::vector<std::shared_ptr<AchievementConfig>>& GetAchievementConfigList();
  static int GetAchievementProgress(AchievementType type);
  static FD::AchievementRewardStatus GetAchievementRewardStatus(AchievementType type, int targetCount);
  static bool IsHaveAchievementRewardCanGather(AchievementType type);
  static bool IsHaveAchievementRewardCanGather();
  /// Claims every waiting tier of the goal; false when none waited.
  static bool GatherAchievementReward(AchievementType type);
  static int GetRecordedPicCount();
  static const std::vector<std::string>* GetRecordedPicList();

  // Social events.
  static void GatherRedeemingReward(const std::string& eventId, const TempData_RewardInfoConfig* rewardInfo);
  static bool IsCanGatherFacebookLinkReward(std::string_view eventId);
  /// Collected by the player or gathered through a link; else whatever the social-event list knows.
  static bool IsExistEvent(std::string_view eventId);

  // Content.
  static std::shared_ptr<IPicData> GetGenericPicData(std::string_view picNameID);
  static std::shared_ptr<IPicData> GetPicDataWithType(std::string_view picName, PicTypeInUI type);
  static std::string GetUiImageUrl(std::string_view nameId);
  /// Where the picture's files lie on the CDN, as the server last said; none when it never listed the picture.
  static const FD::PicAssetConfig* GetPicAssetConfig(std::string_view picName);
  /// Keeps the player's order of the category bar.
  static void SaveCustomPicClass(const std::vector<PictureClass>& list);
  static bool IsWallpaperPic(std::string_view picNameID);
  static bool IsAPPic(std::string_view picNameID);
  static bool IsTrialPic(std::string_view picNameID);
  static int GetPicTrialStepCount(std::string_view picNameID);
  static bool IsJigsawPic(std::string_view picNameID);

  // Localisation.
  static std::string GetLocalizationText(std::string_view key);
  /// The localised format `key` with `count` as its {0}, worded for one where the table says how.
  static std::string GetLocalizationCountText(std::string_view key, int64_t count);
  static engine::SystemLanguage GetCurrentLanguage();

  // Guide steps.
  static void AddGuideStep(std::string_view step);
  static bool CheckGuideStep(std::string_view step);

  // Small rules.
  /// False when less than half a second of engine time passed since the last accepted click.
  static bool CheckAndSetClickGolalCD();
  static bool IsRewardCollectEvenType(std::string_view str);
  static bool IsDeepLinkBonusPic(std::string_view str);
  static bool IsDeepLinkSinglePic(std::string_view str);
  static bool IsDeepLinkFeature(std::string_view str);
  static bool IsEventDefaultUseFacebook();
  static bool IsLoadingInBackground() { return false; }
  static bool IsNeedUpdateConfig() { return false; }
  static bool PicClassIsLocked(int claseId);

  static inline float lastGlobalClickTime = -1000.f;

  DataHelper() = delete;
};

/// Placeholders for event and like data that this version does not load.
class DynamicDataHelper {
 public:
  /// Never calls back: nothing may wait on it.
  template <typename Callback>
  static void LoadEventData(Callback&&) {}
  template <typename Callback>
  static void LoadLikeData(Callback&&) {}
  static std::nullptr_t GetAllEventConfig() { return nullptr; }
  static std::nullptr_t GetEventConfig(std::string_view, bool) { return nullptr; }
  static std::nullptr_t GetPicLikeData(std::string_view) { return nullptr; }

  DynamicDataHelper() = delete;
};

}  // namespace Tessary
