#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/events/payloads/tidy_args.h"
#include "data/records/content_records.h"
#include "device/packages/ya_config.h"
#include "framework/time/date_time.h"

namespace engine {
class Texture;
}  // namespace engine

namespace Tessary {

class AvatarFrameConfig;
class FlipCardActivityData;
class FlipCardActivityPicData;
class FlipCardTask;
class FacebookPicture;
class IPicData;
class JigsawPictureGroup;
class LevelInfo;
class TidyActivityInfo;
class TidyTaskData;
enum class TidyTaskType : int;
class NetBannerConfig;
class NetEventConfig;
class NetFeatureConfig;
class TempData_DailyPicture;
class TempData_GalleryPicture;
struct PreloadPictureInfo;
enum class EasterActivityGiftStatus : int;
enum class EasterActivityLevelStatus : int;
namespace FD {
class EasterActivityData;
}  // namespace FD

/// The content facade: screens, the player-data facade and the services read and change server content here. Each
/// call forwards to the store that owns the content; it never creates the content manager, and while the manager
/// does not exist a query answers none, false, 0 or the empty text and a command does nothing. Main thread only.
class NetDataHelper {
 public:
  // Banners, news events and deep-link pictures.
  static const std::vector<NetBannerConfig>* GetNetBannerConfigs();
  static const std::vector<NetEventConfig>* GetNetEventConfigs();
  static bool IsEventListLoading();
  static bool IsExistEventId(std::string_view eventId);
  /// The deep-link pictures, which the gallery shows as the bonus class.
  static const std::vector<FacebookPicture>* GetFacebookPicList();

  // Pictures by name.
  static std::shared_ptr<IPicData> GetGalleryPictureData(std::string_view name);
  static std::shared_ptr<IPicData> GetDailyPictureData(std::string_view name);
  static std::shared_ptr<IPicData> GetFacebookPic(std::string_view name);
  static std::shared_ptr<IPicData> GetFeaturePictureData(std::string_view name);
  static std::shared_ptr<IPicData> GetBackupPicData(std::string_view name);
  /// Gallery, then daily, then deep-link, then featured; the backup catalogue last and only when asked.
  static std::shared_ptr<IPicData> GetGenericPicData(std::string_view name, bool isIncludeBackup);
  static std::shared_ptr<JigsawPictureGroup> GetJigsawPictureByJigsawId(std::string_view jigsawId);
  static std::shared_ptr<JigsawPictureGroup> GetJigsawPictureByPicName(std::string_view picName);

  // Gallery classes and pages.
  static const std::vector<PictureClass>* GetAllPicClass();
  static void ClearCustomList();
  /// Keeps the player's order of the category bar.
  static void SaveCustomClassList(const std::vector<PictureClass>& list);
  static std::optional<PictureClass> GetPicClassById(int id);
  static std::optional<PictureClass> GetPicClassByName(std::string_view name);
  static std::string ConvertClassIdToClassName(const std::vector<int>* classIdList);
  static const std::vector<std::string>* GetNetPictureList(int picClassId);
  static bool IsNetPictureListLoading(int picClassId);
  static bool IsNetPictureListEnd(int picClassId);
  static bool IsNeedRequestData(int picClassId);
  static bool IsReceivePicClassData();

  // Daily pictures.
  static const std::vector<std::string>* GetDailyPictureDataList();
  static std::string GetPicIdByDt(YTime::DateTime date);
  static std::optional<DailyRangeInfo> GetNetDataRange();
  static bool DateIncludeDailyRange(YTime::DateTime date);

  // Featured themes.
  static const std::vector<NetFeatureConfig>* GetNetFeatureConfigList();
  static const NetFeatureConfig* GetNetFeatureConfig(std::string_view featureId);
  static bool IsNetFeatureListEnd();

  // Offers, switches and recommendations.
  static const DiscountConfig* GetDiscountConfig();
  static bool IsShowComment();
  static const std::vector<std::string>* GetRecommendPictureList();

  // Pictures fetched ahead of use.
  static const PreloadPictureInfo* GetPreloadPictureInfo(std::string_view picName);
  static void AddPreloadPictureInfo(const std::string& picName, YTime::DateTime date, bool thumbnail, bool npic);
  static void AddPreloadPicture(const std::vector<TempData_GalleryPicture>& picList);
  static void AddPreloadPicture(const std::vector<TempData_DailyPicture>& picList);

  // Avatar frames.
  static const std::vector<std::string>* GetAvatarIdList();
  static const AvatarFrameConfig* GetAvatarConfig(std::string_view id);
  static bool GetAvatarIsUnlock(std::string_view id);
  static const std::vector<std::string>* GetAllUnlockAvatar();
  static std::string GetCurrentAvatar();
  static void SetCurrentAvatar(const std::string& id);
  static const std::vector<std::string>* GetNewUnlockAvatar();
  static void ClearNewUnlockAvatar();

  // The Easter activity. The record handed out is the live one: read it, change it only here.
  static FD::EasterActivityData* GeEasterActivityData();
  /// The record while the week is open and its package is ready in this run; null otherwise.
  static FD::EasterActivityData* GetValidEasterActivityData();
  static bool SetEasterAcitityLevelStatus(int id, EasterActivityLevelStatus status);
  static bool SetEasterAcitityGiftStatus(int id, EasterActivityGiftStatus status);
  static bool SetAllLevelStatusToCanUnlock();
  static bool ResetEasterActivityNeedRedTip();
  static void SetInEasterActivity();
  /// Seconds in the activity since the last report; -1 without a record.
  static float SetOutEasterActivityAndGetTime();
  static void AddEasterActivityShowRecord();
  // The tidy-up activity. The records handed out are the live ones: read them, change them only here.
  static TidyActivityInfo* GetTidyActivityInfo(bool checkTime, bool checkAsset);
  static LevelInfo* GetTidyActivityLevelInfo(int levelId);
  static LevelInfo* GetTidyCanUnlockByKeyLevel();
  static bool UnlockLevelByKey(int levelId);
  static int GetTidyPropCount(TidyPorpType type);
  static bool AddTidyPropCount(TidyPorpType type, int count);
  static void ClearAllTidyLevelRedTip();
  static bool FinishLevel(int levelId);
  static bool UnlockTidyLevelHelp(int levelId);
  static bool TidyLevelIsUnlockHelp(int levelId);
  static TidyTaskData* GetTidyTaskData();
  static bool SetTidyTaskFinished(TidyTaskType type);
  static bool ClamTidyTask(TidyTaskType type);
  static int GetTidyTaskRewardKeyCount(TidyTaskType type);
  static int GetTidyUnlockLevelNeedKeyCount();
  /// A texture of the storage-game package, loaded at once; none for an empty name or a missing texture. Hand it
  /// back to `ReleaseTidyTexture`.
  static std::optional<YAssetResult<engine::Texture>> LoadTidyTexture(const std::string& name);
  static void ReleaseTidyTexture(std::optional<YAssetResult<engine::Texture>>& handle);

  // The flip-card activity. The records handed out are the live ones: read them, change them only here.
  static FlipCardActivityData* GetData_FlipCard();
  static FlipCardActivityData* GetDataWithID_FlipCard(int activityId);
  static bool FirstShowActivityWindow_FlipCard();
  static void SetHaveShowFlipCardActivityWindow(int activityId);
  /// A running activity whose tip has been shown on at most two days, none of them today.
  static bool CheckNeedShowGuide_FlipCard();
  static void SetHaveShowGuide_FlipCard();
  static bool HaveClaimRewardPic_FlipCard(int activityId);
  static void ClaimRewardPic_FlipCard(int activityId);
  static std::vector<FlipCardActivityPicData> GetNormalPicList_FlipCard(int activityId);
  /// Turns the first card of that picture face up for one token.
  static void SetNormalPicHaveFlip_FlipCard(int activityId, std::string_view picName);
  static std::vector<std::string> GetRewardPicList_FlipCard(int activityId);
  static std::vector<FlipCardTask> GetTaskList_FlipCard(int activityId);
  static void SetTaskFinish_FlipCard(int activityId, int taskType);
  static void SetTaskHaveClaim_FlipCard(int activityId, int taskType);
  static int GetToken_FlipCard(int activityId);
  static YTime::DateTime GetEndDt_FlipCard(int activityId);
  static std::pair<std::string, std::string> GetTileAndDesc_FlipCard(int activityId);
  static int GetTaskFinishPicCount_FlipCard(int activityId);
  static int GetTaskFlipPicCount_FlipCard(int activityId);

  NetDataHelper() = delete;
};

}  // namespace Tessary
