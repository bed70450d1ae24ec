#include "picture/entering/game_start_loader.h"

#include "common/events/game_response_load.h"
#include "common/events/game_response_paint.h"
#include "common/events/payloads/load_args.h"
#include "common/events/payloads/paint_args.h"
#include "common/prefs/game_prefs.h"
#include "data/caches/image_data_cache.h"
#include "data/manager/data_manager.h"
#include "engine/core/log.h"
#include "net/config/server_config_helper.h"
#include "picture/entering/game_start_load_state_manager.h"
#include "picture/model/paint_setting.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary {
namespace {

using State = GameStartLoadStateManager::LoadState;
using Phase = PaintInitProcessArgs::ProcessPhase;

constexpr int kNoCallbackID = -1;
/// The player's fill-animation setting, which the settings screen writes.
constexpr const char* kFillAnimationPrefKey = "FillAnimationStatus";

GameStartLoadStateManager& States() { return *GameStartLoadStateManager::Instance(); }

void RaisePhase(Phase phase) {
  if (!GameResponse::Paint::onPaintInitProcess.HasHandlers()) return;
  auto args = std::make_shared<PaintInitProcessArgs>();
  args->phase = phase;
  GameResponse::Paint::onPaintInitProcess(args);
}

/// The fill-animation setting: the player's choice, or without one on unless the device is a low-end one.
bool FillAnimationSwitch() {
  if (Game::GamePrefs::HasKey(kFillAnimationPrefKey)) return Game::GamePrefs::GetBool(kFillAnimationPrefKey, true);
  const engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance();
  return !(sdk && sdk->IsLowDevice());
}

}  // namespace

GameStartLoader::GameStartLoader(std::string picNameID) : m_PicNameID(std::move(picNameID)) {}

GameStartLoader::~GameStartLoader() { Dispose(); }

void GameStartLoader::Start(bool localOnly, bool startPaintOnFinish) {
  m_ShouldWaitingStartPaintEvent = !startPaintOnFinish;
  m_IsFinishLoad = false;
  RaisePhase(Phase::LoadImageData);
  States().SetState(m_PicNameID, State::StartLoadingImageData);
  // TODO: the combined load of image data and scene bundle when DataHelper::GetGenericPicData marks the picture
  // animated, once DataManager::LoadAssetbundle exists.
  const engine::Ref<FD::DataManager> data = FD::DataManager::Instance();
  if (!data) {
    OnLoadFinish(nullptr, LoadResultType::Failed);
    return;
  }
  const engine::Ref<GameStartLoader> self(this);
  data->LoadImageData(
      m_PicNameID, LoadPriority::Immediate, localOnly,
      [self](const LoadProgressInfo& info) {
        if (GameStartLoader* loader = self.Get()) loader->OnLoadProgress(info);
      },
      [self](std::shared_ptr<FD::ImageDataCache> cache, LoadResultType result, int) {
        if (GameStartLoader* loader = self.Get()) {
          loader->OnLoadFinish(std::move(cache), result);
        } else if (cache) {
          cache->Release();
        }
      },
      kNoCallbackID);
}

void GameStartLoader::RaiseProgress(bool isNet, bool isOnStart, float progress) {
  if (!GameResponse::Load::onImageDataLoadProgress.HasHandlers()) return;
  auto args = std::make_shared<ImageDataLoadProgressArgs>();
  args->isLoadFromNet = isNet;
  args->isOnStart = isOnStart;
  args->progress = progress;
  GameResponse::Load::onImageDataLoadProgress(args);
}

void GameStartLoader::OnLoadProgress(const LoadProgressInfo& info) {
  if (info.isOnStart) {
    const State state = info.isNet ? State::LoadingImageDataFromNet : State::LoadingImageDataFromLocal;
    States().SetState(m_PicNameID, state);
    RaiseProgress(info.isNet, true, 0);
    engine::LogInfo("----_> start, loadState = {}", GameStartLoadStateManager::NameOf(state));
    return;
  }
  RaiseProgress(info.isNet, false, info.progress);
}

void GameStartLoader::OnLoadFinish(std::shared_ptr<FD::ImageDataCache> cache, LoadResultType result) {
  m_IsFinishLoad = true;
  if (m_IsForceStopped) {
    // A loader stopped while its read ran on gives the data back instead of entering.
    if (cache) cache->Release();
    States().SetState(m_PicNameID, State::Idle);
    return;
  }
  if (cache) {
    if (m_ShouldWaitingStartPaintEvent) {
      m_ImageData_temp = std::move(cache);
    } else {
      Enter(std::move(cache));
    }
    return;
  }
  switch (result) {
    case LoadResultType::Failed_LocalLoadingAbort:
      engine::LogInfo("本地加载主动中断(ImageData)，id = {0}", m_PicNameID);
      break;
    case LoadResultType::Failed_NetLoadingAbort:
      engine::LogInfo("网络加载主动中断(ImageData)，id = {0}", m_PicNameID);
      break;
    case LoadResultType::Failed_NetLoadingTimeout:
      engine::LogWarning("加载失败，网络加载超时，id = {0}", m_PicNameID);
      RaisePhase(Phase::LoadImageDataFailed);
      break;
    default:
      engine::LogWarning("加载失败，请确认图片id是否正确，id = {0}", m_PicNameID);
      RaisePhase(Phase::LoadImageDataFailed);
      break;
  }
  States().SetState(m_PicNameID, State::Idle);
}

void GameStartLoader::TryEnterGameOnEvent() {
  if (m_IsForceStopped) return;
  if (!m_IsFinishLoad) {
    m_ShouldWaitingStartPaintEvent = false;
    return;
  }
  if (!m_ShouldWaitingStartPaintEvent) return;
  m_ShouldWaitingStartPaintEvent = false;
  Enter(std::move(m_ImageData_temp));
  m_ImageData_temp.reset();
}

void GameStartLoader::ForceStop() {
  if (m_IsForceStopped) return;
  if (m_IsFinishLoad) {
    if (m_ShouldWaitingStartPaintEvent) States().SetState(m_PicNameID, State::Idle);
    m_IsForceStopped = true;
    m_ShouldWaitingStartPaintEvent = false;
    return;
  }
  m_IsForceStopped = true;
  m_ShouldWaitingStartPaintEvent = false;
  if (States().GetState(m_PicNameID) == State::LoadingImageDataFromNet) {
    if (const engine::Ref<FD::DataManager> data = FD::DataManager::InstanceNotAutoCreate()) {
      data->AbortImageDataLoading(m_PicNameID, true);
    }
  }
  // TODO: abort the combined loader in state LoadingImageData_And_APSceneAssetbundle, once it exists. Any other
  // state lets a local read run to its end, and OnLoadFinish then gives its data back.
}

void GameStartLoader::Enter(std::shared_ptr<FD::ImageDataCache> cache) {
  if (m_PicNameID.empty() || !cache || !cache->GetImageData()) {
    engine::LogError("_DoEnterGame error! picNameID = {0}, imageData = {1}", m_PicNameID,
                     cache && cache->GetImageData() ? "set" : "null");
    if (cache) cache->Release();
    return;
  }
  if (paintEntry.isIdle && !paintEntry.isIdle()) {
    States().SetState(m_PicNameID, State::Idle);
    cache->Release();
    return;
  }
  // TODO: GameAssetBackgroundLoader::StartLoadAPSceneBundle for an animated picture without its scene.
  States().SetState(m_PicNameID, State::ProcessingImageData);
  // TODO: DataCacheHelper::ClearPicCache_OnStartPaint.
  PaintSetting::roomGroupSortType =
      static_cast<RoomGroupSortType>(ServerConfigHelper::GetRoomGroupSortType(m_PicNameID));
  // TODO: ServerConfigHelper::GetRoomGroupHighlightBlinkType, once the server key has its getter.
  PaintSetting::AllowPaintTween = FillAnimationSwitch();
  PaintSetting::UseNewResetLogic = ServerConfigHelper::UseNewPicReset();
  PaintSetting::roomNumberShowType = RoomNumberShowType::AlwaysShowBigNumber;
  if (!paintEntry.start) {
    // No painting to hand the picture to: the loader keeps the entry, and gives it back when it is dropped.
    m_ImageData_temp = std::move(cache);
    return;
  }
  // The painting holds the picture's data from here; the cache entry may go.
  std::shared_ptr<const ImageData> data = cache->GetImageData();
  cache->Release();
  paintEntry.start(m_PicNameID, std::move(data), {}, [picNameID = m_PicNameID] {
    States().SetState(picNameID, State::Painting);
    engine::LogInfo("开始填色，图片正常");
  });
}

void GameStartLoader::Dispose() {
  if (m_ImageData_temp) m_ImageData_temp->Release();
  m_ImageData_temp.reset();
  // TODO: AssetbundleCacheManager::ReleaseBundleImmediate of a kept scene bundle.
}

}  // namespace Tessary
