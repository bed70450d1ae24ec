/*
 * Runs the animated scene that belongs to a picture and wakes its areas as the picture is painted.
 * SetAPScene stores the bundle, LoadAPScene instantiates its scene over several frames, and
 * InitData then links rooms to the area marks whose colliders they overlap, so it needs the scene
 * in place. From there OnPaintRoom takes painted rooms out of the working list, and an area that
 * runs out of rooms starts its players. An untouched copy of the links lets ResetDataToInit begin
 * again without another search.
 */
#include "painting/animated/ap_animation_controller.h"

#include <algorithm>

#include "engine/core/layers.h"
#include "engine/io/bundle.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "painting/animated/ap_anim_player.h"
#include "painting/animated/ap_area_mark.h"
#include "painting/animated/ap_scene_camera.h"
#include "painting/canvas/paint_controller.h"
#include "painting/canvas/paint_layers.h"
#include "picture/caches/assetbundle_cache_manager.h"
#include "picture/entering/game_asset_background_loader.h"
#include "picture/model/paint_texture_data.h"
#include "picture/model/room.h"
#include "picture/model/room_group.h"

namespace Tessary {
namespace {

// Cuts the last extension only and keeps any folder: "pics/cat.ab" becomes "pics/cat". In
// "v1.2/cat" the dot belongs to the folder, before the last slash, so the name is returned whole.
std::string WithoutExtension(const std::string& name) {
  const size_t dot = name.rfind('.');
  const size_t slash = name.find_last_of("/\\");
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return name;
  return name.substr(0, dot);
}

// Setting a node's layer covers that node alone, so the whole tree below it is walked.
void SetLayerDeep(engine::Node& node, int layer) {
  node.SetLayer(layer);
  for (size_t i = 0; i < node.ChildCount(); ++i) SetLayerDeep(node.ChildAt(i), layer);
}

}  // namespace

ENGINE_COMPONENT(APAnimationController);

void APAnimationController::Bind(engine::Fields& fields) {
  // Optional because the controller works without a scene camera; each use checks for it.
  fields.Optional("sceneCamera", sceneCamera);
  fields("animAreaMask", animAreaMask);
}

void APAnimationController::OnInit() { PaintLayers::Define(); }

void APAnimationController::OnDestroy() {
  EngineSingleton::OnDestroy();
  ReleaseData(true, true);
}

void APAnimationController::SetAPScene(engine::Ref<engine::Object> bundle) {
  ReleaseAPScene(true);
  // An object that is not a bundle leaves the reference empty, after which CanUseAPScene answers
  // false and LoadAPScene reports failure.
  m_APSceneBundle = engine::Cast<engine::Bundle>(bundle);
}

bool APAnimationController::CanUseAPScene(const std::string& picNameID) const {
  // Only the extension is cut off, so "pic12.ab" fits the picture "pic12" while "x/pic12.ab" does
  // not.
  return !picNameID.empty() && m_APSceneBundle && WithoutExtension(m_APSceneBundle->InternalName()) == picNameID;
}

void APAnimationController::LoadAPScene(std::function<void(bool)> onFinish) {
  // A load still under way is dropped, and its onFinish is not called from here.
  m_LoadAPSceneCoroutineInfo.Stop();
  m_LoadAPSceneCoroutineInfo = StartRoutine(LoadRoutine(engine::Ref<APAnimationController>(this), std::move(onFinish)));
}

// Static, with the controller passed as a reference by value, so that the routine holds its own
// handle and can test after a wait whether the controller still exists. Touching self after a wait
// without that test would reach into a destroyed object.
engine::Routine APAnimationController::LoadRoutine(engine::Ref<APAnimationController> self,
                                                   std::function<void(bool)> onFinish) {
  if (!self->m_APSceneBundle) {
    if (onFinish) onFinish(false);
    co_return;
  }
  self->m_IsLoadingAPScene = true;
  const std::string name = WithoutExtension(self->m_APSceneBundle->InternalName());
  co_await engine::NextFrame{};
  if (!self || !self->m_APSceneBundle) co_return;
  // The asset to instantiate has the bundle's own name without the extension.
  engine::Result<engine::Ref<engine::Node>> scene = self->m_APSceneBundle->Instantiate(name, self->NodeRef());
  if (!scene) {
    self->m_IsLoadingAPScene = false;
    if (onFinish) onFinish(false);
    co_return;
  }
  self->m_SceneObj = *scene;
  self->m_SceneObj->SetParent(self->NodeRef(), false);
  SetLayerDeep(*self->m_SceneObj, PaintLayers::kAPScene);
  // A world-space canvas of the scene (particles, say) is drawn by the scene's own camera.
  if (self->sceneCamera) {
    if (const engine::Ref<engine::Camera> camera = self->sceneCamera->GetNode().GetComponent<engine::Camera>()) {
      for (const auto& canvas : self->m_SceneObj->GetComponentsInChildren<engine::Canvas>(true)) {
        // A canvas that already has a camera assigned keeps it.
        if (canvas->Mode() == engine::Canvas::RenderMode::WorldSpace && !canvas->WorldCamera()) {
          canvas->SetWorldCamera(camera);
        }
      }
    }
  }
  // The scene has existed for two frames before success is reported. Its players gather their
  // components in Awake and Start, and InitData relies on that when it asks skeleton players for
  // their duration.
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  if (!self) co_return;
  self->m_IsLoadingAPScene = false;
  if (onFinish) onFinish(true);
}

// Does not report to the waiting onFinish. If the scene was already instantiated it stays in
// m_SceneObj until ReleaseAPScene destroys it.
void APAnimationController::ForceStopLoading() {
  if (!m_IsLoadingAPScene) return;
  m_LoadAPSceneCoroutineInfo.Stop();
  m_LoadAPSceneCoroutineInfo = {};
  m_IsLoadingAPScene = false;
}

// Maps a grid corner to the renderer's rectangle, which is centred on the node. With a width of
// 100 and a renderer 10 wide, gx 25 gives 0.25 and so -2.5, and gx 100 gives the right edge, 5.
// The maximum with 1 avoids a division by zero, and the clamp keeps positions outside the grid on
// its edge.
glm::vec3 APAnimationController::GridPosToLocalPos(int gx, int gy, int width, int height) const {
  const float u = std::clamp(static_cast<float>(gx) / static_cast<float>(std::max(width, 1)), 0.f, 1.f);
  const float v = std::clamp(static_cast<float>(gy) / static_cast<float>(std::max(height, 1)), 0.f, 1.f);
  return {u * m_RendererSize.x - m_RendererSize.x / 2, v * m_RendererSize.y - m_RendererSize.y / 2, 0};
}

glm::vec3 APAnimationController::GridPosToWorldPos(int gx, int gy, int width, int height) const {
  return GetNode().TransformPoint(GridPosToLocalPos(gx, gy, width, height));
}

// Returns the centre and the half extents. The right and up bounds are inclusive, hence the added
// 1 to reach the far edge of the last cell. On a grid 10 wide, with a renderer 10 wide and an
// untransformed node, columns 2 to 3 run from -3 to -1, which gives centre -2 and half extent 1.
std::pair<glm::vec3, glm::vec3> APAnimationController::GridBoundsToWorldBounds(const RoomBounds& bounds, int width,
                                                                               int height) const {
  const glm::vec3 a = GridPosToWorldPos(bounds.left, bounds.down, width, height);
  const glm::vec3 b = GridPosToWorldPos(bounds.right + 1, bounds.up + 1, width, height);
  return {a + (b - a) / 2.f, (b - a) / 2.f};
}

void APAnimationController::InitData(const PaintTextureData& paintTextureData) {
  if (!m_SceneObj) return;
  m_AnimAreaInfos.clear();
  m_AnimAreaInfos_src.clear();
  // The scene's nodes may have moved since physics last looked, and the overlap queries below must
  // see the colliders where the nodes are now.
  engine::Physics2D::SyncTransforms();
  for (const auto& group : paintTextureData.roomGroups) {
    for (const auto& room : group->rooms) {
      const auto [center, half] =
          GridBoundsToWorldBounds(room->bounds, paintTextureData.width, paintTextureData.height);
      // The query takes the full size, so the half extents are doubled. The room's bounding box
      // decides, not its exact shape, so a room can be linked to a mark that only its box
      // overlaps. A room may belong to several areas.
      for (const engine::Ref<engine::Collider2D>& collider : engine::Physics2D::OverlapBoxAll(
               glm::vec2(center), glm::vec2(half) * 2.f, 0, static_cast<uint32_t>(animAreaMask))) {
        if (!collider) continue;
        const engine::Ref<APAreaMark> mark = collider->GetNode().GetComponent<APAreaMark>();
        if (!mark) continue;
        auto info = std::find_if(m_AnimAreaInfos.begin(), m_AnimAreaInfos.end(),
                                 [&](const AnimAreaInfo& entry) { return entry.areaMark == mark; });
        if (info == m_AnimAreaInfos.end()) {
          m_AnimAreaInfos.push_back({mark, {}});
          info = std::prev(m_AnimAreaInfos.end());
        }
        // A mark reached through several of its colliders is linked to the room once: a paint takes one entry
        // out, so a second would keep the area from ever starting.
        if (std::find(info->rooms.begin(), info->rooms.end(), room) == info->rooms.end()) info->rooms.push_back(room);
      }
    }
  }
  // Copied before any painting, because OnPaintRoom empties the working list.
  for (const AnimAreaInfo& info : m_AnimAreaInfos) m_AnimAreaInfos_src.push_back(info.Clone());

  m_OneshotPlayer = {};
  float longest = 0;
  for (const AnimAreaInfo& info : m_AnimAreaInfos) {
    if (!info.areaMark) continue;
    for (const engine::Ref<APAnimPlayer>& player : info.areaMark->animPlayers) {
      const engine::Ref<APAnimPlayer_Skeleton> skeleton = engine::Cast<APAnimPlayer_Skeleton>(player);
      if (!skeleton || !skeleton->oneshot) continue;
      const float duration = skeleton->GetAnimDuration();
      // Picks the one-shot player with the longest clip. The first candidate is accepted even with
      // duration 0, and a tie keeps the earlier one: durations 0, 2 and 2 select the second.
      if (!m_OneshotPlayer || duration > longest) {
        m_OneshotPlayer = skeleton;
        longest = duration;
      }
    }
  }
}

void APAnimationController::OnPaintRoom(const Room* room) {
  if (room) OnPaintRoom(room->roomID);
}

void APAnimationController::OnPaintRoom(int roomID) {
  if (m_AnimAreaInfos.empty()) return;
  m_CurrentFinishAreaList.clear();
  for (AnimAreaInfo& info : m_AnimAreaInfos) {
    // An area with no rooms left has already started. Skipping it keeps a repeated paint of the
    // same room from starting it twice: rooms 4 and 7 shrink to 7 and then to none, and a further
    // 7 has no effect.
    if (info.rooms.empty()) continue;
    const auto found = std::find_if(info.rooms.begin(), info.rooms.end(),
                                    [roomID](const std::shared_ptr<Room>& room) { return room->roomID == roomID; });
    if (found != info.rooms.end()) info.rooms.erase(found);
    // Stores pointers into m_AnimAreaInfos, so that vector must not be changed until the loop
    // below is done and the list is cleared again.
    if (info.rooms.empty()) m_CurrentFinishAreaList.push_back(&info);
  }
  for (AnimAreaInfo* info : m_CurrentFinishAreaList) {
    if (!info->areaMark) continue;
    info->areaMark->SetAreaMaskRendererObjActive(true);
    for (const engine::Ref<APAnimPlayer>& player : info->areaMark->animPlayers) {
      if (player) player->Play();
    }
  }
  m_CurrentFinishAreaList.clear();
}

void APAnimationController::PaintArea(APAreaMark& areaMark) {
  const engine::Ref<PaintController> controller = PaintController::InstanceNotAutoCreate();
  if (!controller) return;
  const std::shared_ptr<PaintTextureData> data = controller->GetCurrentPaintTextureData();
  const auto info = std::find_if(m_AnimAreaInfos.begin(), m_AnimAreaInfos.end(),
                                 [&](const AnimAreaInfo& entry) { return entry.areaMark.Get() == &areaMark; });
  if (info == m_AnimAreaInfos.end() || !data) return;
  // A copy, because OnPaintRoom erases from info->rooms and would break a loop over the live list
  // if a paint leads back to it. Only rooms not yet painted are still in there.
  const std::vector<std::shared_ptr<Room>> rooms = info->rooms;
  for (const std::shared_ptr<Room>& room : rooms) {
    const glm::ivec2 center = PaintController::CenterGridOf(*room, data->width);
    controller->PaintRoom(PaintCheckResult(room, center.x, center.y, PaintCheckResult::Result::Success), false, true,
                          true, true, true);
  }
}

void APAnimationController::StopAllAnimationsAndResetAreaMask() {
  // Goes through the initial copy, so areas are reset whatever their painting progress.
  for (const AnimAreaInfo& info : m_AnimAreaInfos_src) {
    if (!info.areaMark) continue;
    for (const engine::Ref<APAnimPlayer>& player : info.areaMark->animPlayers) {
      if (player) player->Stop();
    }
    info.areaMark->SetAreaMaskRendererObjActive(false);
  }
}

void APAnimationController::ResetDataToInit() {
  m_AnimAreaInfos.clear();
  for (const AnimAreaInfo& info : m_AnimAreaInfos_src) m_AnimAreaInfos.push_back(info.Clone());
  // Its pointers would refer to entries that have just been replaced.
  m_CurrentFinishAreaList.clear();
  StopAllAnimationsAndResetAreaMask();
}

// Drops the references to marks and players before the scene that contains them is destroyed.
// releaseBundle has an effect only together with releaseScene.
void APAnimationController::ReleaseData(bool releaseScene, bool releaseBundle) {
  m_AnimAreaInfos.clear();
  m_AnimAreaInfos_src.clear();
  m_CurrentFinishAreaList.clear();
  m_OneshotPlayer = {};
  if (releaseScene) ReleaseAPScene(releaseBundle);
}

void APAnimationController::ReleaseAPScene(bool releaseBundle) {
  if (releaseBundle) {
    if (const engine::Ref<GameAssetBackgroundLoader> background = GameAssetBackgroundLoader::InstanceNotAutoCreate())
      background->StopLoadAPSceneBundleAndRelease();
  }
  // The instance goes before its bundle, since it was built from the bundle's assets.
  if (m_SceneObj) engine::DestroyImmediate(m_SceneObj);
  m_SceneObj = {};
  if (m_APSceneBundle && releaseBundle) {
    const engine::Ref<FD::AssetbundleCacheManager> caches = FD::AssetbundleCacheManager::InstanceNotAutoCreate();
    // The cache gets the first chance to release the bundle; it is unloaded directly only when
    // there is no cache or the cache reports that it did not release it.
    if (!caches || !caches->ReleaseBundleImmediate(m_APSceneBundle)) m_APSceneBundle->Unload(true);
  }
  // Forgotten even when the bundle itself is not released, so another LoadAPScene needs a new
  // SetAPScene first.
  m_APSceneBundle = {};
}

void APAnimationController::StartRendering() {
  if (sceneCamera) sceneCamera->StartRendering();
}

void APAnimationController::StopRendering() {
  if (sceneCamera) sceneCamera->StopRendering();
}

bool APAnimationController::HasOneshotAnimation() const { return static_cast<bool>(m_OneshotPlayer); }

// Without a one-shot player there is nothing to wait for, so onComplete runs before this returns.
// Otherwise it replaces any callback already waiting and is called once, when the chosen player's
// clip next completes.
void APAnimationController::WaitOneshowAnimationComplete(std::function<void()> onComplete) {
  if (!m_OneshotPlayer) {
    if (onComplete) onComplete();
    return;
  }
  m_OneshotPlayer->onOneShotComplete = std::move(onComplete);
}

// Cancels the wait without calling the callback.
void APAnimationController::ClearOneshowAnimationCompleteCallback() {
  if (m_OneshotPlayer) m_OneshotPlayer->onOneShotComplete = nullptr;
}

std::string APAnimationController::GetCurrentPicNameID() const {
  const engine::Ref<PaintController> controller = PaintController::InstanceNotAutoCreate();
  return controller ? controller->currentPicNameID() : std::string();
}

}  // namespace Tessary
