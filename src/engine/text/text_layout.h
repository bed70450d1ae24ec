#pragma once

#include <glm/vec2.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

class GlyphAtlas;
class ShapedText;

enum class HorizontalAlign : uint8_t { Left, Center, Right };
enum class VerticalAlign : uint8_t { Top, Middle, Bottom };

/// A rectangle in layout space: y up, (x, y) its bottom-left corner.
struct TextBox {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  float top() const { return y + height; }
  float right() const { return x + width; }
  bool Contains(glm::vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  bool operator==(const TextBox&) const = default;
};

struct LayoutOptions {
  float size = 32;  ///< Pixels to the em.
  Color color = Color::kWhite;
  bool wrap = false;  ///< Break lines to the box's width; off, only line ends in the text break them.
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;
  float line_spacing = 1;  ///< Times the font's own distance between baselines.
  /// Chooses the largest whole size from `min_size` to `max_size` at which the text fits the box, and lays it out
  /// at that; `size` is then unused.
  bool best_fit = false;
  float min_size = 10;
  float max_size = 40;
};

/// One corner of a glyph quad. Positions are in layout space; `uv` is in atlas texels, bottom-left origin, which
/// stay valid when a page grows; `threshold` is where the shader puts the glyph's edge (see kSdfEdge).
struct TextVertex {
  glm::vec2 position{0};
  glm::vec2 uv{0};
  Color color;
  float threshold = 0.5f;
};

/// The four corners that draw one character: bottom-left, top-left, top-right, bottom-right, the order of a
/// rectangle's world corners. Characters that draw nothing (spaces, line ends) have none.
struct GlyphQuad {
  std::array<TextVertex, 4> corners;
  int page = 0;        ///< The atlas page to sample; a renderer batches quads by it.
  int char_index = 0;  ///< The code point of `ShapedText::text()` that this quad draws.
  int line = 0;
};

struct TextLine {
  int begin = 0;  ///< Code points [begin, end) of the shown text, line end included.
  int end = 0;
  float baseline = 0;
  float left = 0;   ///< Where the line's first character starts.
  float width = 0;  ///< Without spaces that hang at its end.
  float ascent = 0;
  float descent = 0;
};

/// Where one piece of a link span lies; a span broken over lines has a box on each.
struct LinkBox {
  int link = 0;  ///< Into `TextLayout::links`.
  TextBox box;
};

/// A laid-out text, ready to draw and hit-test.
struct TextLayout {
  float size = 0;  ///< The font size used, which best fit may have chosen.
  /// Around the lines: as wide as the widest, from the first line's ascent to the last one's descent.
  TextBox bounds;
  /// Whether the lines stay inside the box, no word having had to be cut.
  bool fits = true;
  std::vector<TextLine> lines;
  std::vector<GlyphQuad> quads;
  std::vector<LinkBox> link_boxes;
  std::vector<std::string> links;

  /// The `href` of the link under a point, if any.
  std::optional<std::string_view> LinkAt(glm::vec2 point) const;
};

/// Lays a shaped text out in `box`. With an atlas, draws the glyphs it needs and fills `quads`; without one, only
/// measures. An empty text has no lines, and empty bounds at the box's top-left corner.
TextLayout LayOutText(const ShapedText& text, const LayoutOptions& options, const TextBox& box, GlyphAtlas* atlas);

/// The size of the text's lines at a font size: unbroken when `wrap_width` is none (the preferred width), else
/// broken to that width (the preferred height for it).
glm::vec2 MeasureText(const ShapedText& text, float size, std::optional<float> wrap_width = std::nullopt,
                      float line_spacing = 1);

/// The size that best fit would choose for `options` in `box`.
float FitTextSize(const ShapedText& text, const LayoutOptions& options, const TextBox& box);

}  // namespace engine
