/*
 * Turns a number's text into glyph quads and keeps them in one map for the whole program, so a
 * repeated text costs only a lookup. On a miss, Of shapes the text with the default font set, lays
 * it out against the shared atlas and recentres the result. The references it hands out point into
 * that map: adding other texts leaves them valid, while Clear ends them all.
 */
#include "painting/numbers/number_glyphs.h"

#include <map>

#include <glm/common.hpp>

#include "engine/core/log.h"
#include "engine/text/font_library.h"
#include "engine/text/font_set.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/shaped_text.h"

namespace Tessary {
namespace {

std::map<std::string, std::vector<engine::GlyphQuad>>& Layouts() {
  static std::map<std::string, std::vector<engine::GlyphQuad>> layouts;
  return layouts;
}

// The default sets are registered only when the first lookup finds none. The result can still be
// null, which Of answers with an empty list.
std::shared_ptr<const engine::FontSet> NumberFont() {
  engine::FontLibrary& library = engine::SharedFontLibrary();
  if (auto font = library.Find(engine::kDefaultFontSet)) return font;
  if (engine::Status added = library.AddDefaultSets(); !added) engine::LogError("number font: {}", added.message());
  return library.Find(engine::kDefaultFontSet);
}

}  // namespace

const std::vector<engine::GlyphQuad>& NumberGlyphs::Of(const std::string& text) {
  auto& layouts = Layouts();
  if (auto found = layouts.find(text); found != layouts.end()) return found->second;
  std::vector<engine::GlyphQuad>& quads = layouts[text];
  const std::shared_ptr<const engine::FontSet> font = NumberFont();
  if (!font) return quads;
  const engine::ShapedText shaped =
      engine::ShapedText::Shape(text, font, {.style = engine::FontStyle::Bold, .rich_text = false});
  // A box far larger than any number, centred on the origin, centres the text there.
  constexpr float kBox = 1000;
  const engine::LayoutOptions options{.size = kLayoutSize,
                                      .color = engine::Color::kWhite,
                                      .horizontal = engine::HorizontalAlign::Center,
                                      .vertical = engine::VerticalAlign::Middle};
  engine::TextLayout layout =
      engine::LayOutText(shaped, options, {-kBox / 2, -kBox / 2, kBox, kBox}, &engine::SharedGlyphAtlas());
  quads = std::move(layout.quads);
  // Centred on the drawn glyphs rather than the line box, so that digits sit in the middle of their room.
  glm::vec2 lo(1e9f), hi(-1e9f);
  // The bounds start inverted, so the first corner replaces both. Glyphs drawn from x = -20 to 30
  // have their middle at 5 and end up from -25 to 25.
  for (const engine::GlyphQuad& quad : quads) {
    for (const engine::TextVertex& corner : quad.corners) {
      lo = glm::min(lo, corner.position);
      hi = glm::max(hi, corner.position);
    }
  }
  // Without quads the bounds would still hold their inverted start values.
  if (!quads.empty()) {
    const glm::vec2 middle = (lo + hi) * 0.5f;
    for (engine::GlyphQuad& quad : quads) {
      for (engine::TextVertex& corner : quad.corners) corner.position -= middle;
    }
  }
  return quads;
}

void NumberGlyphs::Clear() { Layouts().clear(); }

}  // namespace Tessary
