/*
 * Blends a mark image over the lower right of a picture on the CPU, straight into its pixel bytes.
 * Both entry points end in the same stamping step: one takes an image already in memory, the other
 * first reads a render target back. The mark is drawn through the GPU when first needed and then
 * kept in the singleton, so later stamps need only the CPU. While no mark could be made, pictures
 * pass through unchanged.
 */
#include "picture/export/paint_water_marker.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/gpu.h"
#include "engine/render/render_target.h"
#include "framework/ui/layout_snapshot.h"

namespace Tessary {
namespace {

constexpr size_t kChannels = 4;

/// The mark's pixel at (x, y) in the mark's own pixels, bilinearly, with clamped edges.
std::array<float, kChannels> Sample(const engine::Image& mark, float x, float y) {
  const float fx = std::clamp(x, 0.f, static_cast<float>(mark.width - 1));
  const float fy = std::clamp(y, 0.f, static_cast<float>(mark.height - 1));
  const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
  // At the last column or row the neighbour falls back to the pixel itself, so the reads stay
  // inside the mark, even one a single pixel wide.
  const int x1 = std::min(x0 + 1, mark.width - 1), y1 = std::min(y0 + 1, mark.height - 1);
  const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
  auto at = [&](int px, int py, size_t c) {
    return static_cast<float>(mark.pixels[(static_cast<size_t>(py) * mark.width + px) * kChannels + c]);
  };
  std::array<float, kChannels> out{};
  for (size_t c = 0; c < kChannels; ++c) {
    const float bottom = at(x0, y0, c) + (at(x1, y0, c) - at(x0, y0, c)) * tx;
    const float top = at(x0, y1, c) + (at(x1, y1, c) - at(x0, y1, c)) * tx;
    out[c] = bottom + (top - bottom) * ty;
  }
  return out;
}

}  // namespace

WaterMarkRect PaintWaterMarker::CalcStampRect(int32_t targetWidth, int32_t, int32_t markWidth, int32_t markHeight) {
  // Only the width sets the scale: a target 1024 wide gives 0.5, so a 560 x 160 mark becomes 280 x
  // 80 at x = 1024 - 10 - 280 = 734. Below 1024 the mark shrinks no further, and x can turn
  // negative: 200 wide gives -90.
  const float scale = std::clamp(static_cast<float>(targetWidth) / kDesignWidth, kMinScale, kMaxScale);
  const float width = scale * static_cast<float>(markWidth);
  const float height = scale * static_cast<float>(markHeight);
  return {.x = static_cast<float>(targetWidth) - kRightMargin - width,
          .y = kBottomMargin,
          .width = width,
          .height = height,
          .scale = scale};
}

void PaintWaterMarker::Stamp(engine::Image& target, const engine::Image& mark) {
  // The loops below address four bytes a pixel, so any other format is left untouched.
  if (target.empty() || mark.empty() || target.format != engine::PixelFormat::RGBA32 ||
      mark.format != engine::PixelFormat::RGBA32) {
    return;
  }
  const WaterMarkRect rect = CalcStampRect(target.width, target.height, mark.width, mark.height);
  // Rounded outwards to cover partly touched pixels, then clipped to the target, as a narrow or
  // low one cannot hold the whole stamp.
  const int left = std::max(0, static_cast<int>(std::floor(rect.x)));
  const int bottom = std::max(0, static_cast<int>(std::floor(rect.y)));
  const int right = std::min(target.width, static_cast<int>(std::ceil(rect.x + rect.width)));
  const int top = std::min(target.height, static_cast<int>(std::ceil(rect.y + rect.height)));
  for (int y = bottom; y < top; ++y) {
    // Pixel centres, in the mark's own pixels.
    const float my = (static_cast<float>(y) + 0.5f - rect.y) / rect.scale - 0.5f;
    // Outward rounding can take in pixels whose centre lies off the mark; without this test they
    // would repeat its edge.
    if (my < -0.5f || my > static_cast<float>(mark.height) - 0.5f) continue;
    uint8_t* row = target.pixels.data() + static_cast<size_t>(y) * target.width * kChannels;
    for (int x = left; x < right; ++x) {
      const float mx = (static_cast<float>(x) + 0.5f - rect.x) / rect.scale - 0.5f;
      if (mx < -0.5f || mx > static_cast<float>(mark.width) - 0.5f) continue;
      const std::array<float, kChannels> source = Sample(mark, mx, my);
      const float alpha = source[3] / 255.f;
      if (alpha <= 0) continue;
      uint8_t* pixel = row + static_cast<size_t>(x) * kChannels;
      for (size_t c = 0; c < 3; ++c) {
        pixel[c] = static_cast<uint8_t>(std::lround(source[c] * alpha + pixel[c] * (1 - alpha)));
      }
      // Coverage adds up without passing 255: a source alpha of 128 over 255 gives 128 + 127 =
      // 255.
      pixel[3] = static_cast<uint8_t>(std::lround(source[3] + pixel[3] * (1 - alpha)));
    }
  }
}

const engine::Image& PaintWaterMarker::WaterMarkImage() {
  // An empty result is not remembered as a failure, so the next call tries again.
  if (!m_WaterMarkTex.empty() || !engine::Gpu::Ready()) return m_WaterMarkTex;
  // The layout is drawn once into a target, and its pixels are kept.
  const Game::UI::LayoutSnapshot snapshot =
      Game::UI::DrawLayoutOnce(kWaterMarkPath, kMarkWidth, kMarkHeight, "PaintWaterMarker");
  engine::Ref<engine::RenderTarget> target = snapshot.target;
  if (snapshot.drawn) {
    engine::Result<engine::Image> pixels = target->ReadPixels(engine::PixelFormat::RGBA32);
    if (pixels) {
      m_WaterMarkTex = std::move(*pixels);
    } else {
      engine::LogError("PaintWaterMarker: the mark cannot be read: {}", pixels.message());
    }
  }
  engine::DestroyImmediate(target);
  return m_WaterMarkTex;
}

void PaintWaterMarker::PaintOnTexture2D(engine::Image& tex) {
  // Tested before the mark is requested, so an empty picture never causes it to be drawn.
  if (tex.empty()) return;
  Stamp(tex, WaterMarkImage());
}

std::optional<engine::Image> PaintWaterMarker::PaintFromRT(const engine::Ref<engine::RenderTarget>& rt) {
  if (!rt) return std::nullopt;
  engine::Result<engine::Image> image = rt->ReadPixels(engine::PixelFormat::RGBA32);
  if (!image) return std::nullopt;
  PaintOnTexture2D(*image);
  // The move hands over the pixel buffer instead of copying it.
  return std::move(*image);
}

}  // namespace Tessary
