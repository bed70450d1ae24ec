/*
 * Cameras add themselves to a shared list while enabled, and AllEnabled sorts that list into
 * drawing order for the frame and for Main. The rest is the orthographic mapping: the node's
 * transform gives the view, the size and aspect give the projection, and PixelRect ties both to
 * pixels. Points convert between world, viewport and screen through the viewport form, so each
 * direction must stay the inverse of the other.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/screen.h"
#include "engine/render/render_target.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace engine {

ENGINE_COMPONENT(Camera);
ENGINE_ENUM(Camera::ClearFlags, {{"SolidColor", Camera::ClearFlags::SolidColor},
                                 {"DepthOnly", Camera::ClearFlags::DepthOnly},
                                 {"Nothing", Camera::ClearFlags::Nothing}});

namespace detail {
void RenderCamera(Camera& camera);  // In render_system.cpp, beside the frame's drawing.
}  // namespace detail

namespace {

/// The cameras that are enabled on active nodes, kept by their hooks: the frame asks for them several times while
/// it draws, and the tree is large.
std::vector<Camera*>& LiveCameras() {
  // The list holds plain pointers, so a camera must leave it through OnDisable before it is
  // destroyed.
  static std::vector<Camera*> cameras;
  return cameras;
}

/// Where a node comes in the walk of every scene: its scene, then its place among its siblings at each level down.
std::vector<size_t> TreePlace(const Node& node) {
  // Indices are gathered from the node upwards, then reversed to compare from the top level down.
  // Child 1 of root 2 in scene 0 collects 1, 2, 0 and becomes 0, 2, 1.
  std::vector<size_t> place;
  for (const Node* at = &node; at; at = at->ParentPtr()) place.push_back(static_cast<size_t>(at->SiblingIndex()));
  size_t scene = 0;
  while (scene < Scenes::Count() && &Scenes::At(scene) != node.GetScene()) ++scene;
  place.push_back(scene);
  std::reverse(place.begin(), place.end());
  return place;
}

}  // namespace

void Camera::OnEnable() { LiveCameras().push_back(this); }

void Camera::OnDisable() { std::erase(LiveCameras(), this); }

// With several tagged cameras the one of lowest depth wins, as AllEnabled sorts by it. Each call
// builds and sorts that list afresh.
Ref<Camera> Camera::Main() {
  for (Camera* camera : AllEnabled()) {
    if (camera->GetNode().Tag() == "MainCamera") return Ref<Camera>(camera);
  }
  return {};
}

std::vector<Camera*> Camera::AllEnabled() {
  std::vector<std::pair<std::vector<size_t>, Camera*>> placed;
  for (Camera* camera : LiveCameras()) {
    if (camera->IsDestroying() || !camera->GetNode().GetScene()) continue;  // Only what the scenes hold draws.
    std::vector<size_t> place = TreePlace(camera->GetNode());
    const Node& node = camera->GetNode();
    for (size_t i = 0; i < node.ComponentCount(); ++i) {
      if (&node.ComponentAt(i) == camera) place.push_back(i);  // Two cameras on one node keep their order.
    }
    placed.emplace_back(std::move(place), camera);
  }
  // The place, with the component index at its end, differs for every camera, so equal depths
  // still sort the same way each time although std::sort is not stable.
  std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
    if (a.second->depth_ != b.second->depth_) return a.second->depth_ < b.second->depth_;
    return a.first < b.first;
  });
  std::vector<Camera*> cameras;
  cameras.reserve(placed.size());
  for (const auto& [place, camera] : placed) cameras.push_back(camera);
  return cameras;
}

// One event serves all cameras; a listener tells them apart by the argument.
Event<Camera&>& Camera::PreCull() {
  static Event<Camera&> event;
  return event;
}

Event<Camera&>& Camera::PreRender() {
  static Event<Camera&> event;
  return event;
}

Event<Camera&>& Camera::PostRender() {
  static Event<Camera&> event;
  return event;
}

void Camera::SetClipPlanes(float near_clip, float far_clip) {
  near_ = near_clip;
  // Equal or reversed planes get a range of one unit, since the projection divides by far minus
  // near: near 5 with far 3 gives far 6.
  far_ = far_clip > near_clip ? far_clip : near_clip + 1;
}

void Camera::CopyFrom(const Camera& other) {
  orthographic_size_ = other.orthographic_size_;
  background_ = other.background_;
  clear_flags_ = other.clear_flags_;
  culling_mask_ = other.culling_mask_;
  depth_ = other.depth_;
  viewport_ = other.viewport_;
  near_ = other.near_;
  far_ = other.far_;
  target_ = other.target_;
}

void Camera::Render() { detail::RenderCamera(*this); }

// Fractions are clamped to 0..1 and scaled to whole pixels, rounding down. A viewport of (0.5, 0,
// 0.5, 1) on a 1280 by 720 target gives x 640, y 0, width 640, height 720. Width and height are at
// least 1, which Aspect and ScreenToViewportPoint rely on when they divide.
IntRect Camera::PixelRect() const {
  const RenderTarget* target = target_.Get();
  const glm::vec2 size = target ? glm::vec2(target->Width(), target->Height()) : Screen::Size();
  const glm::vec4 v = glm::clamp(viewport_, glm::vec4(0), glm::vec4(1));
  const int x = static_cast<int>(v.x * size.x), y = static_cast<int>(v.y * size.y);
  return {x, y, std::max(1, static_cast<int>(v.z * size.x)), std::max(1, static_cast<int>(v.w * size.y))};
}

glm::vec2 Camera::PixelSize() const {
  const IntRect rect = PixelRect();
  return {rect.width, rect.height};
}

float Camera::Aspect() const {
  const glm::vec2 size = PixelSize();
  return size.y > 0 ? size.x / size.y : 1;
}

glm::mat4 Camera::ViewMatrix() const {
  const Node& node = GetNode();
  const glm::mat4& world = node.LocalToWorld();
  // Position and rotation only: a scaled camera node does not zoom.
  glm::mat4 rigid(1);
  for (int c = 0; c < 3; ++c) {
    const glm::vec3 axis(world[c]);
    const float length = glm::length(axis);
    // An axis scaled to zero has no direction to normalize, so the matching unit axis takes its
    // place and no division by zero reaches the matrix.
    rigid[c] = glm::vec4(length > 0 ? axis / length : glm::vec3(c == 0, c == 1, c == 2), 0);
  }
  rigid[3] = world[3];
  // The camera looks along its +z; GL's eye looks along -z.
  return glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * glm::inverse(rigid);
}

glm::mat4 Camera::ProjectionMatrix() const {
  const float half_height = orthographic_size_;
  const float half_width = half_height * Aspect();
  return glm::ortho(-half_width, half_width, -half_height, half_height, near_, far_);
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
  const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1);
  const float half_height = orthographic_size_;
  const float half_width = half_height * Aspect();
  // With size 5 and aspect 1.6 the half width is 8, so a view x of 4 becomes 4 / 16 + 0.5 = 0.75.
  // Negating z makes the distance ahead positive.
  return {view.x / (2 * half_width) + 0.5f, view.y / (2 * half_height) + 0.5f, -view.z};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
  const float half_height = orthographic_size_;
  const float half_width = half_height * Aspect();
  // Undoes WorldToViewportPoint step by step: x 0.75 becomes 0.25 * 2 * 8 = 4 again, and z turns
  // negative ahead of the camera.
  const glm::vec4 view((viewport.x - 0.5f) * 2 * half_width, (viewport.y - 0.5f) * 2 * half_height, -viewport.z, 1);
  return glm::vec3(glm::inverse(ViewMatrix()) * view);
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screen) const {
  const IntRect rect = PixelRect();
  return {(screen.x - rect.x) / rect.width, (screen.y - rect.y) / rect.height, screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 viewport) const {
  const IntRect rect = PixelRect();
  return {rect.x + viewport.x * rect.width, rect.y + viewport.y * rect.height, viewport.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// The node's z column in world space, without its scale; a z axis scaled to zero falls back to +z,
// as in ViewMatrix.
glm::vec3 Camera::Forward() const {
  const glm::vec3 forward(GetNode().LocalToWorld()[2]);
  const float length = glm::length(forward);
  return length > 0 ? forward / length : glm::vec3(0, 0, 1);
}

Ray Camera::ViewportPointToRay(glm::vec2 viewport) const {
  // An orthographic view has parallel rays, so only the origin varies with the point. It lies at
  // distance 0, in the plane of the camera's node, not on the near plane.
  return Ray{ViewportToWorldPoint(glm::vec3(viewport, 0)), Forward()};
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
  return ViewportPointToRay(glm::vec2(ScreenToViewportPoint(glm::vec3(screen, 0))));
}

void Camera::Bind(Fields& fields) {
  fields("orthographic_size", orthographic_size_)("background", background_)("clear_flags", clear_flags_);
  // The mask passes as a signed int with the same bits: all 32 layers read as -1 and cast back to
  // 0xFFFFFFFF.
  fields.Property("culling_mask", this, &Camera::MaskBits, &Camera::SetMaskBits);
  fields("depth", depth_)("viewport", viewport_)("near", near_)("far", far_);
  fields.Optional("target", target_);
}

}  // namespace engine
