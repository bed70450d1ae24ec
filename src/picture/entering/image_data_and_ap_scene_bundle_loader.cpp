/*
 * Loads an animated picture's image data and scene bundle side by side and gives one answer for
 * both. The image data is required, while the bundle may fail and the picture is then entered
 * without it. Each part keeps its own state and last progress, and the answer goes out when both
 * are finished, or early as a failure. The aborted, finished and failure-reported flags decide
 * what becomes of a part that arrives late: it is released, never handed on.
 */
#include "picture/entering/image_data_and_ap_scene_bundle_loader.h"

#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "engine/core/log.h"
#include "picture/caches/assetbundle_cache.h"
#include "picture/caches/image_data_cache.h"
#include "picture/entering/game_start_load_state_manager.h"
#include "picture/entering/game_start_loader.h"
#include "picture/files/picture_files.h"

namespace Tessary {
namespace {

using State = GameStartLoadStateManager::LoadState;

constexpr int kNoCallbackID = -1;
/// Each part carries half of the combined progress.
constexpr float kPartShare = 0.5f;

const char* Where(bool isNet) { return isNet ? "Net" : "Local"; }

// Tells a cancelled load from one that failed by itself, which for the bundle decides whether the
// picture can still be entered.
bool IsAbort(LoadResultType result) {
  return result == LoadResultType::Failed_NetLoadingAbort || result == LoadResultType::Failed_LocalLoadingAbort;
}

}  // namespace

ImageDataAndAPSceneBundleLoader::ImageDataAndAPSceneBundleLoader(std::string picNameID, FinishCallback onFinish)
    : m_PicNameID(std::move(picNameID)), m_OnFinish(std::move(onFinish)) {}

// Gives back a part that was loaded but never handed to the receiver, as when the loader is
// dropped while the other part still runs.
ImageDataAndAPSceneBundleLoader::~ImageDataAndAPSceneBundleLoader() {
  if (m_LoadedImageData) m_LoadedImageData->Release();
  if (m_LoadedBundle) m_LoadedBundle->Release();
}

void ImageDataAndAPSceneBundleLoader::Start(bool localOnly) {
  m_ImageData = m_Bundle = {};
  m_IsFinished = m_IsAborted = m_IsFailureReported = false;
  // Set before the loads are asked for: a stop recognises a combined load by this state, and an
  // answer that comes at once may already set it back to Idle.
  GameStartLoadStateManager::Instance()->SetState(m_PicNameID, State::LoadingImageData_And_APSceneAssetbundle);
  engine::LogInfo("----_> start, loadState = {}",
                  GameStartLoadStateManager::NameOf(State::LoadingImageData_And_APSceneAssetbundle));
  FD::PictureFiles* data = FD::PictureFiles::Running();
  if (!data) {
    // A failed image is enough to end the whole load, so the bundle is not asked for.
    OnImageDataFinish(nullptr, LoadResultType::Failed);
    return;
  }
  // The answers of a loader that is gone give back what they carry.
  const engine::Ref<ImageDataAndAPSceneBundleLoader> self(this);
  data->LoadImageData(
      m_PicNameID, LoadPriority::Immediate, localOnly,
      [self](const LoadProgressInfo& info) {
        if (ImageDataAndAPSceneBundleLoader* loader = self.Get()) loader->OnImageDataProgress(info);
      },
      [self](std::shared_ptr<FD::ImageDataCache> cache, LoadResultType result, int) {
        if (ImageDataAndAPSceneBundleLoader* loader = self.Get()) {
          loader->OnImageDataFinish(std::move(cache), result);
        } else if (cache) {
          cache->Release();
        }
      },
      kNoCallbackID);
  if (!self) return;  // An answer at once may have ended the entry.
  data->LoadAssetbundle(
      AssetbundleType::APScene, m_PicNameID, LoadPriority::Immediate, localOnly,
      [self](const LoadProgressInfo& info) {
        if (ImageDataAndAPSceneBundleLoader* loader = self.Get()) loader->OnBundleProgress(info);
      },
      [self](std::shared_ptr<FD::AssetbundleCache> bundle, LoadResultInfo result, int) {
        if (ImageDataAndAPSceneBundleLoader* loader = self.Get()) {
          loader->OnBundleFinish(std::move(bundle), result);
        } else if (bundle) {
          bundle->Release();
        }
      },
      kNoCallbackID);
}

void ImageDataAndAPSceneBundleLoader::OnImageDataProgress(const LoadProgressInfo& info) {
  if (info.isOnStart && m_ImageData.state != LoadState::Finish)
    engine::LogInfo("----_> start, LoadImageData: {0}", Where(info.isNet));
  OnPartProgress(m_ImageData, info);
}

void ImageDataAndAPSceneBundleLoader::OnBundleProgress(const LoadProgressInfo& info) {
  if (info.isOnStart && m_Bundle.state != LoadState::Finish)
    engine::LogInfo("----_> start, LoadAPSceneAsset: {0}", Where(info.isNet));
  OnPartProgress(m_Bundle, info);
}

// Progress that arrives after the part has finished is dropped; it would otherwise put the part
// back into a loading state, and the finish check would wait for it again.
void ImageDataAndAPSceneBundleLoader::OnPartProgress(Part& part, const LoadProgressInfo& info) {
  if (part.state == LoadState::Finish) return;
  if (info.isOnStart) {
    part.started = true;
    // Abort passes this difference on to the data layer, and a stop aborts only if a part is
    // loading from the network.
    part.state = info.isNet ? LoadState::Loading_net : LoadState::Loading_local;
  }
  part.last = info;
  RaiseProgress();
}

void ImageDataAndAPSceneBundleLoader::RaiseProgress() const {
  // The image leads: bundle progress is not shown until the image load has reported its start.
  if (!m_ImageData.started) return;
  const LoadProgressInfo& image = m_ImageData.last;
  // As long as the image's latest report is its start, listeners get a start with 0, however far
  // the bundle has come.
  if (image.isOnStart) {
    GameStartLoader::RaiseProgress(image.isNet, true, 0);
    return;
  }
  const float bundle = m_Bundle.last.isOnStart ? 0 : m_Bundle.last.progress;
  // With the image at 0.8 and the bundle at 0.5 this gives 0.4 + 0.25 = 0.65. A bundle that has
  // only started adds 0, so a fully loaded image alone shows 0.5.
  GameStartLoader::RaiseProgress(image.isNet, false, kPartShare * image.progress + kPartShare * bundle);
}

void ImageDataAndAPSceneBundleLoader::OnImageDataFinish(std::shared_ptr<FD::ImageDataCache> cache,
                                                        LoadResultType result) {
  // Marked first, since CheckFinish reads the state of both parts.
  m_ImageData.state = LoadState::Finish;
  if (cache) {
    // The load has already been decided, so the late data goes straight back.
    if (m_IsAborted || m_IsFinished || m_IsFailureReported) {
      // An aborted load that ended anyway still answers, as a failure.
      cache->Release();
      if (m_IsAborted) ReportFailure();
      return;
    }
    if (m_LoadedImageData) m_LoadedImageData->Release();
    m_LoadedImageData = std::move(cache);
    // Enters only if the bundle has ended too; otherwise the bundle's own answer runs the check
    // again.
    CheckFinish();
    return;
  }
  if (result == LoadResultType::Failed_LocalLoadingAbort) {
    engine::LogInfo("本地加载主动中断(ImageData)，id = {0}", m_PicNameID);
  } else if (result == LoadResultType::Failed_NetLoadingAbort) {
    engine::LogInfo("网络加载主动中断(ImageData)，id = {0}", m_PicNameID);
  } else {
    if (result == LoadResultType::Failed_NetLoadingTimeout) {
      engine::LogWarning("加载失败，网络加载超时，id = {0}", m_PicNameID);
    } else {
      engine::LogWarning("加载失败，请确认图片id是否正确，id = {0}", m_PicNameID);
    }
    // From here a bundle that still arrives is released on arrival instead of being kept.
    m_IsFinished = true;
    // After an abort a failure that raced it is not shown to the player.
    if (!m_IsAborted) {
      // The scene is of no use without the image, so its load is cancelled as well.
      if (m_Bundle.Loading()) {
        if (FD::PictureFiles* data = FD::PictureFiles::Running()) {
          data->AbortAPSceneAssetbundleLoading(m_PicNameID, m_Bundle.state == LoadState::Loading_net);
        }
      }
      if (GameResponse::Paint::onPaintInitProcess.HasHandlers()) {
        auto args = std::make_shared<PaintInitProcessArgs>();
        args->phase = PaintInitProcessArgs::ProcessPhase::LoadImageDataFailed;
        GameResponse::Paint::onPaintInitProcess(args);
      }
    }
  }
  // Every image answer without data ends here, aborted or failed. A bundle that has already been
  // loaded is released in this call.
  ReportFailure();
}

void ImageDataAndAPSceneBundleLoader::OnBundleFinish(std::shared_ptr<FD::AssetbundleCache> bundle,
                                                     LoadResultInfo result) {
  m_Bundle.state = LoadState::Finish;
  if (bundle) {
    if (m_IsAborted || m_IsFinished || m_IsFailureReported) {
      // An aborted load that ended anyway still answers, as a failure.
      bundle->Release();
      if (m_IsAborted) ReportFailure();
      return;
    }
    if (m_LoadedBundle) m_LoadedBundle->Release();
    m_LoadedBundle = std::move(bundle);
    CheckFinish();
    return;
  }
  // A cancelled bundle ends the whole load, unlike one that failed by itself.
  if (IsAbort(result.resultType)) {
    if (result.resultType == LoadResultType::Failed_LocalLoadingAbort) {
      engine::LogInfo("本地加载主动中断(APAssetbundle)，id = {0}", m_PicNameID);
    } else {
      engine::LogInfo("网络加载主动中断(APAssetbundle)，id = {0}", m_PicNameID);
    }
    ReportFailure();
    return;
  }
  // An aborted load whose scene failed otherwise, racing the abort, still answers; else the picture is entered
  // without its scene.
  if (m_IsAborted) {
    ReportFailure();
    return;
  }
  // The bundle stays null and the answer still allows entering; GameStartLoader then has the
  // background loader fetch the scene.
  CheckFinish();
}

void ImageDataAndAPSceneBundleLoader::CheckFinish() {
  if (m_IsAborted || m_IsFinished || m_IsFailureReported) return;
  // Both parts call this when they end, in either order: the first call stops here, and the second
  // goes on.
  if (m_ImageData.state != LoadState::Finish || m_Bundle.state != LoadState::Finish) return;
  m_IsFinished = true;
  if (!m_LoadedImageData) return;
  // Moved to a local so that the function stays alive while it runs, even if the receiver destroys
  // this loader. The field is then set to null because a moved-from std::function has no specified
  // content.
  FinishCallback onFinish = std::move(m_OnFinish);
  m_OnFinish = nullptr;
  // The receiver may let this loader go from its callback: nothing of it is touched after.
  if (onFinish) onFinish(std::move(m_LoadedImageData), std::move(m_LoadedBundle), true);
}

void ImageDataAndAPSceneBundleLoader::ReportFailure() {
  // Both parts may end in failure, as after an abort; the receiver hears of it once.
  if (m_IsFailureReported) return;
  m_IsFailureReported = true;
  if (m_LoadedImageData) m_LoadedImageData->Release();
  if (m_LoadedBundle) m_LoadedBundle->Release();
  m_LoadedImageData.reset();
  m_LoadedBundle.reset();
  // Set before the callback, so that the receiver already finds the picture Idle.
  GameStartLoadStateManager::Instance()->SetState(m_PicNameID, State::Idle);
  FinishCallback onFinish = std::move(m_OnFinish);
  m_OnFinish = nullptr;
  if (onFinish) onFinish(nullptr, nullptr, false);
}

void ImageDataAndAPSceneBundleLoader::Abort() {
  if (m_IsAborted) return;
  // Set before the requests below, because answers that come during them are judged by this flag.
  m_IsAborted = true;
  FD::PictureFiles* data = FD::PictureFiles::Running();
  if (!data) return;
  // The data layer's answers to the aborts report the failure, each part at most once.
  const bool imageLoading = m_ImageData.Loading(), imageNet = m_ImageData.state == LoadState::Loading_net;
  const bool bundleLoading = m_Bundle.Loading(), bundleNet = m_Bundle.state == LoadState::Loading_net;
  const std::string picNameID = m_PicNameID;
  if (imageLoading) data->AbortImageDataLoading(picNameID, imageNet);
  if (bundleLoading) data->AbortAPSceneAssetbundleLoading(picNameID, bundleNet);
}

// Lets a stop leave purely local reads to run to their end.
bool ImageDataAndAPSceneBundleLoader::IsAnyPartLoadingFromNet() const {
  return m_ImageData.state == LoadState::Loading_net || m_Bundle.state == LoadState::Loading_net;
}

}  // namespace Tessary
