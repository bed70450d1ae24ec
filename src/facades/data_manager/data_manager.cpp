/*
 * Creates the local data proxies, publishes them as raw pointers through RunningProxy, and loads
 * them one at a time at start-up while reporting progress. Control runs from the constructor to
 * OnInit, which publishes, initialises and makes folders, then to LoadData, whose routine ends by
 * setting m_IsDone and marking PlayerRecords loaded; OnDestroy takes the pointers back. The rest
 * answers requests for a picture's image data: DoLoadImageData tries the shared cache, then a
 * file, then the network, depending on the load type and the MD5 check. A successful answer
 * carries a cache entry already retained for the receiver.
 */
#include "facades/data_manager/data_manager.h"

#include <type_traits>

#include "commerce/records/liquidity_statistics_proxy.h"
#include "commerce/records/statistics_proxy.h"
#include "commerce/records/statistics_special_data_proxy.h"
#include "data/files/file_util.h"
#include "data/guide/guide_data_proxy.h"
#include "data/loading/file_loader.h"
#include "data/paths/path_define.h"
#include "data/props/user_prop_data_proxy.h"
#include "data/proxies/player_records.h"
#include "data/proxies/running_proxy.h"
#include "data/purchases/gzo_data_proxy.h"
#include "data/purchases/purchase_data_proxy.h"
#include "data/records/pic_data.h"
#include "data/records/player_pictures.h"
#include "data/records/player_sign_in.h"
#include "device/cleaning/purifier_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "facades/content/net_data_manager.h"
#include "facades/player/data_helper.h"
#include "net/bundles/assetbundle_proxy.h"
#include "net/content/facebook_link_data_proxy.h"
#include "net/content/md5_config_data_proxy.h"
#include "net/http/net_loader.h"
#include "net/http/net_url_define.h"
#include "net/language/language_proxy.h"
#include "picture/caches/data_cache_manager.h"
#include "picture/container/image_data_parser.h"
#include "progress/achievements/achievement_data_proxy.h"
#include "progress/achievements/achievement_reward_data_proxy.h"
#include "progress/daily/daily_task_data_proxy.h"
#include "progress/level/level_data_proxy.h"
#include "progress/login/player_login_proxy.h"
#include "progress/save/player_data_proxy.h"
#include "progress/save/push_info_proxy.h"

namespace Tessary::FD {

DataManager::DataManager()
    : m_PlayerDataProxy(std::make_unique<PlayerDataProxy>()),
      m_PurchaseDataProxy(std::make_unique<PurchaseDataProxy>()),
      m_LanguageProxy(std::make_unique<LanguageProxy>()),
      m_StatisticsProxy(std::make_unique<StatisticsProxy>()),
      m_StatisticsSpecialProxy(std::make_unique<StatisticsSpecialDataProxy>()),
      m_LiquidityStatisticsProxy(std::make_unique<LiquidityStatisticsProxy>()),
      m_AssetbundleProxy(std::make_unique<AssetbundleProxy>()),
      m_gzoDataProxy(std::make_unique<GzoDataProxy>()),
      m_pushInfoProxy(std::make_unique<PushInfoProxy>()),
      m_PlayerLoginProxy(std::make_unique<PlayerLoginProxy>()),
      m_levelDataProxy(std::make_unique<LevelDataProxy>()),
      m_userPropDataProxy(std::make_unique<UserPropDataProxy>()),
      m_dailyTaskDataProxy(std::make_unique<DailyTaskDataProxy>()),
      m_facebookLinkDataProxy(std::make_unique<FacebookLinkDataProxy>()),
      m_achievementDataProxy(std::make_unique<AchievementDataProxy>()),
      m_achievementRewardDataProxy(std::make_unique<AchievementRewardDataProxy>()),
      m_guideDataProxy(std::make_unique<GuideDataProxy>()) {}

// Defaulted here and not in the header because destroying the unique_ptr members needs the
// complete proxy types, which the includes above bring in.
DataManager::~DataManager() = default;

// Fills or clears the RunningProxy slots in one place, so that each pointer published at start is
// also taken back at shutdown. The slots borrow; ownership stays with the unique_ptr members. A
// new proxy needs its line here as well as in the constructor and LoadDataRoutine.
void DataManager::PutProxies(bool running) {
  auto put = [running](const auto& owned) {
    RunningProxy<std::remove_reference_t<decltype(*owned)>>::Set(running ? owned.get() : nullptr);
  };
  put(m_PlayerDataProxy);
  put(m_PurchaseDataProxy);
  put(m_LanguageProxy);
  put(m_StatisticsProxy);
  put(m_StatisticsSpecialProxy);
  put(m_LiquidityStatisticsProxy);
  put(m_AssetbundleProxy);
  put(m_gzoDataProxy);
  put(m_pushInfoProxy);
  put(m_PlayerLoginProxy);
  put(m_levelDataProxy);
  put(m_userPropDataProxy);
  put(m_dailyTaskDataProxy);
  put(m_facebookLinkDataProxy);
  put(m_achievementDataProxy);
  put(m_achievementRewardDataProxy);
  put(m_guideDataProxy);
  // These three slots are keyed by interface: the player proxy is published a second time as
  // PlayerPictures, the login proxy as PlayerSignIn, and the manager itself as PictureFiles. The
  // put lambda cannot do this, since it takes the slot type from the member.
  RunningProxy<PlayerPictures>::Set(running ? m_PlayerDataProxy.get() : nullptr);
  RunningProxy<PlayerSignIn>::Set(running ? m_PlayerLoginProxy.get() : nullptr);
  RunningProxy<PictureFiles>::Set(running ? this : nullptr);
  if (!running) PlayerRecords::SetLoaded(false);
}

void DataManager::OnDestroy() {
  // Clears the slots only when this object is the current instance. A surplus manager being
  // destroyed would otherwise null the pointers that the current one has published.
  if (InstanceNotAutoCreate().Get() == this) PutProxies(false);
  EngineSingleton::OnDestroy();
}

void DataManager::OnInit() {
  // Comes before the Init calls, so that an Init which asks RunningProxy for another proxy gets a
  // pointer. That proxy may not be initialised yet: the language proxy is first in line, the guide
  // proxy last.
  PutProxies(true);
  m_LanguageProxy->Init();
  m_PlayerDataProxy->Init();
  m_StatisticsProxy->Init();
  m_StatisticsSpecialProxy->Init();
  m_LiquidityStatisticsProxy->Init();
  m_gzoDataProxy->Init();
  m_levelDataProxy->Init();
  m_userPropDataProxy->Init();
  m_dailyTaskDataProxy->Init();
  m_facebookLinkDataProxy->Init();
  m_PlayerLoginProxy->Init();
  m_achievementDataProxy->Init();
  m_achievementRewardDataProxy->Init();
  m_guideDataProxy->Init();
  CreateFolders();
}

void DataManager::CreateFolders() {
  const std::string folders[] = {
      PathDefine::NetConfigDataFolderPath(),
      PathDefine::PicNetConfigDataFolderPath(),
      PathDefine::NetImageIconFolderPath(),
      PathDefine::PicRawDataFolderPath(),
      PathDefine::AssetbundleFolderPath(),
      PathDefine::APFrameAnimAssetbundleFolderPath(),
      PathDefine::PicTexFolderPath(),
      PathDefine::PicTexBackupFolderPath(),
      PathDefine::PicSaveFolderPath(),
      PathDefine::PlayerSaveFolderPath(),
      PathDefine::RoomAnalysisFolderPath(),
      PathDefine::TempDataFolderPath(),
      PathDefine::TexCreateTempFileFolderPath(),
      PathDefine::VideoRecordFrameCacheFolderPath(),
      PathDefine::VideoCacheFolderPath(),
      PathDefine::VideoFrameEndingFolderPath(),
      PathDefine::StoryAssetArchiveFolderPath(),
      PathDefine::StoryAssetFolderPath(),
      PathDefine::StoryCoverImageFolderPath(),
      PathDefine::GzoFolderPath(),
      PathDefine::LoginInfoFolderPath(),
      PathDefine::FackbookFolderPath(),
      PathDefine::DebugSaveFileFolderPath(),
      PathDefine::DebugUploadFileFolderPath(),
      PathDefine::NetImageIcon_Thirdpart_FolderPath(),
      PathDefine::ADAppIconFoldPath(),
      PathDefine::ActivityAssetbundleFolderPath(),
      PathDefine::EasterEggTexFolderPath(),
  };
  for (const std::string& folder : folders) FileUtil::CreateDirectoryIfNeed(folder, true);
}

// Both proxies are ticked from the first Update on; there is no wait for m_IsDone, so a tick can
// arrive before the proxy's Load has run.
void DataManager::Update() {
  const float deltaTime = engine::Time::DeltaTime();
  m_StatisticsProxy->Tick(deltaTime);
  m_LiquidityStatisticsProxy->Tick(deltaTime);
}

void DataManager::LoadData(ProgressCallback onProgress) { StartRoutine(LoadDataRoutine(std::move(onProgress))); }

// A coroutine: the callback is taken by value so that the coroutine frame owns it across the
// suspensions, where a reference would dangle once LoadData had returned.
engine::Routine DataManager::LoadDataRoutine(ProgressCallback onProgress) {
  auto report = [onProgress](float progress) {
    if (onProgress) onProgress(progress);
  };
  engine::LogInfo("------------------- 开始加载数据--------------------");
  m_PlayerDataProxy->Load();
  // Each proxy is waited for before the next Load starts, so a later one can build on what an
  // earlier one loaded. The extra frame spreads the work; without it, loads that finish at once
  // would run on in a single frame.
  co_await DataProxy::Wait(m_PlayerDataProxy.get());
  co_await engine::NextFrame{};
  report(kProgressAfterPlayer);
  m_LanguageProxy->Load();
  co_await DataProxy::Wait(m_LanguageProxy.get());
  co_await engine::NextFrame{};
  report(kProgressAfterLanguage);
  m_PurchaseDataProxy->Load();
  co_await DataProxy::Wait(m_PurchaseDataProxy.get());
  co_await engine::NextFrame{};
  report(kProgressAfterPurchase);
  m_AssetbundleProxy->Load();
  co_await DataProxy::Wait(m_AssetbundleProxy.get());
  co_await engine::NextFrame{};
  m_StatisticsProxy->Load();
  co_await DataProxy::Wait(m_StatisticsProxy.get());
  co_await engine::NextFrame{};
  m_StatisticsSpecialProxy->Load();
  co_await DataProxy::Wait(m_StatisticsSpecialProxy.get());
  co_await engine::NextFrame{};
  m_LiquidityStatisticsProxy->Load();
  co_await DataProxy::Wait(m_LiquidityStatisticsProxy.get());
  co_await engine::NextFrame{};
  m_pushInfoProxy->Load();
  co_await DataProxy::Wait(m_pushInfoProxy.get());
  co_await engine::NextFrame{};
  m_gzoDataProxy->Load();
  co_await DataProxy::Wait(m_gzoDataProxy.get());
  co_await engine::NextFrame{};
  m_PlayerLoginProxy->Load();
  co_await DataProxy::Wait(m_PlayerLoginProxy.get());
  m_levelDataProxy->Load();
  co_await DataProxy::Wait(m_levelDataProxy.get());
  m_userPropDataProxy->Load();
  co_await DataProxy::Wait(m_userPropDataProxy.get());
  m_dailyTaskDataProxy->Load();
  co_await DataProxy::Wait(m_dailyTaskDataProxy.get());
  m_facebookLinkDataProxy->Load();
  co_await DataProxy::Wait(m_facebookLinkDataProxy.get());
  m_achievementDataProxy->Load();
  co_await DataProxy::Wait(m_achievementDataProxy.get());
  m_guideDataProxy->Load();
  co_await DataProxy::Wait(m_guideDataProxy.get());
  m_achievementRewardDataProxy->Load();
  co_await DataProxy::Wait(m_achievementRewardDataProxy.get());
  report(kProgressBeforeCleaning);
  // The cleaning is awaited, and its own scale of 0 to 1 is squeezed into the share kept for it: p
  // = 0.5 gives 0.89 + 0.1 * 0.5 = 0.94. Without a purifier instance the bar goes straight from
  // 0.89 to 1.
  if (engine::Ref<PurifierManager> purifier = PurifierManager::Instance()) {
    co_await purifier->StartRoutine(purifier->CleanWhenDataLoading(
        nullptr, [report](float p) { report(kProgressBeforeCleaning + kProgressCleaningShare * p); },
        [report](int64_t) { report(kProgressAfterCleaning); }));
  }
  // The callback sees 1.0 before m_IsDone is set, so code run from it still reads isDone() as
  // false.
  report(1.0f);
  engine::LogInfo("------------------- 数据加载完毕 --------------------");
  m_IsDone = true;
  PlayerRecords::SetLoaded(true);
}

// Returns {update needed, built-in}. The second flag is set only for the image data of a built-in
// picture, which is not compared with the net; its thumbnail still is, so one picture can give
// {false, true} for ImageData and {true, false} for ImageIcon. An unknown picture, or no
// NetDataManager, gives {false, false}: no update is known, which does not mean that the picture
// exists.
std::pair<bool, bool> DataManager::CheckIfPicNeedUpdateFromNet(std::string_view picNameID, PicMD5Type md5Type) const {
  auto record = DataHelper::GetGenericPicData(picNameID);
  if (!record) return {false, false};
  if (record->GetIsLocal() && md5Type == PicMD5Type::ImageData) return {false, true};
  auto content = NetDataManager::InstanceNotAutoCreate();
  const bool stale = content && content->mD5ConfigDataProxy()->CheckPicUpdate(std::string(picNameID), md5Type);
  return {stale, false};
}

void DataManager::LoadImageData(std::string_view picNameID, LoadPriority priority, bool localOnly,
                                ImageDataProgress onProgress, ImageDataCallback onFinish, int callbackID) {
  DoLoadImageData(std::string(picNameID), priority,
                  localOnly ? ImageDataLoadType::LocalOnly : ImageDataLoadType::CheckUpdate, std::move(onProgress),
                  std::move(onFinish), callbackID);
}

void DataManager::LoadImageDataWithLoadType(std::string_view picNameID, LoadPriority priority,
                                            ImageDataLoadType loadType, ImageDataCallback onFinish, int callbackID) {
  DoLoadImageData(std::string(picNameID), priority, loadType, {}, std::move(onFinish), callbackID);
}

// Not every answer comes later: a cache hit, an unknown picture and a downloaded file that parses
// are answered before this method returns. The built-in file and the network answer through their
// loaders' callbacks.
void DataManager::DoLoadImageData(const std::string& picNameID, LoadPriority priority, ImageDataLoadType loadType,
                                  ImageDataProgress onProgress, ImageDataCallback onFinish, int callbackID) {
  // finish and progress capture by reference and serve this call only; the file callback below has
  // its own copies, because it can run after these locals are gone.
  auto finish = [&](std::shared_ptr<ImageDataCache> cache, LoadResultType result) {
    if (onFinish) onFinish(std::move(cache), result, callbackID);
  };
  auto progress = [&](bool isNet, bool isOnStart, float value) {
    if (onProgress) onProgress({isNet, isOnStart, value});
  };
  auto record = DataHelper::GetGenericPicData(picNameID);
  if (!record) return finish(nullptr, LoadResultType::Failed);
  const bool builtIn = record->GetIsLocal();
  // For a downloaded picture, NeedUpdate gives false and goes straight to the network, CheckUpdate
  // gives false only when the MD5 is stale, and LocalOnly and NoNeedUpdate keep true. A built-in
  // picture keeps true under each of them, since its data is read from the app's own files.
  bool mayUseCache = true;
  if (loadType == ImageDataLoadType::NeedUpdate) mayUseCache = builtIn;
  if (loadType == ImageDataLoadType::CheckUpdate && !builtIn) {
    mayUseCache = !CheckIfPicNeedUpdateFromNet(picNameID, PicMD5Type::ImageData).first;
  }
  auto caches = DataCacheManager::Instance();
  if (mayUseCache) {
    if (auto cached = caches->GetImageDataCache(picNameID)) {
      // The hold is taken for the receiver, who has to Release it, as DoLoadPictureRaw does after
      // its build.
      cached->Retain();
      progress(false, true, 0);
      progress(false, false, 1.0f);
      return finish(cached, LoadResultType::Success);
    }
  }
  if (builtIn) {
    progress(false, true, 0);
    const std::string subPath = PathDefine::GetLocalImageDataSubPath(picNameID);
    FileLoader::Instance()->LoadFile(
        subPath, FilePathType::www_StreamingAssets_sub, priority,
        [picNameID, subPath, onFinish, callbackID](const std::shared_ptr<FileLoadRequest>& request, int) {
          auto answer = [&](std::shared_ptr<ImageDataCache> cache, LoadResultType result) {
            if (onFinish) onFinish(std::move(cache), result, callbackID);
          };
          if (!request->error().empty()) {
            engine::LogWarning(
                "DataManager: _DoLoadImageData_Local(): FileLoad error! picNameID = {}, filePath = {}, error = {}",
                picNameID, subPath, request->error());
            return answer(nullptr,
                          request->isAbort() ? LoadResultType::Failed_LocalLoadingAbort : LoadResultType::Failed);
          }
          // Looked up again because the cache may have been filled while the file was loading, for
          // instance by another request for the same picture; then the bytes need no parsing.
          auto caches = DataCacheManager::Instance();
          std::shared_ptr<ImageDataCache> cache = caches->GetImageDataCache(picNameID);
          if (!cache && !request->bytes().empty()) {
            auto parsed = ImageDataParser::ToImageData(request->bytes());
            if (parsed)
              cache = caches->CacheImageData(picNameID, std::make_shared<ImageData>(std::move(*parsed)), false);
          }
          if (!cache) return answer(nullptr, LoadResultType::Failed);
          cache->Retain();
          answer(cache, LoadResultType::Success);
        },
        [onProgress](float value) {
          if (onProgress) onProgress({false, false, value});
        },
        callbackID);
    return;
  }
  // Reads the downloaded file on the calling thread, unlike the built-in branch. A file that is
  // missing or does not parse ends a LocalOnly load with Failed, while the other types go on to a
  // download.
  if (mayUseCache) {
    const std::string path = PathDefine::GetDownloadedImageDataPath(picNameID);
    if (FileUtil::Exists(path)) {
      progress(false, true, 0);
      progress(false, false, 1.0f);
      std::shared_ptr<ImageDataCache> cache = caches->GetImageDataCache(picNameID);
      if (!cache) {
        auto bytes = FileUtil::ReadAllBytes(path);
        auto parsed = bytes ? ImageDataParser::ToImageData(*bytes) : std::nullopt;
        if (parsed) cache = caches->CacheImageData(picNameID, std::make_shared<ImageData>(std::move(*parsed)), false);
      }
      if (cache) {
        cache->Retain();
        return finish(cache, LoadResultType::Success);
      }
      if (loadType == ImageDataLoadType::LocalOnly) return finish(nullptr, LoadResultType::Failed);
    } else if (loadType == ImageDataLoadType::LocalOnly) {
      return finish(nullptr, LoadResultType::Failed);
    }
  }
  // finish and progress must not be used from here on, as the callbacks they refer to are moved
  // away. LocalOnly never gets this far: its ways out all lie above.
  DoLoadImageDataNet(picNameID, record->GetPicDataType(), priority, std::move(onProgress), std::move(onFinish),
                     callbackID);
}

std::optional<std::vector<uint8_t>> DataManager::LoadPictureBytesImmediate(std::string_view picNameID,
                                                                           PicTextureType tType,
                                                                           PicAspectType aType) const {
  // These two have no file of their own; DoLoadPictureRaw builds them from the image data.
  if (tType == PicTextureType::NoPaint_Middle || tType == PicTextureType::NoPaint_High) return std::nullopt;
  const std::string path = PathDefine::GetPicTexturePath(picNameID, tType, aType);
  if (!FileUtil::Exists(path)) return std::nullopt;
  return FileUtil::ReadAllBytes(path);
}

// Cancels by key, so the url or sub path has to be composed just as DoLoadImageData and
// DoLoadImageDataNet compose it; another key would leave the load running. The caller says which
// stage to cancel.
void DataManager::AbortImageDataLoading(std::string_view picNameID, bool isNet) {
  if (picNameID.empty()) return;
  auto record = DataHelper::GetGenericPicData(picNameID);
  if (!record) return;
  if (isNet) {
    if (auto net = Net::NetLoader::InstanceNotAutoCreate()) {
      net->AbortNetLoadRequest(Net::NetUrlDefine::GetPicImageDataUrl(picNameID, record->GetPicDataType()));
    }
    return;
  }
  auto loader = FileLoader::InstanceNotAutoCreate();
  if (!loader) return;
  loader->AbortLoadRequest(record->GetIsLocal() ? PathDefine::GetLocalImageDataSubPath(picNameID)
                                                : PathDefine::GetDownloadedImageDataPath(picNameID));
}

}  // namespace Tessary::FD
