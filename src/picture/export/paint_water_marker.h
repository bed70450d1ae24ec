#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/object.h"
#include "engine/io/image.h"
#include "framework/singleton/singleton.h"

namespace engine {
class RenderTarget;
}  // namespace engine

namespace Tessary {

/// Where the watermark goes on an exported picture: its rectangle in pixels from the bottom-left corner.
struct WaterMarkRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  float scale = 1;
};

/// Stamps the game's watermark into the bottom-right corner of exported pictures.
class PaintWaterMarker final : public Game::Singleton<PaintWaterMarker> {
 public:
  /// The mark's layout, drawn once into its image.
  static constexpr const char* kWaterMarkPath = "Textures/_Paint/shuiyin";
  /// The mark's size, for a 2048-wide picture; it is scaled with the target, between half and full size.
  static constexpr int32_t kMarkWidth = 560;
  static constexpr int32_t kMarkHeight = 160;
  static constexpr float kDesignWidth = 2048;
  static constexpr float kMinScale = 0.5f;
  static constexpr float kMaxScale = 1.0f;
  static constexpr float kRightMargin = 10;
  static constexpr float kBottomMargin = 1;

  /// The stamp for a target of `targetWidth` x `targetHeight` and a watermark of `markWidth` x `markHeight`.
  static WaterMarkRect CalcStampRect(int32_t targetWidth, int32_t targetHeight, int32_t markWidth, int32_t markHeight);
  /// Blends `mark` over `target` (both RGBA32, row 0 at the bottom) in the stamp's rectangle, sampling the mark
  /// bilinearly at the stamp's scale.
  static void Stamp(engine::Image& target, const engine::Image& mark);

  /// Stamps the watermark into the image in place; nothing for an empty image, or while there is no mark.
  void PaintOnTexture2D(engine::Image& tex);
  /// The target's content with the watermark stamped; none for no target or one that cannot be read.
  std::optional<engine::Image> PaintFromRT(const engine::Ref<engine::RenderTarget>& rt);

  bool ShouldUseWaterMark() const { return m_UseWaterMark; }

 private:
  friend class Game::Singleton<PaintWaterMarker>;
  PaintWaterMarker() = default;
  /// The mark's pixels, drawn from its layout on first use; empty without a GPU.
  const engine::Image& WaterMarkImage();

  engine::Image m_WaterMarkTex;
  bool m_UseWaterMark = true;
};

}  // namespace Tessary
