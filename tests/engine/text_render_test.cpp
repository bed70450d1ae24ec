/*
 * Shapes text, lays it out into quads on a glyph atlas, and turns those quads into pixels in
 * memory. DrawQuad does the drawing for both tests: it maps a pixel back into the atlas page,
 * reads the field there and turns its distance from the threshold into an alpha. The first test
 * measures the result as a share of ink against a FreeType bitmap made at the final pixel size.
 * The second draws a sheet of mixed text for the eye and checks no more than the number of quads.
 * Canvases, layouts and glyph bitmaps are all brought to y pointing up before they meet.
 */
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/io/image.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/shaped_text.h"
#include "engine/text/text_layout.h"
#include "support/test_fonts.h"

// Draws layouts on the CPU the way the glyph shader does, and holds the result against FreeType's own
// anti-aliased rendering of the same glyph. Set VEYRIN_TEXT_SHOTS to a folder to also get PNG specimens there.

namespace engine {
namespace {

/// A grey canvas: coverage from 0 to 1 per pixel, row 0 at the bottom.
struct Coverage {
  int width = 0;
  int height = 0;
  // Rows follow one another without padding, so pixel (x, y) sits at y * width + x.
  std::vector<float> values;

  // The vector fills itself with zeros, so a new canvas holds no ink. Widening w first keeps the
  // product out of int.
  Coverage(int w, int h) : width(w), height(h), values(static_cast<size_t>(w) * h) {}
  // There is no bounds check here, so callers clip to the canvas first.
  float& at(int x, int y) { return values[static_cast<size_t>(y) * width + x]; }
  float at(int x, int y) const { return values[static_cast<size_t>(y) * width + x]; }
};

// Bilinear lookup in a one-byte-per-pixel page, with uv in texels and not in 0 to 1. Texel centres
// lie at halves: uv.x = 3.0 gives fx = 2.5, so texels 2 and 3 count half each.
float Sample(const Image& page, glm::vec2 uv) {
  const float fx = uv.x - 0.5f, fy = uv.y - 0.5f;
  // The floor matters left of the first centre: fx = -0.5 must give x0 = -1 and tx = 0.5, where a
  // bare cast would give 0 and a negative weight.
  const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - x0, ty = fy - y0;
  // Clamping repeats the border texels, so points beyond the page still read valid memory.
  auto texel = [&](int x, int y) {
    x = std::clamp(x, 0, page.width - 1);
    y = std::clamp(y, 0, page.height - 1);
    return page.pixels[static_cast<size_t>(y) * page.width + x] / 255.0f;
  };
  const float bottom = texel(x0, y0) * (1 - tx) + texel(x0 + 1, y0) * tx;
  const float top = texel(x0, y0 + 1) * (1 - tx) + texel(x0 + 1, y0 + 1) * tx;
  return bottom * (1 - ty) + top * ty;
}

// The same curve as GLSL's smoothstep: 0 up to low, 0.5 half-way, 1 from high on. The two bounds
// must differ, or the division has a zero below it; DrawQuad sees to that with its minimum width.
float SmoothStep(float low, float high, float x) {
  const float t = std::clamp((x - low) / (high - low), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

/// One glyph quad through the shader rule of glyph_atlas.h, with `scale` pixels to a layout unit.
void DrawQuad(const GlyphQuad& quad, const GlyphAtlas& atlas, float scale, glm::vec2 offset, Coverage& out,
              std::vector<Color>* colors = nullptr) {
  // Corner 0 is the origin, corner 3 ends the side along the text and corner 1 the side going up.
  // The quad is taken as a parallelogram, so slanted ones work too.
  const auto& c = quad.corners;
  const glm::vec2 origin = c[0].position * scale + offset;
  const glm::vec2 along = (c[3].position - c[0].position) * scale, up = (c[1].position - c[0].position) * scale;
  // The signed area of the quad in pixels. A quad with next to no area has no inverse mapping and
  // is left out.
  const float det = along.x * up.y - along.y * up.x;
  if (std::abs(det) < 1e-6f) return;
  // Solves p = origin + s * along + t * up for s and t by Cramer's rule, then blends the corner
  // uvs with them. Points outside the quad still get an extrapolated uv, which the neighbour
  // samples below need at the quad's edge.
  auto uv_at = [&](glm::vec2 p, bool& inside) {
    const glm::vec2 d = p - origin;
    const float s = (d.x * up.y - d.y * up.x) / det, t = (along.x * d.y - along.y * d.x) / det;
    inside = s >= 0 && s <= 1 && t >= 0 && t <= 1;
    return c[0].uv + s * (c[3].uv - c[0].uv) + t * (c[1].uv - c[0].uv);
  };
  float low_x = 1e9f, low_y = 1e9f, high_x = -1e9f, high_y = -1e9f;
  for (const TextVertex& v : c) {
    const glm::vec2 p = v.position * scale + offset;
    low_x = std::min(low_x, p.x), low_y = std::min(low_y, p.y);
    high_x = std::max(high_x, p.x), high_y = std::max(high_y, p.y);
  }
  const Image& page = atlas.page(quad.page);
  // The bounding box, cut to the canvas. With low_x = 3.7 and high_x = 6.2 the columns 3 to 6 are
  // visited, and the inside test then drops the pixels whose centre misses the quad.
  for (int y = std::max(0, static_cast<int>(low_y)); y < std::min(out.height, static_cast<int>(high_y) + 1); ++y) {
    for (int x = std::max(0, static_cast<int>(low_x)); x < std::min(out.width, static_cast<int>(high_x) + 1); ++x) {
      bool inside = false, unused = false;
      const glm::vec2 uv = uv_at({x + 0.5f, y + 0.5f}, inside);
      if (!inside) continue;
      const float d = Sample(page, uv);
      // fwidth(d), from the neighbours to the right and above, as a GPU takes it in a 2x2 block.
      const float dx = Sample(page, uv_at({x + 1.5f, y + 0.5f}, unused)) - d;
      const float dy = Sample(page, uv_at({x + 0.5f, y + 1.5f}, unused)) - d;
      // Half of fwidth on either side of the threshold makes the edge about one pixel wide at any
      // zoom. The lower limit keeps SmoothStep's range open where the field is flat.
      const float w = std::max(0.5f * (std::abs(dx) + std::abs(dy)), 1e-4f);
      // Threshold and colour come from corner 0 and hold for the whole quad.
      const float alpha = SmoothStep(c[0].threshold - w, c[0].threshold + w, d) * c[0].color.a;
      float& into = out.at(x, y);
      if (colors) {
        // Needs a buffer of the same width and height as `out`. The ink is laid over what is
        // there, and the result stays opaque.
        Color& under = (*colors)[static_cast<size_t>(y) * out.width + x];
        under = {under.r + (c[0].color.r - under.r) * alpha, under.g + (c[0].color.g - under.g) * alpha,
                 under.b + (c[0].color.b - under.b) * alpha, 1};
      }
      // Overlapping quads add up without passing 1: 0.5 over 0.5 gives 0.75.
      into = into + alpha * (1 - into);
    }
  }
}

/// FreeType's own unhinted rendering of one glyph, its pen at `origin`.
void DrawWithFreeType(const std::filesystem::path& file, char32_t c, int pixels, glm::ivec2 origin, Coverage& out) {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  // A failed assertion leaves this helper but not its caller. The expected canvas is then still
  // blank, for which Disagreement returns 1, above the limit of any case.
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  ASSERT_EQ(FT_New_Face(library, file.c_str(), 0, &face), 0);
  // A width of 0 tells FreeType to use the height for both.
  FT_Set_Pixel_Sizes(face, 0, pixels);
  // Hinting would pull the outline onto the pixel grid of this one size, and a glyph scaled up
  // from the atlas could not match that.
  ASSERT_EQ(FT_Load_Char(face, c, FT_LOAD_NO_HINTING | FT_LOAD_RENDER), 0);
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  for (unsigned row = 0; row < bitmap.rows; ++row) {
    for (unsigned column = 0; column < bitmap.width; ++column) {
      const int x = origin.x + face->glyph->bitmap_left + static_cast<int>(column);
      // FreeType's row 0 is the top one and bitmap_top counts up from the baseline, so rows are
      // flipped. With origin.y = 8 and bitmap_top = 12, row 0 lands on y = 19 and row 11 on y = 8,
      // just above the baseline.
      const int y = origin.y + face->glyph->bitmap_top - 1 - static_cast<int>(row);
      if (x >= 0 && y >= 0 && x < out.width && y < out.height) {
        // Rows lie `pitch` bytes apart, which may be more than the width.
        out.at(x, y) = bitmap.buffer[row * bitmap.pitch + column] / 255.0f;
      }
    }
  }
  // The face goes first, since closing the library also frees the faces it still holds.
  FT_Done_Face(face);
  FT_Done_FreeType(library);
}

/// How far two renderings disagree, as a share of the ink in the expected one.
float Disagreement(const Coverage& drawn, const Coverage& expected) {
  // Missing and surplus ink both count, so the share can pass 1: a glyph drawn wholly beside its
  // place scores 2. Both canvases must have the same size.
  float off = 0, ink = 0;
  for (size_t i = 0; i < drawn.values.size(); ++i) {
    off += std::abs(drawn.values[i] - expected.values[i]);
    ink += expected.values[i];
  }
  // A blank expectation counts as full disagreement, which also avoids dividing by zero.
  return ink > 0 ? off / ink : 1;
}

void SavePng(const std::vector<Color>& colors, int width, int height, const std::string& name) {
  const char* folder = std::getenv("VEYRIN_TEXT_SHOTS");
  if (!folder) return;
  Image image = Image::Blank(width, height, PixelFormat::RGBA32);
  for (size_t i = 0; i < colors.size(); ++i) {
    const Color& c = colors[i];
    // Channels are clamped, scaled and rounded to the nearest byte: 0.5 becomes 128 and 1 becomes
    // 255.
    const float channels[4] = {c.r, c.g, c.b, c.a};
    for (int k = 0; k < 4; ++k)
      image.pixels[i * 4 + k] = static_cast<uint8_t>(std::clamp(channels[k], 0.f, 1.f) * 255 + 0.5f);
  }
  const auto png = EncodePng(image);
  ASSERT_TRUE(png) << png.message();
  std::filesystem::create_directories(folder);
  std::ofstream(std::filesystem::path(folder) / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
}

class TextRenderTest : public testing::Test {
 protected:
  // The font is loaded by the member initializer before this runs. A fatal failure here makes
  // gtest skip the test body.
  void SetUp() override { ASSERT_TRUE(font_); }

  /// One character laid out at `size`, drawn `zoom` times larger, against FreeType at size times zoom.
  float CompareWithFreeType(char32_t c, const std::string& file, float size, float zoom) {
    const ShapedText shaped = ShapedText::Shape(StyledText{.text = {c}, .runs = {{.begin = 0, .end = 1}}}, font_);
    const TextLayout layout = LayOutText(shaped, {.size = size}, {0, 0, 1000, 1000}, &atlas_);
    EXPECT_EQ(layout.quads.size(), 1u);
    const int pixels = static_cast<int>(std::lround(size * zoom));
    const int side = pixels * 2;
    // Leaves room around the glyph, also below the baseline for a letter like g. Size 16 at zoom
    // 25 is 400 pixels, so the canvas is 800 a side with the pen at (200, 200).
    const glm::ivec2 pen{pixels / 2, pixels / 2};
    Coverage drawn(side, side), expected(side, side);
    // Put the layout's pen, its line's left end on the baseline, on the same pixel corner as FreeType's.
    const glm::vec2 offset = glm::vec2(pen) - glm::vec2(0, layout.lines[0].baseline) * zoom;
    for (const GlyphQuad& quad : layout.quads) DrawQuad(quad, atlas_, zoom, offset, drawn);
    DrawWithFreeType(*SharedFontLibrary().FindFile(file), c, pixels, pen, expected);
    return Disagreement(drawn, expected);
  }

  std::shared_ptr<const FontSet> font_ = TestFont();
  // Fresh for each test, but shared by the layouts within one; the page number in a quad refers to
  // this atlas.
  GlyphAtlas atlas_;
};

// The limit loosens as the glyph shrinks, because edge pixels make up more of its ink: 0.04 from
// 80 pixels up, 0.10 at 32 and 0.25 at 14.
TEST_F(TextRenderTest, GlyphsMatchTheOutlinesFromSmallSizesToTheFullZoom) {
  struct Case {
    char32_t c;
    std::string file;
    float size;
    float zoom;
    float most;  ///< Disagreement allowed: small sizes come out a little softer than FreeType's coverage.
  };
  const Case cases[] = {
      {U'8', "Quicksand-Regular.ttf", 16, 25, 0.04f},  // A region number at the deepest zoom.
      {U'8', "Quicksand-Regular.ttf", 32, 1, 0.10f},      {U'8', "Quicksand-Regular.ttf", 14, 1, 0.25f},
      {U'g', "Quicksand-Regular.ttf", 48, 4, 0.04f},      {U'\u4E2D', "DroidSansFallbackFull.ttf", 32, 4, 0.04f},
      {U'\u221E', "Quicksand-Regular.ttf", 40, 2, 0.04f},
  };
  for (const Case& c : cases) {
    EXPECT_LT(CompareWithFreeType(c.c, c.file, c.size, c.zoom), c.most)
        << "U+" << std::hex << static_cast<uint32_t>(c.c) << std::dec << " at " << c.size << " x" << c.zoom;
  }
}

TEST_F(TextRenderTest, SpecimenSheet) {
  const Color paper = Color::Hex(0xFBF8F4), ink = Color::Hex(0x33303A);
  const int width = 1080, height = 1500;
  Coverage coverage(width, height);
  std::vector<Color> colors(static_cast<size_t>(width) * height, paper);
  // The upper edge of the next box. With y pointing up it starts near the height and falls by the
  // box height plus 16, so a box 200 high moves it down by 216.
  float top = height - 20;
  size_t quads = 0;
  // Each text in a box of its own under the last; a box height of 0 fits the text's one line.
  auto draw = [&](std::string_view text, LayoutOptions options, float box_width, float box_height) {
    options.color = ink;
    const ShapedText shaped = ShapedText::Shape(text, TestFont());
    const float h = box_height > 0 ? box_height : MeasureText(shaped, options.size).y;
    const TextLayout layout = LayOutText(shaped, options, {20, top - h, box_width, h}, &atlas_);
    for (const GlyphQuad& quad : layout.quads) DrawQuad(quad, atlas_, 1, {0, 0}, coverage, &colors);
    quads += layout.quads.size();
    top -= h + 16;
  };
  for (float size : {12.f, 16.f, 24.f, 32.f, 48.f, 64.f}) {
    draw("Veyrin 0123456789 \u221E \u4E2D\u6587 colour", {.size = size}, width - 40, 0);
  }
  draw(
      "<b>Bold</b> <i>italic</i> <color=#FF74A8>accent</color> <a href=x>link</a> <b>\u7C97\u4F53</b> "
      "<i>\u659C\u4F53</i> <color=#6C8CFF80>half</color>",
      {.size = 40}, width - 40, 0);
  draw("\uE87D \uE8B6 \uE5CD \uE88A \uE8B8", {.size = 64}, width - 40, 0);
  draw("Paint every region to finish the picture, then share it with\u00A0friends.",
       {.size = 40, .wrap = true, .horizontal = HorizontalAlign::Center, .vertical = VerticalAlign::Middle}, 600, 200);
  // The line repeated in six sizes has 25 visible characters, 150 in all. At a quad for each,
  // passing 150 takes quads from the other texts too.
  EXPECT_GT(quads, 150u);

  // The number 8 at 16 pixels, seen through the painting view's 25-fold zoom.
  const ShapedText eight = ShapedText::Shape("18", TestFont());
  const TextLayout layout = LayOutText(eight, {.size = 16, .color = ink}, {0, 0, 100, 100}, &atlas_);
  const float zoom = 25;
  Coverage big(800, 500);
  std::vector<Color> big_colors(800 * 500, paper);
  // The offset puts the line's left end at x = 20 and its baseline at 20 + 4 * 25 = 120, whatever
  // baseline the layout chose.
  for (const GlyphQuad& quad : layout.quads) {
    DrawQuad(quad, atlas_, zoom, glm::vec2(20, 20) - glm::vec2(0, layout.lines[0].baseline - 4) * zoom, big,
             &big_colors);
  }
  SavePng(colors, width, height, "text_specimen.png");
  SavePng(big_colors, 800, 500, "text_zoom_25x.png");
  for (int page = 0; page < atlas_.page_count(); ++page) {
    const Image& field = atlas_.page(page);
    // Pages hold one byte per pixel, so the byte count is also the pixel count.
    std::vector<Color> grey(field.pixels.size());
    for (size_t i = 0; i < grey.size(); ++i) {
      const float v = field.pixels[i] / 255.f;
      grey[i] = {v, v, v, 1};
    }
    SavePng(grey, field.width, field.height, "text_atlas_page" + std::to_string(page) + ".png");
  }
}

}  // namespace
}  // namespace engine
