#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/io/image.h"

namespace engine {

class FontFace;

/// Texels to the em in the atlas. With the spread below, a digit keeps clean edges from small sizes up to the
/// 25-fold zoom of the painting view.
inline constexpr int kSdfEmPixels = 64;
/// Texels of distance on either side of an outline that a field can tell apart.
inline constexpr int kSdfSpreadPixels = 8;

/// The value on an outline. A page texel holds 0.5 + d / (2 * kSdfSpreadPixels), d being the distance in texels to
/// the outline, positive inside the glyph, clamped to [0, 1]. A glyph shader draws it like this:
///
///     float d = texture(page, uv / vec2(textureSize(page, 0))).a;  // the UVs are in texels, see GlyphQuad
///     float w = max(0.5 * fwidth(d), 1e-4);                        // half a screen pixel, at any scale
///     float alpha = smoothstep(threshold - w, threshold + w, d) * color.a;
///
/// where `threshold` is the vertex's: kSdfEdge for the outline as designed, lower for a thicker glyph. An outline
/// of width o ems is the same glyph drawn first at SdfThreshold(o) in the outline colour.
inline constexpr float kSdfEdge = 0.5f;

/// The threshold that grows every outline outwards by `ems` (shrinks it for a negative value). The field reaches
/// kSdfSpreadPixels / kSdfEmPixels = 0.125 em on either side, so larger values clip.
constexpr float SdfThreshold(float ems) {
  return kSdfEdge - ems * static_cast<float>(kSdfEmPixels) / (2.0f * kSdfSpreadPixels);
}

/// How much a face without a bold style is thickened when bold is asked of it.
inline constexpr float kFakeBoldEms = 0.03f;
/// The slant of a face without an italic style: x moves by this much per unit of height above the baseline.
inline constexpr float kFakeItalicSlant = 0.2f;

/// A rectangle of texels, from its bottom-left corner.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const PixelRect&) const = default;
};

PixelRect Union(const PixelRect& a, const PixelRect& b);

/// Where a glyph's field lies in the atlas, and where it stands against the pen, in ems.
struct AtlasGlyph {
  int page = -1;  ///< -1 for a glyph that draws nothing, such as a space.
  PixelRect rect;
  float left = 0;    ///< From the pen to the field's left edge.
  float bottom = 0;  ///< From the baseline up to the field's bottom edge.
  float width = 0;
  float height = 0;

  bool empty() const { return page < 0; }
};

struct GlyphAtlasOptions {
  int first_page_size = 512;  ///< A new page starts this wide and high, and doubles while it fills up...
  int max_page_size = 2048;   ///< ...up to this; then another page starts.
};

/// Signed-distance fields of every glyph drawn so far, packed on Alpha8 pages. A glyph is drawn the first time a
/// layout needs it and stays for the atlas's life; existing texels never move, so quads and UVs stay valid while
/// pages grow. Each page keeps the rectangle that changed since the renderer last took it. Main thread only.
class GlyphAtlas {
 public:
  explicit GlyphAtlas(GlyphAtlasOptions options = {});

  /// Draws the glyph on first use. A glyph bigger than a whole page is logged and drawn as nothing.
  const AtlasGlyph& Get(const FontFace& face, uint32_t glyph);

  int page_count() const { return static_cast<int>(pages_.size()); }
  /// Row 0 is the bottom row. A page may grow between frames: then its dirty rectangle covers all of it.
  const Image& page(int index) const { return pages_[index].image; }
  const std::optional<PixelRect>& dirty(int index) const { return pages_[index].dirty; }
  /// Hands the renderer what changed on a page since the last call, and forgets it.
  std::optional<PixelRect> TakeDirty(int index);

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int used = 0;
  };
  struct Page {
    Image image;
    std::optional<PixelRect> dirty;
    std::vector<Shelf> shelves;
    int top = 0;  ///< Height used by the shelves.
  };

  std::optional<std::pair<int, PixelRect>> Allocate(int width, int height);
  std::optional<PixelRect> PlaceOn(Page& page, int width, int height);
  void Grow(Page& page);
  Page& AddPage();

  GlyphAtlasOptions options_;
  std::vector<Page> pages_;
  std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
};

/// The atlas that the game's labels draw from.
GlyphAtlas& SharedGlyphAtlas();

}  // namespace engine
