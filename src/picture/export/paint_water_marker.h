#pragma once

#include <cstdint>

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
class PaintWaterMarker {
 public:
  /// The watermark is drawn for a 2048-wide picture and scaled with the target, between half and full size.
  static constexpr float kDesignWidth = 2048;
  static constexpr float kMinScale = 0.5f;
  static constexpr float kMaxScale = 1.0f;
  static constexpr float kRightMargin = 10;
  static constexpr float kBottomMargin = 1;

  /// The stamp for a target of `targetWidth` x `targetHeight` and a watermark of `markWidth` x `markHeight`.
  static WaterMarkRect CalcStampRect(int32_t targetWidth, int32_t targetHeight, int32_t markWidth, int32_t markHeight);

  bool ShouldUseWaterMark() const { return m_UseWaterMark; }
  // TODO: the watermark texture "Textures/_Paint/shuiyin", PaintOnTexture2D and PaintFromRT through
  // TextureHelper::RenderPattern, once textures and render targets are on main.

 private:
  bool m_UseWaterMark = true;
};

}  // namespace Tessary
