/*
 * Loads what a playback needs and hands it to the playback controller, then passes play, record
 * and stop requests on to that controller. DoPreprocess checks the id, decides whether an animated
 * scene is needed, and either starts from the picture still held by the paint controller or goes
 * through PaintPlaybackAssetLoader. The loader fetches the image data first and the scene bundle
 * second, both through callbacks that share one LoadAgent. Preprocessing has to come before
 * playing, because Play and PlayAndRecord do nothing unless the controller's current picture has
 * the same id.
 */
#include "painting/playback/paint_playback_helper.h"

#include "data/files/file_helper.h"
#include "data/paths/path_define.h"
#include "data/records/pic_data.h"
#include "data/records/picture_save_data.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "facades/data_manager/data_manager.h"
#include "facades/player/data_helper.h"
#include "net/bundles/assetbundle_proxy.h"
#include "painting/animated/ap_animation_controller.h"
#include "painting/canvas/paint_controller.h"
#include "picture/caches/assetbundle_cache.h"
#include "picture/caches/image_data_cache.h"

namespace Tessary {
namespace {

// Both loads get the same id, and neither is cancelled by it: StopLoading only sets the agent's
// flag, and the callbacks throw the results away when they arrive.
constexpr int kNoCallbackID = -1;

/// One load of a playback's data; an aborted one gives back whatever arrives.
struct LoadAgent {
  enum class State { None = 0, LoadImageData = 1, LoadAPSceneBundle = 2, Finish = 3 };
  State state = State::None;
  bool aborted = false;
};

// Holds the agent of the newest load and is null when that load has ended or was stopped.
// Callbacks capture their own agent as well, so they can read its flag after this one has changed.
std::shared_ptr<LoadAgent>& CurrentAgent() {
  static std::shared_ptr<LoadAgent> agent;
  return agent;
}

// With false the result may be null, which callers have to check; that way a stop or a query does
// not bring a controller into being.
engine::Ref<PaintPlaybackController> Controller(bool create) {
  return create ? PaintPlaybackController::Instance() : PaintPlaybackController::InstanceNotAutoCreate();
}

}  // namespace

// onFinish may run before this returns, as it does for an empty id or a missing data manager. A
// null cache means failure, while a cache with a null bundle still counts as success. The receiver
// takes over the cache and has to release it. After StopLoading, onFinish is not called for the
// aborted load.
void PaintPlaybackAssetLoader::Load(const std::string& picNameID, bool shouldLoadAPScene, OnFinish onFinish) {
  if (picNameID.empty()) {
    if (onFinish) onFinish(nullptr, nullptr);
    return;
  }
  if (shouldLoadAPScene) {
    if (const engine::Ref<APAnimationController> animated = APAnimationController::InstanceNotAutoCreate()) {
      animated->ReleaseData(true, true);
    }
  }
  // A new agent takes the place of the current one without aborting it.
  auto agent = std::make_shared<LoadAgent>();
  CurrentAgent() = agent;
  const engine::Ref<FD::DataManager> data = FD::DataManager::InstanceNotAutoCreate();
  if (!data) {
    CurrentAgent().reset();
    if (onFinish) onFinish(nullptr, nullptr);
    return;
  }
  agent->state = LoadAgent::State::LoadImageData;
  data->LoadImageDataWithLoadType(
      picNameID, LoadPriority::High, ImageDataLoadType::NoNeedUpdate,
      [agent, picNameID, shouldLoadAPScene, onFinish](std::shared_ptr<FD::ImageDataCache> cache, LoadResultType, int) {
        // An aborted load ends here without calling onFinish, so the cache has no receiver and
        // must be released on the spot.
        if (agent->aborted) {
          if (cache) cache->Release();
          return;
        }
        if (!cache) {
          engine::LogWarning("找不到图片的npic，请确认图片id是否正确，id = {0}", picNameID);
          // The comparison matters when a newer load has taken the slot: clearing it regardless
          // would leave that load out of StopLoading's reach.
          if (CurrentAgent() == agent) CurrentAgent().reset();
          agent->state = LoadAgent::State::Finish;
          if (onFinish) onFinish(nullptr, nullptr);
          return;
        }
        const engine::Ref<FD::DataManager> manager = FD::DataManager::InstanceNotAutoCreate();
        // Without a wanted scene, or without a proxy to load it, the picture alone is enough and
        // the load ends after its first stage.
        if (!shouldLoadAPScene || !manager || !manager->assetbundleProxy()) {
          if (CurrentAgent() == agent) CurrentAgent().reset();
          agent->state = LoadAgent::State::Finish;
          if (onFinish) onFinish(std::move(cache), nullptr);
          return;
        }
        agent->state = LoadAgent::State::LoadAPSceneBundle;
        manager->assetbundleProxy()->LoadAssetbundle(
            AssetbundleType::APScene, picNameID, LoadPriority::High, AssetbundleLoadType::NoNeedUpdate, {},
            [agent, cache, onFinish](std::shared_ptr<FD::AssetbundleCache> bundle, LoadResultInfo, int) {
              // The abort may come between the two stages, when the image cache is already held by
              // this callback; both caches have to be given back then.
              if (agent->aborted) {
                cache->Release();
                if (bundle) bundle->Release();
                return;
              }
              if (CurrentAgent() == agent) CurrentAgent().reset();
              agent->state = LoadAgent::State::Finish;
              if (onFinish) onFinish(cache, std::move(bundle));
            },
            kNoCallbackID);
      },
      kNoCallbackID);
}

void PaintPlaybackAssetLoader::StopLoading() {
  if (CurrentAgent()) CurrentAgent()->aborted = true;
  CurrentAgent().reset();
}

void PaintPlaybackHelper::Preprocess(const std::string& picNameID, std::function<void(bool)> onFinish) {
  DoPreprocess(picNameID, PaintPlaybackType::Normal, true, std::move(onFinish));
}

void PaintPlaybackHelper::Preprocess(const std::string& picNameID, PaintPlaybackType playbackType,
                                     std::function<void(bool)> onFinish) {
  DoPreprocess(picNameID, playbackType, true, std::move(onFinish));
}

// Passing false keeps loadScene false even for an animated picture, so the playback starts with an
// empty scene bundle.
void PaintPlaybackHelper::PreprocessWithoutAPScene(const std::string& picNameID, std::function<void(bool)> onFinish) {
  DoPreprocess(picNameID, PaintPlaybackType::Normal, false, std::move(onFinish));
}

void PaintPlaybackHelper::DoPreprocess(const std::string& picNameID, PaintPlaybackType playbackType,
                                       bool allowUseAPScene, std::function<void(bool)> onFinish) {
  // The id names the video and frame files that a playback writes: a name from outside that would leave their
  // folder is refused here, once, for all of them.
  if (!PathDefine::IsSafeFileName(picNameID)) {
    // An empty id is refused without a log entry. Other refused ids are cut to 80 bytes, so a very
    // long one cannot flood the log.
    if (!picNameID.empty())
      engine::LogWarning("PaintPlaybackHelper: refused the picture id '{}'", picNameID.substr(0, 80));
    if (onFinish) onFinish(false);
    return;
  }
  // The controller is created now because the load callback only looks it up; if it is gone by the
  // time the data arrives, that callback reports false.
  const engine::Ref<PaintPlaybackController> controller = Controller(true);
  const engine::Ref<APAnimationController> animated = APAnimationController::InstanceNotAutoCreate();
  const std::shared_ptr<IPicData> picture = DataHelper::GetGenericPicData(picNameID);
  // Only a known animated picture loads its scene. For OnPaintFinish the load is skipped if the
  // animation controller can already use the scene of this id; a normal playback loads it in
  // either case.
  const bool loadScene =
      allowUseAPScene && picture && picture->GetIsAPPic() &&
      (playbackType == PaintPlaybackType::Normal || !animated || !animated->CanUseAPScene(picNameID));
  if (playbackType == PaintPlaybackType::OnPaintFinish) {
    // The finished picture's model is still in the paint controller; its container only carries the id.
    const engine::Ref<PaintController> painting = PaintController::InstanceNotAutoCreate();
    // The short way needs the paint controller to hold this very picture and no scene to be
    // loaded. If one condition fails, the finished picture takes the loader's way like any other,
    // still with its own playback type.
    if (controller && painting && painting->currentImageData() && painting->currentPicNameID() == picNameID &&
        !loadScene) {
      controller->StartPreprocess(picNameID, painting->currentImageData(), {}, playbackType, std::move(onFinish));
      return;
    }
  }
  PaintPlaybackAssetLoader::Load(
      picNameID, loadScene,
      [picNameID, playbackType, loadScene, onFinish = std::move(onFinish)](
          std::shared_ptr<FD::ImageDataCache> cache, std::shared_ptr<FD::AssetbundleCache> bundle) {
        const engine::Ref<PaintPlaybackController> playback = Controller(false);
        if (!cache || !cache->GetImageData() || !playback) {
          if (cache) cache->Release();
          if (bundle) bundle->Release();
          if (onFinish) onFinish(false);
          return;
        }
        // The image data is taken before the cache is released, and this shared pointer keeps it
        // alive for the controller afterwards.
        std::shared_ptr<const ImageData> data = cache->GetImageData();
        cache->Release();
        engine::Ref<engine::Object> sceneBundle;
        if (loadScene && bundle) sceneBundle = engine::Ref<engine::Object>(bundle->GetBundle());
        playback->StartPreprocess(picNameID, std::move(data), sceneBundle, playbackType, onFinish);
      });
}

void PaintPlaybackHelper::Play(const std::string& picNameID, std::function<void()> onFinish) {
  const engine::Ref<PaintPlaybackController> controller = Controller(false);
  if (!controller || controller->CurrentPicNameID() != picNameID) return;
  // Recording is switched off before the start, so that a plain playback does not go on with the
  // recorder left enabled by an earlier one. If the id does not match, onFinish is dropped without
  // being called.
  controller->DisableFrameRenderer();
  controller->Play(std::move(onFinish));
}

// True needs three things: no steps marked as lost, a record that could be read and exists, and at
// least one step in it. The lost-step check comes first and spares reading the file.
bool PaintPlaybackHelper::HasWholeStepRecord(const std::string& picNameID) {
  if (FileHelper::HasLostPicSteps(picNameID)) return false;
  const engine::Result<std::optional<PictureSaveData>> record = FileHelper::ReadPicSaveData(picNameID);
  return record && *record && !(*record)->record.steps.empty();
}

void PaintPlaybackHelper::PlayAndRecord(const std::string& picNameID,
                                        std::shared_ptr<PaintPlaybackRecordContextData> context) {
  const engine::Ref<PaintPlaybackController> controller = Controller(false);
  if (!controller || controller->CurrentPicNameID() != picNameID) return;
  if (context) controller->EnableFrameRenderer(*context);
  // The empty callback means that the end of the playback is not reported here; a recording tells
  // of its end through the context's onAllFinish.
  controller->Play({});
}

void PaintPlaybackHelper::StopRecord() {
  if (const engine::Ref<PaintPlaybackController> controller = Controller(false)) controller->StopFrameRender();
}

void PaintPlaybackHelper::PlayToEnd() {
  if (const engine::Ref<PaintPlaybackController> controller = Controller(false)) controller->PlayToEnd();
}

engine::Ref<engine::RenderTarget> PaintPlaybackHelper::GetPlaybackTexture() {
  const engine::Ref<PaintPlaybackController> controller = Controller(false);
  return controller ? controller->GetPlaybackTexture() : engine::Ref<engine::RenderTarget>{};
}

void PaintPlaybackHelper::BreakAndResetPlayback() {
  // Loading is stopped before the reset; otherwise a load still under way could call
  // StartPreprocess afterwards and bring the playback back.
  PaintPlaybackAssetLoader::StopLoading();
  if (const engine::Ref<PaintPlaybackController> controller = Controller(false)) controller->BreakAndResetPlayback();
}

std::optional<CornerInfo> PaintPlaybackHelper::ConvertScenePaintTexCornerToUIPos() {
  const engine::Ref<PaintController> painting = PaintController::InstanceNotAutoCreate();
  if (!painting || !painting->GetRenderer()) {
    engine::LogError("PaintPlaybackHelper: ConvertScenePaintTexCornerToUIPos(): PaintController is null!");
    return std::nullopt;
  }
  const engine::Bounds bounds = painting->GetRenderer()->WorldBounds();
  const glm::vec3 c = bounds.center(), e = bounds.size() * 0.5f;
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  const engine::Ref<engine::Canvas> canvas = engine::Scenes::FindComponent<engine::Canvas>();
  const auto toUI = [&](glm::vec3 world) {
    // Without a main camera or a canvas the corners come back as plain world positions, not as an
    // empty result.
    if (!camera || !canvas) return world;
    return canvas->RootCanvas().ScreenToWorld(glm::vec2(camera->WorldToScreenPoint(world)));
  };
  // The corners run from the lower left by way of the upper left and upper right to the lower
  // right. Bounds centred on (0, 0) with size (4, 2) give e = (2, 1) and the world points (-2,
  // -1), (-2, 1), (2, 1) and (2, -1).
  return CornerInfo{toUI({c.x - e.x, c.y - e.y, c.z}), toUI({c.x - e.x, c.y + e.y, c.z}),
                    toUI({c.x + e.x, c.y + e.y, c.z}), toUI({c.x + e.x, c.y - e.y, c.z})};
}

}  // namespace Tessary
