#pragma once

#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/tree_version.h"

namespace engine {

class Camera;

/// The root of a tree of UI graphics: it gives them a drawing order and the conversion between screen and world.
/// A canvas under another one with `OverrideSorting` draws and takes touches by its own sorting order.
///
/// The root canvas's node spans the screen in canvas units: its size is the screen size divided by the scale
/// factor, and its world space has the screen's bottom-left corner at minus half the size, so world and canvas
/// units agree. A camera-mode canvas is seen through `WorldCamera`; an overlay canvas needs none.
class Canvas : public Component {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

  RenderMode Mode() const { return mode_; }
  void SetMode(RenderMode mode) { mode_ = mode; }
  Ref<Camera> WorldCamera() const { return camera_; }
  void SetWorldCamera(Ref<Camera> camera) { camera_ = camera; }

  bool OverrideSorting() const { return override_sorting_; }
  void SetOverrideSorting(bool override_sorting) {
    if (std::exchange(override_sorting_, override_sorting) != override_sorting) NoteTreeChange();
  }
  int SortingOrder() const;
  void SetSortingOrder(int order) {
    if (std::exchange(sorting_order_, order) != order) NoteTreeChange();
  }

  /// Screen pixels per canvas unit. Set by the scaler on the root canvas; nested canvases use their root's.
  float ScaleFactor() const;
  void SetScaleFactor(float factor) { scale_factor_ = factor; }

  bool IsRoot() const;
  Canvas& RootCanvas();
  /// The nearest canvas at or above `node`, or null.
  static Canvas* Of(const Node& node);

  /// Between screen pixels (bottom-left origin, y up) and world space, through the camera when there is one.
  glm::vec3 ScreenToWorld(glm::vec2 screen_point) const;
  glm::vec2 WorldToScreen(glm::vec3 world_point) const;

  void Bind(Fields& fields) override;
  void Update() override;

 private:
  RenderMode mode_ = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> camera_;
  bool override_sorting_ = false;
  int sorting_order_ = 0;
  float scale_factor_ = 1;
};

}  // namespace engine
