#pragma once

#include <glm/vec2.hpp>

namespace engine {

/// The screen as the game sees it. Its size is a fixed logical size in pixels, the same across runs and window
/// resizes, since stored layouts depend on it; drawing uses the window's real resolution, which only the renderer
/// reads. Screen points count pixels from the bottom-left corner, y up.
class Screen {
 public:
  static glm::vec2 Size() { return size_; }
  static float Width() { return size_.x; }
  static float Height() { return size_.y; }
  static void SetSize(glm::vec2 size) { size_ = size; }

  /// The drawable's size in real pixels, which may differ from `Size` on a high-density screen or a resized window.
  static glm::ivec2 DrawableSize() { return drawable_; }
  static void SetDrawableSize(glm::ivec2 size) { drawable_ = size; }

 private:
  static inline glm::vec2 size_{1080, 1920};
  static inline glm::ivec2 drawable_{1080, 1920};
};

}  // namespace engine
