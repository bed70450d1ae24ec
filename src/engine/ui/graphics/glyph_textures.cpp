/*
 * Keeps a texture for each requested atlas page for the life of the process, and copies in the
 * changed pixels before handing it out.
 */
#include "engine/ui/graphics/glyph_textures.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/text/glyph_atlas.h"

namespace engine {

Ref<Texture> GlyphPageTexture(int page) {
  static std::vector<Ref<Texture>> textures;
  GlyphAtlas& atlas = SharedGlyphAtlas();
  if (page < 0 || page >= atlas.page_count()) return {};
  if (textures.size() <= static_cast<size_t>(page)) textures.resize(static_cast<size_t>(page) + 1);
  Ref<Texture>& texture = textures[static_cast<size_t>(page)];
  const Image& pixels = atlas.page(page);
  // Taken ahead of the size check, so that a whole-page upload uses up the pending rectangle too.
  const std::optional<PixelRect> dirty = atlas.TakeDirty(page);
  if (!texture || texture->Width() != pixels.width || texture->Height() != pixels.height) {
    if (!texture) {
      texture = Texture::FromImage(pixels, {.filter = FilterMode::Bilinear});
      texture->SetName("glyph page " + std::to_string(page));
    } else {
      texture->SetImage(pixels);  // The page grew.
    }
    return texture;
  }
  if (dirty) {
    Image& copy = texture->Pixels();
    for (int y = dirty->y; y < dirty->y + dirty->height; ++y) {
      // The width serves as the byte count, which holds only while a page stores one byte a pixel.
      std::memcpy(copy.Row(y) + dirty->x, pixels.Row(y) + dirty->x, static_cast<size_t>(dirty->width));
    }
    texture->Apply(IntRect{dirty->x, dirty->y, dirty->width, dirty->height});
  }
  return texture;
}

}  // namespace engine
