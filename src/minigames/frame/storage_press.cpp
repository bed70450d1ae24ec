/*
 * Turns the primary pointer into press steps and finds the colliders beneath it. The only state is
 * isDown, which UpdateOperation sets and clears and CanHandle drops when no puzzle is running.
 * Queries go from screen to world through the puzzles' camera and then to the physics layer.
 */
#include "minigames/frame/storage_press.h"

#include "engine/core/input.h"
#include "engine/core/layers.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/ui/events/event_system.h"
#include "minigames/frame/storage_game_engine_game_ctrl.h"

namespace Tessary {

bool StoragePress::CanHandle() {
  engine::Ref<StorageGame_EngineGameCtrl> frame = StorageGame_EngineGameCtrl::InstanceNotAutoCreate();
  if (frame && frame->status == StorageGameStatus::Runing) return true;
  // No Release step follows a press dropped here; the next one needs a fresh pointer down.
  isDown = false;
  return false;
}

StoragePress::Step StoragePress::UpdateOperation() {
  // Tested first, so one call gives either a Press or a Release, never both, even for a very short
  // tap.
  if (isDown) {
    if (!engine::Input::PrimaryHeld() || engine::Input::TouchCount() >= 2) {
      isDown = false;
      return Step::Release;
    }
    return Step::Hold;
  }
  if (engine::Input::PrimaryDown() && engine::Input::TouchCount() <= 1 && !engine::EventSystem::IsPointerOverUI()) {
    isDown = true;
    return Step::Press;
  }
  return Step::None;
}

glm::vec2 StoragePress::PointerPosition() { return engine::Input::PrimaryPosition(); }

glm::vec3 StoragePress::GetWorldPos(glm::vec2 screenPos) {
  engine::Ref<StorageGame_EngineGameCtrl> frame = StorageGame_EngineGameCtrl::InstanceNotAutoCreate();
  engine::Ref<engine::Camera> camera = frame ? frame->GetStorageCamera() : engine::Ref<engine::Camera>();
  // Without a camera the point comes back unconverted, still in pixels.
  if (!camera) return {screenPos, 0};
  glm::vec3 world = camera->ScreenToWorldPoint({screenPos, 0});
  world.z = 0;
  return world;
}

size_t StoragePress::QueryAt(glm::vec2 screenPos, int layer, std::span<engine::Ref<engine::Collider2D>> hits) {
  const glm::vec3 world = GetWorldPos(screenPos);
  return QueryAtWorld({world.x, world.y}, layer, hits);
}

size_t StoragePress::QueryAtWorld(glm::vec2 worldPos, int layer, std::span<engine::Ref<engine::Collider2D>> hits) {
  return engine::Physics2D::OverlapPoint(worldPos, engine::Layers::MaskOf(layer), hits);
}

}  // namespace Tessary
