/*
 * Draws each glyph once as a distance field and packs it on square pages. `Get` looks in the map
 * first; for a new glyph it renders the coverage, converts it, asks `Allocate` for a place, copies
 * the rows in and widens the page's dirty rectangle, which the renderer collects with `TakeDirty`.
 * Pages are filled in horizontal shelves, and a full page is doubled up to the limit before
 * another is added.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"
#include "engine/text/distance_field.h"
#include "engine/text/font_face.h"

namespace engine {
namespace {

/// Empty texels between neighbours, so that filtering never reads another glyph.
constexpr int kGap = 1;
/// Shelves are opened in steps of this height, so that glyphs of nearly the same height share them.
constexpr int kShelfStep = 8;

// The face id fills the upper 32 bits and the glyph the lower: face 3, glyph 5 gives 0x300000005.
uint64_t Key(const FontFace& face, uint32_t glyph) { return (uint64_t{face.id()} << 32) | glyph; }

// The texels start at 0, which in a distance field means far outside any outline, so unused space
// draws nothing.
Image BlankAlpha(int size) {
  return Image{.width = size,
               .height = size,
               .format = PixelFormat::Alpha8,
               .pixels = std::vector<uint8_t>(static_cast<size_t>(size) * size)};
}

}  // namespace

// The smallest rectangle around both, including what lies between: 10x10 squares at x = 0 and x =
// 30 give one 40 wide.
PixelRect Union(const PixelRect& a, const PixelRect& b) {
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

GlyphAtlas::GlyphAtlas(GlyphAtlasOptions options) : options_(options) {
  options_.max_page_size = std::max(options_.max_page_size, options_.first_page_size);
}

const AtlasGlyph& GlyphAtlas::Get(const FontFace& face, uint32_t glyph) {
  const uint64_t key = Key(face, glyph);
  if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

  AtlasGlyph entry;
  const GlyphBitmap field = MakeDistanceField(face.RenderCoverage(glyph, kSdfEmPixels), kSdfSpreadPixels);
  if (!field.empty()) {
    if (auto place = Allocate(field.width, field.height)) {
      auto [index, rect] = *place;
      // Taken only after `Allocate`, which may add a page and so move the elements of `pages_`.
      Page& page = pages_[index];
      for (int row = 0; row < field.height; ++row) {  // The field's rows run top first, the page's bottom first.
        const uint8_t* from = field.texels.data() + static_cast<size_t>(row) * field.width;
        // For a field 10 rows high placed at y = 20, row 0 goes to page row 29 and row 9 to page
        // row 20.
        const size_t to = static_cast<size_t>(rect.y + field.height - 1 - row) * page.image.width + rect.x;
        std::memcpy(page.image.pixels.data() + to, from, field.width);
      }
      page.dirty = page.dirty ? Union(*page.dirty, rect) : rect;
      constexpr float em = kSdfEmPixels;
      // The field's margin is part of these measures. A top of 50 and a height of 66 texels put
      // the bottom at -16 / 64 = -0.25 em.
      entry = {.page = index,
               .rect = rect,
               .left = field.left / em,
               .bottom = (field.top - field.height) / em,
               .width = field.width / em,
               .height = field.height / em};
    } else {
      LogError("glyph {} of '{}' ({}x{} texels) is larger than a glyph atlas page", glyph, face.name(), field.width,
               field.height);
    }
  }
  // Empty entries are stored too, so a space is not rendered again and an oversized glyph is
  // logged once. References into an unordered_map survive rehashing, so the result stays valid as
  // more glyphs arrive.
  return glyphs_.emplace(key, entry).first->second;
}

std::optional<PixelRect> GlyphAtlas::TakeDirty(int index) {
  std::optional<PixelRect> dirty;
  std::swap(dirty, pages_[index].dirty);
  return dirty;
}

std::optional<std::pair<int, PixelRect>> GlyphAtlas::Allocate(int width, int height) {
  // Pages stop growing at `max_page_size`, so a glyph that exceeds it with its gap is refused
  // before any page is grown for it.
  if (width + kGap > options_.max_page_size || height + kGap > options_.max_page_size) return std::nullopt;
  for (int index = 0; index < page_count(); ++index) {
    Page& page = pages_[index];
    while (true) {
      if (auto rect = PlaceOn(page, width, height)) return std::pair{index, *rect};
      if (page.image.width >= options_.max_page_size) break;
      Grow(page);
    }
  }
  Page& page = AddPage();
  while (true) {
    if (auto rect = PlaceOn(page, width, height)) return std::pair{page_count() - 1, *rect};
    if (page.image.width >= options_.max_page_size) return std::nullopt;
    Grow(page);
  }
}

std::optional<PixelRect> GlyphAtlas::PlaceOn(Page& page, int width, int height) {
  const int size = page.image.width;
  const int need_width = width + kGap, need_height = height + kGap;
  Shelf* best = nullptr;
  for (Shelf& shelf : page.shelves) {
    if (shelf.height >= need_height && shelf.used + need_width <= size && (!best || shelf.height < best->height)) {
      best = &shelf;
    }
  }
  // Rounds up to the next step: a glyph 40 texels high needs 41 with its gap and gets a shelf of
  // 48.
  const int new_height = std::min(size, (need_height + kShelfStep - 1) / kShelfStep * kShelfStep);
  const bool can_open = page.top + new_height <= size && need_width <= size;
  // A shelf far taller than the glyph wastes its height; open a fitting one while there is room.
  if (can_open && (!best || best->height * 2 > need_height * 3)) {
    // For a need of 41, a best shelf of 56 is used (112 is not above 123), but one of 64 is passed
    // over (128 is). Without room for a new shelf, the tall one is used after all.
    page.shelves.push_back({.y = page.top, .height = new_height, .used = 0});
    page.top += new_height;
    // The push may have moved the shelves, so the earlier pointer must not be used again.
    best = &page.shelves.back();
  }
  if (!best) return std::nullopt;
  const PixelRect rect{best->used, best->y, width, height};
  // The shelf advances by the gap as well, while the returned rectangle leaves it out.
  best->used += need_width;
  return rect;
}

void GlyphAtlas::Grow(Page& page) {
  const Image& old = page.image;
  Image grown = BlankAlpha(std::min(old.width * 2, options_.max_page_size));
  for (int y = 0; y < old.height; ++y) {
    // Rows are copied singly because the row length changes. Each texel keeps its x and y, so
    // stored rectangles still hold, and the shelves gain room on the right.
    std::memcpy(grown.pixels.data() + static_cast<size_t>(y) * grown.width,
                old.pixels.data() + static_cast<size_t>(y) * old.width, old.width);
  }
  page.image = std::move(grown);
  // Covers the whole page, since a texture of the old size cannot take the grown image by a
  // partial update.
  page.dirty = PixelRect{0, 0, page.image.width, page.image.height};
}

GlyphAtlas::Page& GlyphAtlas::AddPage() {
  Page page;
  page.image = BlankAlpha(options_.first_page_size);
  page.dirty = PixelRect{0, 0, page.image.width, page.image.height};
  pages_.push_back(std::move(page));
  return pages_.back();
}

GlyphAtlas& SharedGlyphAtlas() {
  static GlyphAtlas atlas;
  return atlas;
}

}  // namespace engine
