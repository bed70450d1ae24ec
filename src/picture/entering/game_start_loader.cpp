/*
 * Carries one picture from the load request to the painting. A still picture is read directly and
 * an animated one through the combined loader; both answers end in the same step, which enters at
 * once, keeps the data for the start event or gives it back. Three flags steer this: load
 * finished, event awaited and stopped. The progress is also written to the state shared by picture
 * id, which the controller waits on, so a path that ends without painting should leave that state
 * Idle. Cache entries are counted, and each one received is released, kept or handed on.
 */
#include "picture/entering/game_start_loader.h"

#include "common/events/game_response_load.h"
#include "common/events/game_response_paint.h"
#include "common/events/payloads/load_args.h"
#include "common/events/payloads/paint_args.h"
#include "common/prefs/game_prefs.h"
#include "common/prefs/highlight_flash.h"
#include "data/catalogue/picture_catalogue.h"
#include "data/config/server_values.h"
#include "data/records/pic_data.h"
#include "engine/core/log.h"
#include "picture/caches/assetbundle_cache.h"
#include "picture/caches/assetbundle_cache_manager.h"
#include "picture/caches/data_cache_helper.h"
#include "picture/caches/image_data_cache.h"
#include "picture/entering/game_asset_background_loader.h"
#include "picture/entering/game_start_controller.h"
#include "picture/entering/game_start_load_state_manager.h"
#include "picture/entering/image_data_and_ap_scene_bundle_loader.h"
#include "picture/files/picture_files.h"
#include "picture/model/paint_setting.h"
#include "picture/slots.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary {
namespace {

using State = GameStartLoadStateManager::LoadState;
using Phase = PaintInitProcessArgs::ProcessPhase;

// Passed with each load request here; the answer ignores the id it gets back.
constexpr int kNoCallbackID = -1;
/// The player's fill-animation setting, which the settings screen writes.
constexpr const char* kFillAnimationPrefKey = "FillAnimationStatus";

GameStartLoadStateManager& States() { return *GameStartLoadStateManager::Instance(); }

void RaisePhase(Phase phase) {
  // Without handlers no arguments are built.
  if (!GameResponse::Paint::onPaintInitProcess.HasHandlers()) return;
  auto args = std::make_shared<PaintInitProcessArgs>();
  args->phase = phase;
  GameResponse::Paint::onPaintInitProcess(args);
}

// A picture that the catalogue does not know counts as a still one.
bool IsAnimated(const std::string& picNameID) {
  const std::shared_ptr<IPicData> picture = PictureCatalogue::Stores().GetGenericPicData(picNameID);
  return picture && picture->GetIsAPPic();
}

/// The fill-animation setting: the player's choice, or without one on unless the device is a low-end one.
bool FillAnimationSwitch() {
  if (Game::GamePrefs::HasKey(kFillAnimationPrefKey)) return Game::GamePrefs::GetBool(kFillAnimationPrefKey, true);
  const engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance();
  // Without an SDK manager the device is not taken for a low-end one, so the animation is on.
  return !(sdk && sdk->IsLowDevice());
}

}  // namespace

GameStartLoader::GameStartLoader(std::string picNameID) : m_PicNameID(std::move(picNameID)) {}

// The controller disposes of a loader before erasing it, so this is often the second call; it then
// finds the fields empty.
GameStartLoader::~GameStartLoader() { Dispose(); }

void GameStartLoader::Start(bool localOnly, bool startPaintOnFinish) {
  m_ShouldWaitingStartPaintEvent = !startPaintOnFinish;
  m_IsFinishLoad = false;
  RaisePhase(Phase::LoadImageData);
  // Set before any load is asked for, because an answer or a progress report may come during the
  // request and must not be overwritten by this state.
  States().SetState(m_PicNameID, State::StartLoadingImageData);
  if (IsAnimated(m_PicNameID)) {
    StartCombinedLoad(localOnly);
    return;
  }
  FD::PictureFiles* data = FD::PictureFiles::Running();
  if (!data) {
    // Without a running data layer the request ends through the ordinary failure path, which also
    // sets the picture back to Idle.
    OnLoadFinish(nullptr, LoadResultType::Failed);
    return;
  }
  // The answers can come after the controller has dropped this loader. The handle then gives null,
  // and the data that arrives is released instead of being left with a reference nobody gives
  // back.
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

void GameStartLoader::StartCombinedLoad(bool localOnly) {
  const engine::Ref<GameStartLoader> self(this);
  // Stored before it is started, so that a stop can reach it through CombinedLoader while the load
  // runs.
  m_ImageDataAndAPSceneBundleLoader = std::make_unique<ImageDataAndAPSceneBundleLoader>(
      m_PicNameID,
      [self](std::shared_ptr<FD::ImageDataCache> cache, std::shared_ptr<FD::AssetbundleCache> bundle, bool canEnter) {
        if (GameStartLoader* loader = self.Get()) {
          loader->OnCombinedLoadFinish(std::move(cache), std::move(bundle), canEnter);
          return;
        }
        if (cache) cache->Release();
        ReleaseSceneBundle(std::move(bundle));
      });
  // The slot is optional; when set, it runs before the new load is asked for.
  if (PictureSlots::paintEntry.releaseAnimatedData) PictureSlots::paintEntry.releaseAnimatedData();
  m_ImageDataAndAPSceneBundleLoader->Start(localOnly);
}

void GameStartLoader::OnCombinedLoadFinish(std::shared_ptr<FD::ImageDataCache> cache,
                                           std::shared_ptr<FD::AssetbundleCache> bundle, bool canEnter) {
  // The combined loader has answered and is let go with this loader; it may still be on the stack here.
  m_IsFinishLoad = true;
  // A stop does not abort a load whose parts are both read locally. Such a load still answers with
  // canEnter true, and the stopped flag is what keeps it from entering.
  if (m_IsForceStopped || !canEnter || !cache) {
    if (cache) cache->Release();
    ReleaseSceneBundle(std::move(bundle));
    States().SetState(m_PicNameID, State::Idle);
    return;
  }
  // The state is left as it is while the data is kept, so the picture does not read Idle until the
  // event comes or the loader is stopped.
  if (m_ShouldWaitingStartPaintEvent) {
    m_ImageData_temp = std::move(cache);
    m_APSceneBundle_temp = std::move(bundle);
    return;
  }
  Enter(std::move(cache), std::move(bundle));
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
    // Only the start report changes the state; later reports just pass on the progress. The state
    // matters for a stop, which aborts a still picture's load only when it reads
    // LoadingImageDataFromNet.
    const State state = info.isNet ? State::LoadingImageDataFromNet : State::LoadingImageDataFromLocal;
    States().SetState(m_PicNameID, state);
    RaiseProgress(info.isNet, true, 0);
    engine::LogInfo("----_> start, loadState = {}", GameStartLoadStateManager::NameOf(state));
    return;
  }
  RaiseProgress(info.isNet, false, info.progress);
}

void GameStartLoader::OnLoadFinish(std::shared_ptr<FD::ImageDataCache> cache, LoadResultType result) {
  // Set on failure as well: the controller drops only finished loaders, and a new start waits
  // until they are gone.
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
      // A still picture has no scene bundle.
      Enter(std::move(cache), nullptr);
    }
    return;
  }
  // An abort was asked for, so it is only logged. A timeout and the other failures also raise the
  // failed phase for the listeners.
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

// Event and load may end in either order. If the event is first, clearing the flag lets the load
// enter as soon as it finishes; if the load is first, the kept data is entered here. A second
// event finds the flag cleared and does nothing.
void GameStartLoader::TryEnterGameOnEvent() {
  if (m_IsForceStopped) return;
  if (!m_IsFinishLoad) {
    m_ShouldWaitingStartPaintEvent = false;
    return;
  }
  if (!m_ShouldWaitingStartPaintEvent) return;
  // Cleared even when there is nothing to enter, as the controller does not drop a loader that
  // still waits.
  m_ShouldWaitingStartPaintEvent = false;
  // A load that ended without data has been answered as failed already: the event has nothing to enter.
  if (!m_ImageData_temp) {
    ReleaseSceneBundle(std::move(m_APSceneBundle_temp));
    m_APSceneBundle_temp.reset();
    return;
  }
  // The fields are emptied before entering, because Enter puts the data back into them when
  // painting does not start.
  std::shared_ptr<FD::ImageDataCache> cache = std::move(m_ImageData_temp);
  std::shared_ptr<FD::AssetbundleCache> bundle = std::move(m_APSceneBundle_temp);
  m_ImageData_temp.reset();
  m_APSceneBundle_temp.reset();
  Enter(std::move(cache), std::move(bundle));
}

void GameStartLoader::ForceStop() {
  if (m_IsForceStopped) return;
  if (m_IsFinishLoad) {
    // Only a waiting loader resets the state. Otherwise the load has already been answered, and
    // the state may belong to a painting that is starting.
    if (m_ShouldWaitingStartPaintEvent) States().SetState(m_PicNameID, State::Idle);
    m_IsForceStopped = true;
    // With the load finished and nothing awaited, the next update drops the loader, which gives
    // back the kept data.
    m_ShouldWaitingStartPaintEvent = false;
    return;
  }
  // Set before the abort, since an answer that arrives inside that call must already find the
  // loader stopped.
  m_IsForceStopped = true;
  m_ShouldWaitingStartPaintEvent = false;
  const State state = States().GetState(m_PicNameID);
  if (state == State::LoadingImageDataFromNet) {
    if (FD::PictureFiles* data = FD::PictureFiles::Running()) {
      data->AbortImageDataLoading(m_PicNameID, true);
    }
  } else if (state == State::LoadingImageData_And_APSceneAssetbundle) {
    // The state belongs to the picture, not to a loader, so the combined load is looked up through
    // the controller's first loader for this id, with this loader as the fallback.
    const engine::Ref<GameStartController> controller = GameStartController::InstanceNotAutoCreate();
    GameStartLoader* first = controller ? controller->GetLoader(m_PicNameID) : nullptr;
    ImageDataAndAPSceneBundleLoader* combined = (first ? first : this)->CombinedLoader();
    // One part on the network is enough to abort both.
    if (combined && combined->IsAnyPartLoadingFromNet()) combined->Abort();
  }
  // Any other state lets a local read run to its end, and its answer then gives the data back.
}

// Takes over both references. Each way out releases them, hands them to the painting or keeps them
// in the fields for Dispose.
void GameStartLoader::Enter(std::shared_ptr<FD::ImageDataCache> cache, std::shared_ptr<FD::AssetbundleCache> bundle) {
  if (m_PicNameID.empty() || !cache || !cache->GetImageData()) {
    engine::LogError("_DoEnterGame error! picNameID = {0}, imageData = {1}", m_PicNameID,
                     cache && cache->GetImageData() ? "set" : "null");
    if (cache) cache->Release();
    ReleaseSceneBundle(std::move(bundle));
    return;
  }
  // A painting is still active: the picture goes back to Idle and the data is given back, with no
  // retry.
  if (PictureSlots::paintEntry.isIdle && !PictureSlots::paintEntry.isIdle()) {
    States().SetState(m_PicNameID, State::Idle);
    cache->Release();
    ReleaseSceneBundle(std::move(bundle));
    return;
  }
  if (!bundle && IsAnimated(m_PicNameID)) {
    // The picture is painted without its scene meanwhile; the background loader fetches it.
    GameAssetBackgroundLoader::Instance()->StartLoadAPSceneBundle(m_PicNameID);
  }
  States().SetState(m_PicNameID, State::ProcessingImageData);
  FD::DataCacheHelper::ClearPicCache_OnStartPaint();
  PaintSetting::roomGroupSortType = PaintSetting::kConfiguredRoomGroupSortType;
  // The player's switches are read at each entry, so a changed setting counts from the next
  // picture entered.
  PaintSetting::roomGroupHighlightBlinkType = PaintSetting::BlinkTypeOf(HighlightFlashSwitch());
  PaintSetting::AllowPaintTween = FillAnimationSwitch();
  PaintSetting::UseNewResetLogic = ServerValues::IsB(ServerValues::kNewPicReset);
  PaintSetting::roomNumberShowType = RoomNumberShowType::AlwaysShowBigNumber;
  // The painting holds the picture's data from here, and the bundle's reference with its scene.
  engine::Ref<engine::Object> sceneBundle;
  if (bundle) sceneBundle = engine::Ref<engine::Object>(bundle->GetBundle());
  // An unset slot counts as not started. The callback captures the id and not the loader, which
  // may be gone by the time painting reports.
  const bool started =
      PictureSlots::paintEntry.start &&
      PictureSlots::paintEntry.start(m_PicNameID, cache->GetImageData(), sceneBundle, [picNameID = m_PicNameID] {
        States().SetState(picNameID, State::Painting);
        engine::LogInfo("开始填色，图片正常");
      });
  if (!started) {
    // No painting to hand the picture to: the loader keeps the entries, and gives them back when it is dropped.
    m_ImageData_temp = std::move(cache);
    m_APSceneBundle_temp = std::move(bundle);
    return;
  }
  // Gives back only the loader's own reference to the image data. The bundle is deliberately not
  // released here, as its reference now goes with the scene.
  cache->Release();
}

// Can be called repeatedly: each field is emptied after its release, so no reference is given back
// twice.
void GameStartLoader::Dispose() {
  if (m_ImageData_temp) m_ImageData_temp->Release();
  m_ImageData_temp.reset();
  ReleaseSceneBundle(std::move(m_APSceneBundle_temp));
  m_APSceneBundle_temp.reset();
  m_ImageDataAndAPSceneBundleLoader.reset();
}

// Static, so that a late answer can use it when its loader is gone. Null is accepted, which spares
// the callers a check.
void GameStartLoader::ReleaseSceneBundle(std::shared_ptr<FD::AssetbundleCache> bundle) {
  if (!bundle) return;
  const engine::Ref<FD::AssetbundleCacheManager> caches = FD::AssetbundleCacheManager::InstanceNotAutoCreate();
  // A bundle that the cache does not keep goes at once, with what was loaded from it.
  if (caches && caches->ReleaseBundleImmediate(bundle->GetBundle())) return;
  bundle->Release();
  bundle->Destroy();
}

}  // namespace Tessary
