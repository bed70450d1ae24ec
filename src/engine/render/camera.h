#pragma once

#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/ray.h"
#include "engine/render/rect_int.h"
#include "engine/scene/component.h"

namespace engine {

class RenderTarget;

/// An orthographic view of the world from its node: x right, y up, looking along +z. It sees `OrthographicSize`
/// world units above and below its centre, and as much to the sides as its aspect gives. Each frame every enabled
/// camera draws, lowest depth first, into its target or the screen: the world renderers on layers in its culling
/// mask, and the canvases that name it as their camera.
///
/// Screen points count pixels from the bottom-left: logical screen pixels (`Screen::Size`) for a camera that draws
/// to the screen, the target's pixels for one that draws into a target. Viewport points run from 0 to 1 over the
/// camera's viewport rectangle.
class Camera final : public Component {
 public:
  enum class ClearFlags { SolidColor, DepthOnly, Nothing };

  /// The main camera: the first enabled one whose node is tagged "MainCamera", else empty.
  static Ref<Camera> Main();
  /// Every camera that draws this frame, by depth and then tree order.
  static std::vector<Camera*> AllEnabled();

  /// Raised for each camera before it gathers what to draw, before it draws, and after it drew.
  static Event<Camera&>& PreCull();
  static Event<Camera&>& PreRender();
  static Event<Camera&>& PostRender();

  float OrthographicSize() const { return orthographic_size_; }
  void SetOrthographicSize(float size) { orthographic_size_ = size; }
  Color BackgroundColor() const { return background_; }
  void SetBackgroundColor(Color color) { background_ = color; }
  ClearFlags GetClearFlags() const { return clear_flags_; }
  void SetClearFlags(ClearFlags flags) { clear_flags_ = flags; }
  /// Bit n for node layer n.
  uint32_t CullingMask() const { return culling_mask_; }
  void SetCullingMask(uint32_t mask) { culling_mask_ = mask; }
  bool Sees(int layer) const { return layer >= 0 && layer < 32 && (culling_mask_ >> layer & 1u) != 0; }
  float Depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  /// The part of the target drawn into, as fractions (x, y, width, height).
  glm::vec4 ViewportRect() const { return viewport_; }
  void SetViewportRect(glm::vec4 rect) { viewport_ = rect; }
  float NearClip() const { return near_; }
  float FarClip() const { return far_; }
  void SetClipPlanes(float near_clip, float far_clip);
  Ref<RenderTarget> TargetTexture() const { return target_; }
  void SetTargetTexture(Ref<RenderTarget> target) { target_ = target; }

  /// Takes the other camera's settings (not its node or its events).
  void CopyFrom(const Camera& other);
  /// Draws now, into the target, whether enabled or not: for a camera that draws once on demand.
  void Render();

  /// The viewport in screen points, and its size.
  IntRect PixelRect() const;
  glm::vec2 PixelSize() const;
  float Aspect() const;

  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix() const;
  glm::mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

  /// `z` of a screen or viewport point is the distance in front of the camera.
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
  glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
  glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
  glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;
  glm::vec3 ViewportToScreenPoint(glm::vec3 viewport) const;
  Ray ScreenPointToRay(glm::vec2 screen) const;
  Ray ViewportPointToRay(glm::vec2 viewport) const;
  glm::vec3 Forward() const;

  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int MaskBits() const { return static_cast<int>(culling_mask_); }
  void SetMaskBits(int bits) { culling_mask_ = static_cast<uint32_t>(bits); }

  float orthographic_size_ = 5;
  Color background_ = Color::Hex(0xFBF8F4);
  ClearFlags clear_flags_ = ClearFlags::SolidColor;
  uint32_t culling_mask_ = 0xFFFFFFFFu;
  float depth_ = 0;
  glm::vec4 viewport_{0, 0, 1, 1};
  // A 2D world needs no depth range to speak of: everything from well behind to far ahead is seen.
  float near_ = -1000;
  float far_ = 1000;
  Ref<RenderTarget> target_;
};

}  // namespace engine
