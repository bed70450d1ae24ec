#pragma once

#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/rect_int.h"
#include "engine/scene/node.h"

namespace engine {

class Canvas;
class Graphic;

/// One canvas's share of the UI: the graphics that it draws itself, in tree order, with the alpha that canvas groups
/// give each and the box that masks clip it to. A nested canvas that overrides sorting has a layer of its own.
struct CanvasLayer {
  struct Item {
    Graphic* graphic;
    float alpha;
    std::optional<Rect> clip;  ///< In world x and y.
  };

  Canvas* canvas = nullptr;
  Canvas* root = nullptr;
  int sorting_order = 0;
  std::vector<Item> items;
};

/// Draws the UI. Consecutive graphics with the same texture, material and clip go to the GPU as one draw.
class CanvasRenderer {
 public:
  /// Appends the layers of a root canvas: its own and those of the canvases in it that sort by themselves.
  static void Collect(Canvas& root, std::vector<CanvasLayer>& layers);
  /// Orders layers by sorting order, keeping tree order among equals.
  static void Sort(std::vector<CanvasLayer>& layers);

  /// Draws a layer into the bound target, whose `viewport` (framebuffer pixels) `view_projection` maps onto.
  static void Draw(const CanvasLayer& layer, const glm::mat4& view_projection, const IntRect& viewport);

  /// The projection that lays a screen-space root canvas's rectangle over the whole viewport.
  static glm::mat4 ScreenSpaceProjection(const Canvas& root);
};

}  // namespace engine
