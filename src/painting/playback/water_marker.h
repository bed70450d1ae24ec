#pragma once

#include <glm/vec4.hpp>

#include "engine/core/object.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace Tessary {

/// The watermark of exported videos and pictures: the game's mark drawn once from its layout, the material that
/// blends it, and where it goes in a frame.
class WaterMarker {
 public:
  static constexpr const char* kLayout = "paint/watermark";
  static constexpr const char* kShader = "Tessary/Transparent";
  /// The mark is sized for a picture 2048 pixels wide.
  static constexpr float kDesignWidth = 2048;
  static constexpr float kMargin = 5;
  static constexpr int kMarkWidth = 560;
  static constexpr int kMarkHeight = 160;

  WaterMarker() = default;
  ~WaterMarker();
  WaterMarker(const WaterMarker&) = delete;
  WaterMarker& operator=(const WaterMarker&) = delete;

  /// The mark's image, drawn on first use; empty without a GPU.
  engine::Ref<engine::Texture> MarkTexture();
  engine::Material* Material();
  /// Places the mark in the bottom-right corner of a frame `targetWidth` wide, 5 pixels from the edges.
  void Place(int targetWidth);
  /// x, y (from the bottom), width, height in pixels.
  glm::vec4 RenderRect() const { return m_RenderRect; }

 private:
  engine::Ref<engine::Material> m_WaterMarkerMat;
  engine::Ref<engine::Texture> m_Mark;
  engine::Ref<engine::Object> m_MarkTarget;
  glm::vec4 m_RenderRect{0, 0, 0, 0};
};

}  // namespace Tessary
