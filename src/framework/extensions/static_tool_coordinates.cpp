/*
 * Converts points and lengths between world, viewport (0 to 1 on each axis), screen pixels and the
 * root canvas's own space. Longer conversions are chains of the short ones: world to canvas passes
 * through viewport and screen, while canvas to world passes through viewport alone. The root
 * canvas and UI camera are looked up through the window manager on each call and never stored
 * here. Each step has its own fallback for a missing manager, canvas or camera, and a chain
 * inherits those of its steps.
 */
#include <cmath>

#include "engine/anim/tween.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/rect_utility.h"
#include "framework/extensions/static_tool.h"
#include "framework/ui/ui_camera.h"
#include "framework/windows/ui_manager.h"

namespace CFrameWork {
namespace {

using Game::UI::UIManager;

engine::Ref<engine::Canvas> RootCanvas() {
  engine::Ref<UIManager> manager = UIManager::InstanceNotAutoCreate();
  return manager ? manager->RootCanvas() : engine::Ref<engine::Canvas>();
}

// Either the manager or its camera holder can be absent. Callers have to test the result, as the
// conversions below do.
engine::Ref<engine::Camera> UICameraOf() {
  engine::Ref<UIManager> manager = UIManager::InstanceNotAutoCreate();
  if (!manager || !manager->uiCamera()) return {};
  return manager->uiCamera()->currentCamera();
}

glm::vec3 ViewportToWorld(const engine::Ref<engine::Camera>& camera, glm::vec2 view) {
  // Without a camera, pixels stand in for world units: the view point (0.5, 0.5) on a 1920 by 1080
  // screen becomes (960, 540, 0).
  if (!camera) return {view.x * engine::Screen::Width(), view.y * engine::Screen::Height(), 0};
  return camera->ViewportToWorldPoint({view, 0});
}

}  // namespace

void StaticTool::KillTweener(const engine::Tween& tween, bool complete) {
  // A tween that is no longer active is left alone, so callers may pass one that has already
  // ended.
  if (tween.IsActive()) tween.Kill(complete);
}

bool StaticTool::IsPointerInUI() { return engine::EventSystem::IsPointerOverUI(); }

glm::vec2 StaticTool::GetCanvasSize() {
  engine::Ref<UIManager> manager = UIManager::InstanceNotAutoCreate();
  return manager ? manager->GetCanvasActiveSize() : glm::vec2(0);
}

glm::vec2 StaticTool::GetDesignCanvasSize() {
  engine::Ref<UIManager> manager = UIManager::InstanceNotAutoCreate();
  return manager ? manager->GetCanvasDesignResolution() : glm::vec2(0);
}

// A missing camera gives (0, 0), which is also the valid view point of the bottom-left corner, so
// the result alone does not reveal the failure.
glm::vec2 StaticTool::WorldToView(engine::Ref<engine::Camera> camera, glm::vec3 point) {
  if (!camera) return {};
  const glm::vec3 view = camera->WorldToViewportPoint(point);
  return {view.x, view.y};
}

glm::vec2 StaticTool::ViewToScreen(glm::vec2 view) {
  return {view.x * engine::Screen::Width(), view.y * engine::Screen::Height()};
}

glm::vec2 StaticTool::ScreenToCanvas(engine::Ref<engine::Camera>, glm::vec2 screen) {
  // The root canvas is seen through its own camera, which is the UI camera wherever one is set.
  engine::Ref<engine::Canvas> root = RootCanvas();
  // The two fallbacks differ: with no root canvas the screen point comes back unchanged, while a
  // point that cannot be projected onto the root becomes the root's local origin.
  if (!root) return screen;
  return engine::ScreenPointToLocalPoint(root->GetNode(), screen).value_or(glm::vec2(0));
}

glm::vec3 StaticTool::ViewToWorld(glm::vec2 view) { return ViewportToWorld(UICameraOf(), view); }

glm::vec3 StaticTool::ScreenToWorld(glm::vec2 screen) { return ScreenToWorld(UICameraOf(), screen); }

glm::vec3 StaticTool::ScreenToWorld(engine::Ref<engine::Camera> camera, glm::vec2 screen) {
  if (!camera) return {screen, 0};
  return camera->ScreenToWorldPoint({screen, 0});
}

glm::vec2 StaticTool::CanvasToViewPos(glm::vec2 canvas) {
  engine::Ref<UIManager> manager = UIManager::InstanceNotAutoCreate();
  // Falls back to the screen size where GetCanvasSize would give zero, because the size is a
  // divisor on the next line.
  const glm::vec2 size = manager ? manager->GetCanvasActiveSize() : engine::Screen::Size();
  // Shifts the origin from the centre to the bottom-left corner, then scales to the 0 to 1 range.
  // On a canvas of 1000 by 500, (0, 0) becomes (0.5, 0.5) and (250, -250) becomes (0.75, 0).
  return {(canvas.x + size.x / 2) / size.x, (canvas.y + size.y / 2) / size.y};
}

glm::vec3 StaticTool::CanvasToWorld(glm::vec2 canvas) {
  glm::vec3 world = ViewToWorld(CanvasToViewPos(canvas));
  // Drops the depth that came from the camera, so the result lies in the z = 0 plane.
  world.z = 0;
  return world;
}

glm::vec2 StaticTool::WorldToCanvas(engine::Ref<engine::Camera> camera, glm::vec3 point) {
  // The two views meet in screen pixels: the given camera projects the world point to the screen,
  // and the root canvas then reads that pixel in its own space.
  return ScreenToCanvas(UICameraOf(), ViewToScreen(WorldToView(camera, point)));
}

glm::vec3 StaticTool::UIWorldPos_To_UICanvasLocalPos(glm::vec3 point) {
  engine::Ref<engine::Canvas> root = RootCanvas();
  return root ? root->GetNode().InverseTransformPoint(point) : point;
}

glm::vec3 StaticTool::UICanvasLocalPos_To_UIWorldPos(glm::vec3 point) {
  engine::Ref<engine::Canvas> root = RootCanvas();
  return root ? root->GetNode().TransformPoint(point) : point;
}

float StaticTool::GetUICanvasLengthToWorldLengthRatio() {
  engine::Ref<engine::Canvas> root = RootCanvas();
  return root ? root->GetNode().TransformPoint({1, 0, 0}).x : 1;
}

float StaticTool::ScreenLengthToWorldLength(float size, engine::Ref<engine::Camera> camera) {
  // The choice of point has no effect on the result, since the depth derived from it is ignored by
  // the final overload.
  return ScreenSizeToWorldSize(size, camera, glm::vec3(0, 0, -1));
}

float StaticTool::ScreenSizeToWorldSize(float size, engine::Ref<engine::Camera> camera, glm::vec3 worldPoint) {
  if (!camera) return 0;
  // Brings the point into the camera's own space, where z is the depth along its view. The camera
  // is tested first because its node is used here.
  const glm::vec3 view = camera->GetNode().InverseTransformPoint(worldPoint);
  return ScreenSizeToWorldSize(size, camera, view.z);
}

float StaticTool::ScreenSizeToWorldSize(float size, engine::Ref<engine::Camera> camera, float) {
  // Every camera of the engine is orthographic, so the depth does not change the scale.
  if (!camera || engine::Screen::Height() <= 0) return 0;
  // The orthographic size covers half the screen height, so this is world units per pixel times
  // the pixels. With a size of 5 and a height of 1000, one pixel is 0.01 units and 50 pixels are
  // 0.5.
  return camera->OrthographicSize() / (engine::Screen::Height() / 2) * size;
}

}  // namespace CFrameWork
