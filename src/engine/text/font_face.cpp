/*
 * Opens one font file in two libraries: FreeType supplies outlines and line metrics, HarfBuzz
 * supplies advances. `Open` hands out a face only once both have accepted the file, and measures
 * are divided by the units per em so that callers work in ems. `RenderCoverage` sets the size of
 * the FreeType face and reuses its glyph slot, so it changes state behind the face although it is
 * const.
 */
#include "engine/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <atomic>

namespace engine {

/// The FreeType library and the face opened in it. Each face has a library of its own, so that faces share no
/// state.
struct FontFace::FreeType {
  FT_Library library = nullptr;
  FT_Face face = nullptr;

  // The face goes first, because FT_Done_FreeType also destroys the faces still open in its
  // library. The null checks serve the early returns of `Open`, which can leave one or both unset.
  ~FreeType() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

namespace {

std::atomic<uint32_t> next_face_id{1};

}  // namespace

Result<std::shared_ptr<FontFace>> FontFace::Open(const std::filesystem::path& file) {
  const std::string what = "font '" + file.string() + "'";
  auto freetype = std::make_shared<FreeType>();
  if (FT_Init_FreeType(&freetype->library) != 0) return Error{what + ": FreeType did not start"};
  if (FT_New_Face(freetype->library, file.c_str(), 0, &freetype->face) != 0) {
    return Error{what + ": not a readable font file"};
  }
  const FT_Face face = freetype->face;
  // A zero em must stop here: it is the divisor of the metrics below and of `GlyphAdvance`.
  if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) return Error{what + ": has no scalable outlines"};

  hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.c_str());
  if (!blob) return Error{what + ": HarfBuzz could not read it"};
  hb_face_t* hb_face = hb_face_create(blob, 0);
  // The HarfBuzz face holds its own reference to the blob, and the font holds one to the face, so
  // only `hb_font` has to be kept and released.
  hb_blob_destroy(blob);
  hb_font_t* hb_font = hb_font_create(hb_face);
  hb_face_destroy(hb_face);
  hb_ot_font_set_funcs(hb_font);
  hb_font_set_scale(hb_font, face->units_per_EM, face->units_per_EM);

  std::shared_ptr<FontFace> font(new FontFace);
  font->id_ = next_face_id++;
  font->name_ = file.filename().string();
  font->bold_ = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
  font->italic_ = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
  font->units_per_em_ = static_cast<float>(face->units_per_EM);
  const float em = font->units_per_em_;
  // FreeType counts the descender negative below the baseline: -250 in a face of 1000 units
  // becomes a descent of 0.25.
  font->metrics_ = {.ascent = face->ascender / em, .descent = -face->descender / em, .line_height = face->height / em};
  font->freetype_ = std::move(freetype);
  font->hb_font_ = hb_font;
  return font;
}

FontFace::~FontFace() {
  if (hb_font_) hb_font_destroy(hb_font_);
}

uint32_t FontFace::GlyphIndex(char32_t c) const { return FT_Get_Char_Index(freetype_->face, c); }

float FontFace::GlyphAdvance(uint32_t glyph) const {
  return static_cast<float>(hb_font_get_glyph_h_advance(hb_font_, glyph)) / units_per_em_;
}

GlyphBitmap FontFace::RenderCoverage(uint32_t glyph, int em_pixels) const {
  const FT_Face face = freetype_->face;
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(em_pixels)) != 0) return {};
  // Unhinted, so that the bitmap has the outline's true shape at every size it is later drawn at.
  if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  const FT_GlyphSlot slot = face->glyph;
  // A space ends here with an empty bitmap. Failures return the same, so a caller cannot tell the
  // two apart.
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE || slot->outline.n_points == 0) return {};
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};
  const FT_Bitmap& bitmap = slot->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.width == 0 || bitmap.rows == 0) return {};

  GlyphBitmap out{.width = static_cast<int>(bitmap.width),
                  .height = static_cast<int>(bitmap.rows),
                  .left = slot->bitmap_left,
                  .top = slot->bitmap_top};
  out.texels.resize(static_cast<size_t>(out.width) * out.height);
  // A negative pitch means the rows are stored bottom first.
  const ptrdiff_t pitch = bitmap.pitch < 0 ? -bitmap.pitch : bitmap.pitch;
  for (int y = 0; y < out.height; ++y) {
    const int stored = bitmap.pitch < 0 ? out.height - 1 - y : y;
    const uint8_t* row = bitmap.buffer + stored * pitch;
    // Rows can be padded beyond `width` bytes, so only the texels are taken. They are copied
    // because the next glyph load reuses the slot.
    std::copy(row, row + out.width, out.texels.begin() + static_cast<ptrdiff_t>(y) * out.width);
  }
  return out;
}

}  // namespace engine
