/*
 * Reads a UI rectangle off the screen and hands it to a callback as a texture.
 * CaptureByRectTransform works out the visible area and the wanted size at once, then starts
 * Capture, a routine that reads the screen, crops it and resizes the crop over the following
 * frames. The callback gets an empty reference when the area, the size or the screen image is
 * unusable.
 */
#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include <glm/common.hpp>

#include "engine/core/routine.h"
#include "engine/core/screen.h"
#include "engine/io/image.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "framework/routines/coroutine_controller.h"
#include "painting/export/pic_saver.h"
#include "picture/textures/texture_helper.h"

namespace Tessary {
namespace {

/// A UI rectangle's bottom-left and top-right corners as screen points, clamped to the screen.
struct ScreenArea {
  glm::vec2 min;
  glm::vec2 max;
};

// Takes two opposite corners through the root canvas and clamps them to the screen. On a screen
// 1000 points wide, a rectangle from 1100 to 1300 collapses to 1000 on both sides, so its width is
// 0 and there is no area.
std::optional<ScreenArea> AreaOnScreen(engine::Node& rect) {
  engine::Canvas* canvas = rect.GetComponentInParent<engine::Canvas>().Get();
  if (!canvas) return std::nullopt;
  const std::array<glm::vec3, 4> corners = rect.WorldCorners();
  const glm::vec2 screen = engine::Screen::Size();
  const glm::vec2 min = glm::clamp(canvas->RootCanvas().WorldToScreen(corners[0]), glm::vec2(0), screen);
  const glm::vec2 max = glm::clamp(canvas->RootCanvas().WorldToScreen(corners[2]), glm::vec2(0), screen);
  if (max.x - min.x < 1 || max.y - min.y < 1) return std::nullopt;
  return ScreenArea{min, max};
}

/// The area of the screen image, whose pixels may be finer than the screen's points; none when it holds no pixel.
std::optional<engine::Image> Crop(const engine::Image& screen, ScreenArea area) {
  // Pixels per screen point, taken from the widths and used for both axes. A 2160 pixel image of a
  // 1080 point screen gives 2, so a left edge at 100 points starts at pixel 200.
  const float scale = static_cast<float>(screen.width) / engine::Screen::Width();
  const int x = std::clamp(static_cast<int>(area.min.x * scale), 0, screen.width);
  const int y = std::clamp(static_cast<int>(area.min.y * scale), 0, screen.height);
  // Limited to what remains right of x, and likewise above y, so that the row copies below stay
  // inside the source image.
  const int width = std::min(static_cast<int>((area.max.x - area.min.x) * scale), screen.width - x);
  const int height = std::min(static_cast<int>((area.max.y - area.min.y) * scale), screen.height - y);
  if (width <= 0 || height <= 0) return std::nullopt;
  engine::Image part = engine::Image::Blank(width, height, screen.format);
  const int bytes = engine::BytesPerPixel(screen.format);
  for (int row = 0; row < height; ++row) {
    std::memcpy(part.Row(row), screen.Row(y + row) + static_cast<size_t>(x) * bytes,
                static_cast<size_t>(width) * bytes);
  }
  return part;
}

// The parameters are taken by value because the routine goes on after its caller has returned.
engine::Routine Capture(ScreenArea area, glm::ivec2 size, PicSaver::CaptureAction action) {
  // The screen is read once the frame has been drawn, so the image holds the finished frame.
  co_await engine::EndOfFrame{};
  engine::Result<engine::Image> screen = engine::Graphics::ReadScreen(engine::PixelFormat::RGB24);
  std::optional<engine::Image> part = screen ? Crop(*screen, area) : std::nullopt;
  if (!part) {
    action({});
    co_return;
  }
  engine::Ref<engine::Texture> captured = engine::Texture::FromImage(std::move(*part));
  co_await engine::NextFrame{};
  engine::Ref<engine::Texture> resized = TextureHelper::CreateFrom(captured, size.x, size.y, false);
  // Released after the resize, which reads from it.
  engine::Destroy(captured);
  co_await engine::NextFrame{};
  action(resized);
}

}  // namespace

// The size is fixed here, before the routine starts, so later changes to the node do not affect
// the capture. It is cut to whole numbers, and a side under 1 becomes 0 and counts as nothing to
// capture.
void PicSaver::CaptureByRectTransform(engine::Ref<engine::Node> rectTransform, CaptureAction action) {
  if (!action) return;
  engine::Node* rect = rectTransform.Get();
  std::optional<ScreenArea> area = rect ? AreaOnScreen(*rect) : std::nullopt;
  const glm::ivec2 size = rect ? glm::ivec2(rect->Size()) : glm::ivec2(0);
  if (!area || size.x <= 0 || size.y <= 0) {
    action({});
    return;
  }
  Game::CoroutineController::DoCoroutine(Capture(*area, size, std::move(action)));
}

}  // namespace Tessary
