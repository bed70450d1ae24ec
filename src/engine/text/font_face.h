#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/result.h"

struct hb_font_t;

namespace engine {

/// Vertical measures of a face, in ems (1 = the font size). `descent` is positive below the baseline.
struct FaceMetrics {
  float ascent = 0;
  float descent = 0;
  float line_height = 0;  ///< Baseline to baseline at a line spacing of 1.
};

/// A glyph drawn into one byte a texel, rows top first, placed against the pen.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;  ///< Texels from the pen to the bitmap's left edge.
  int top = 0;   ///< Texels from the baseline up to the bitmap's top edge.
  std::vector<uint8_t> texels;

  bool empty() const { return width <= 0 || height <= 0; }
};

/// One font file, open for shaping with HarfBuzz and for drawing glyphs with FreeType. Main thread only.
class FontFace {
 public:
  /// Opens the first face in `file`; an unreadable file or one without a scalable outline is an error.
  static Result<std::shared_ptr<FontFace>> Open(const std::filesystem::path& file);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  /// Unique in the process and never reused, so that the glyph atlas can key on it.
  uint32_t id() const { return id_; }
  /// The file name, such as "Quicksand-Bold.ttf".
  const std::string& name() const { return name_; }
  bool bold() const { return bold_; }
  bool italic() const { return italic_; }
  const FaceMetrics& metrics() const { return metrics_; }

  /// The glyph for a code point, or 0 when the face has none.
  uint32_t GlyphIndex(char32_t c) const;
  /// Horizontal advance in ems.
  float GlyphAdvance(uint32_t glyph) const;
  /// Draws a glyph anti-aliased, each texel its coverage, with `em_pixels` texels to the em. Empty for a glyph
  /// without an outline, such as a space.
  GlyphBitmap RenderCoverage(uint32_t glyph, int em_pixels) const;

  /// For the shaper: the face at a scale of one unit per font unit.
  hb_font_t* harfbuzz() const { return hb_font_; }
  float units_per_em() const { return units_per_em_; }

 private:
  struct FreeType;
  FontFace() = default;

  uint32_t id_ = 0;
  std::string name_;
  bool bold_ = false;
  bool italic_ = false;
  FaceMetrics metrics_;
  float units_per_em_ = 1000;
  std::shared_ptr<FreeType> freetype_;
  hb_font_t* hb_font_ = nullptr;
};

}  // namespace engine
