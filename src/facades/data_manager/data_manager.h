/*
 * Declares the class that owns the local data proxies and serves as the game's PictureFiles, plus
 * an empty companion manager. Callers reach data through the accessors, which lend raw pointers,
 * and pictures through the overridden loaders, which mostly answer through callbacks. The private
 * loaders form the chain behind them: a request becomes a cache lookup, then a file load, then a
 * download that refills cache and file. The proxies are forward-declared here, so code that calls
 * into one needs that proxy's own header. LoadData has to finish, as isDone tells, before the
 * loaded records can be relied on.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/loading/load_types.h"
#include "data/records/picture_types.h"
#include "engine/core/routine.h"
#include "framework/singleton/engine_singleton.h"
#include "picture/files/picture_files.h"

namespace engine {
class Texture;
}

namespace Tessary {
class LiquidityStatisticsProxy;
class StatisticsProxy;
class StatisticsSpecialDataProxy;
}  // namespace Tessary

namespace Tessary::FD {

class AchievementDataProxy;
class AchievementRewardDataProxy;
class AssetbundleCache;
class AssetbundleProxy;
class DailyTaskDataProxy;
class FacebookLinkDataProxy;
class GuideDataProxy;
class GzoDataProxy;
class ImageDataCache;
class TextureCache;
class LanguageProxy;
class LevelDataProxy;
class PlayerDataProxy;
class PlayerLoginProxy;
class PurchaseDataProxy;
class PushInfoProxy;
class UserPropDataProxy;

/// The owner of the player's local records: creates the local data proxies once, makes the folders of the data
/// path, and at start-up loads the proxies one after another with progress for the preloading screen. Its second
/// half answers the picture service's `PictureFiles`: a picture's name id into its image data and textures, from the
/// caches, the files or the CDN.
class DataManager final : public Game::EngineSingleton<DataManager>, public PictureFiles {
 public:
  using ProgressCallback = std::function<void(float)>;

  // The values rise in the order in which LoadDataRoutine reports them, and the player data alone
  // takes the first 0.82 of the bar. A value put out of order would make the bar run backwards.
  static constexpr float kProgressAfterPlayer = 0.82f;
  static constexpr float kProgressAfterLanguage = 0.86f;
  static constexpr float kProgressAfterPurchase = 0.87f;
  static constexpr float kProgressBeforeCleaning = 0.89f;
  // Has to equal the gap between the values on either side: 0.89 + 0.1 * 1 = 0.99. A larger share
  // would overshoot kProgressAfterCleaning and make the bar step back.
  static constexpr float kProgressCleaningShare = 0.1f;
  static constexpr float kProgressAfterCleaning = 0.99f;

  DataManager();
  ~DataManager() override;

  /// Starts the load routine on the manager; returns at once.
  void LoadData(ProgressCallback onProgress = {});
  // Turns true as the load routine ends, and nothing sets it back.
  bool isDone() const { return m_IsDone; }

  // The accessors lend pointers that are non-null from construction on, since the constructor
  // creates each proxy and no method resets one. Non-null does not mean loaded, and the pointers
  // end with the manager.
  LanguageProxy* languageProxy() const { return m_LanguageProxy.get(); }
  GzoDataProxy* gzoDataProxy() const { return m_gzoDataProxy.get(); }
  UserPropDataProxy* userPropData() const { return m_userPropDataProxy.get(); }
  GuideDataProxy* guideProxy() const { return m_guideDataProxy.get(); }
  AssetbundleProxy* assetbundleProxy() const { return m_AssetbundleProxy.get(); }
  PlayerDataProxy* playerDataProxy() const { return m_PlayerDataProxy.get(); }
  PurchaseDataProxy* purchaseDataProxy() const { return m_PurchaseDataProxy.get(); }
  PushInfoProxy* pushInfoProxy() const { return m_pushInfoProxy.get(); }
  PlayerLoginProxy* playerLoginProxy() const { return m_PlayerLoginProxy.get(); }
  LevelDataProxy* levelDataProxy() const { return m_levelDataProxy.get(); }
  DailyTaskDataProxy* dailyTaskDataProxy() const { return m_dailyTaskDataProxy.get(); }
  FacebookLinkDataProxy* facebookLinkDataProxy() const { return m_facebookLinkDataProxy.get(); }
  AchievementDataProxy* achievementDataProxy() const { return m_achievementDataProxy.get(); }
  AchievementRewardDataProxy* achievementRewardDataProxy() const { return m_achievementRewardDataProxy.get(); }
  StatisticsProxy* statisticsProxy() const { return m_StatisticsProxy.get(); }
  StatisticsSpecialDataProxy* statisticsSpecialDataProxy() const { return m_StatisticsSpecialProxy.get(); }
  LiquidityStatisticsProxy* liquidityStatisticsProxy() const { return m_LiquidityStatisticsProxy.get(); }

  // The picture files (`PictureFiles`).
  void LoadImageData(std::string_view picNameID, LoadPriority priority, bool localOnly, ImageDataProgress onProgress,
                     ImageDataCallback onFinish, int callbackID) override;
  // onFinish can run before the call returns, as on a cache hit, so the caller's state has to be
  // ready beforehand.
  void LoadImageDataWithLoadType(std::string_view picNameID, LoadPriority priority, ImageDataLoadType loadType,
                                 ImageDataCallback onFinish, int callbackID) override;
  std::pair<bool, bool> CheckIfPicNeedUpdateFromNet(std::string_view picNameID, PicMD5Type md5Type) const override;
  std::optional<std::vector<uint8_t>> LoadPictureBytesImmediate(std::string_view picNameID, PicTextureType tType,
                                                                PicAspectType aType) const override;
  void AbortImageDataLoading(std::string_view picNameID, bool isNet) override;

  // Which arguments count depends on tType: sType is used for NetImageIcon only,
  // recoverFromNetIfNotExist for Paint_Low only, and aType is ignored for NoPaint_Middle,
  // NoPaint_High and NetImageIcon.
  void LoadPicture(std::string_view picNameID, PicTextureType tType, PicAspectType aType, PicSourceType sType,
                   LoadPriority priority, bool recoverFromNetIfNotExist, TextureCallback onFinish,
                   int callbackID) override;
  using PictureFiles::LoadPicture;
  // Blocks while it reads and decodes. No cache entry tracks the result, so the caller decides how
  // long it lives.
  engine::Ref<engine::Texture> LoadPictureImmediateNotCache(std::string_view picNameID, PicTextureType tType,
                                                            PicAspectType aType) const override;
  // The two background loads fill the file and the MD5 store but not the cache. A true answer can
  // also mean that nothing had to be done.
  void LoadImageDataFromNetInBackground(std::string_view picNameID, BackgroundCallback onFinish) override;
  void LoadImageIconFromNetInBackground(std::string_view picNameID, BackgroundCallback onFinish) override;
  void AbortPictureLowLoading(std::string_view picNameID, PicTextureType tType, PicAspectType aType,
                              PicSourceType sType) override;

  void LoadAssetbundle(AssetbundleType bundleType, std::string_view picNameID, LoadPriority priority, bool localOnly,
                       ImageDataProgress onLoadProgress, BundleCallback onFinish, int callbackID) override;
  // This overload is the one that reaches the asset-bundle proxy; the one with localOnly just
  // translates its flag and calls it.
  void LoadAssetbundle(AssetbundleType bundleType, std::string_view picNameID, LoadPriority priority,
                       AssetbundleLoadType loadType, ImageDataProgress onLoadProgress, BundleCallback onFinish,
                       int callbackID) override;
  void AbortAPSceneAssetbundleLoading(std::string_view picNameID, bool isNet) override;
  void AbortFADataAssetbundleLoading(std::string_view picNameID, bool isColor) override;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void OnInit() override;
  /// Puts every proxy in place for the services that ask `RunningProxy`, or takes them all back.
  void PutProxies(bool running);
  engine::Routine LoadDataRoutine(ProgressCallback onProgress);
  void DoLoadImageData(const std::string& picNameID, LoadPriority priority, ImageDataLoadType loadType,
                       ImageDataProgress onProgress, ImageDataCallback onFinish, int callbackID);
  void DoLoadImageDataNet(const std::string& picNameID, PicDataType picDataType, LoadPriority priority,
                          ImageDataProgress onProgress, ImageDataCallback onFinish, int callbackID);
  // When onUndecodable is given, it takes over the duty to answer and has to see to onFinish
  // itself; an aborted load does not reach it.
  void DoLoadPictureFile(const std::string& picNameID, PicTextureType tType, PicAspectType aType, LoadPriority priority,
                         TextureCallback onFinish, int callbackID, std::function<void()> onUndecodable);
  void LoadImageIconFromNet(const std::string& picNameID, PicTextureType tType, PicAspectType aType,
                            LoadPriority priority, TextureCallback onFinish, int callbackID);
  // Takes no aspect: line textures are cached under PicAspectType::Normal, whatever the caller of
  // LoadPicture asked for.
  void DoLoadPictureRaw(const std::string& picNameID, PicTextureType tType, LoadPriority priority,
                        TextureCallback onFinish, int callbackID);
  void LoadNetImageIcon(const std::string& imageNameID, PicSourceType sType, LoadPriority priority,
                        TextureCallback onFinish, int callbackID);
  void LoadNetImageIconFromNet(const std::string& imageNameID, PicSourceType sType, LoadPriority priority,
                               TextureCallback onFinish, int callbackID);
  static void CreateFolders();

  // Members are built in this order and destroyed in reverse, so the player data proxy outlives
  // the other proxies. The constructor's initialiser list follows the same order.
  std::unique_ptr<PlayerDataProxy> m_PlayerDataProxy;
  std::unique_ptr<PurchaseDataProxy> m_PurchaseDataProxy;
  std::unique_ptr<LanguageProxy> m_LanguageProxy;
  std::unique_ptr<StatisticsProxy> m_StatisticsProxy;
  std::unique_ptr<StatisticsSpecialDataProxy> m_StatisticsSpecialProxy;
  std::unique_ptr<LiquidityStatisticsProxy> m_LiquidityStatisticsProxy;
  std::unique_ptr<AssetbundleProxy> m_AssetbundleProxy;
  std::unique_ptr<GzoDataProxy> m_gzoDataProxy;
  std::unique_ptr<PushInfoProxy> m_pushInfoProxy;
  std::unique_ptr<PlayerLoginProxy> m_PlayerLoginProxy;
  std::unique_ptr<LevelDataProxy> m_levelDataProxy;
  std::unique_ptr<UserPropDataProxy> m_userPropDataProxy;
  std::unique_ptr<DailyTaskDataProxy> m_dailyTaskDataProxy;
  std::unique_ptr<FacebookLinkDataProxy> m_facebookLinkDataProxy;
  std::unique_ptr<AchievementDataProxy> m_achievementDataProxy;
  std::unique_ptr<AchievementRewardDataProxy> m_achievementRewardDataProxy;
  std::unique_ptr<GuideDataProxy> m_guideDataProxy;
  bool m_IsDone = false;
};

/// Stands beside the data manager; this version loads nothing through it.
class DynamicDataManager final : public Game::EngineSingleton<DynamicDataManager> {
 public:
  void LoadData() {}

 private:
  void OnInit() override {}
};

}  // namespace Tessary::FD
