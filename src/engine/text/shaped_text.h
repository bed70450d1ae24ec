#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font_set.h"
#include "engine/text/markup.h"

namespace engine {

/// One glyph as HarfBuzz placed it, in ems, so that a layout can use it at any size.
struct ShapedGlyph {
  const FontFace* face = nullptr;
  uint32_t glyph = 0;
  float advance = 0;
  float offset_x = 0;
  float offset_y = 0;
  int char_index = 0;  ///< The first code point of the glyph's cluster.
  int run = 0;         ///< Into `StyledText::runs`.
  bool fake_bold = false;
  bool fake_italic = false;
};

/// Where a line may end after a code point.
enum class BreakAfter : uint8_t { Never, Allowed, Required };

/// Per code point facts that line breaking needs.
struct CharInfo {
  float advance = 0;  ///< Ems: the advances of the glyphs whose cluster starts here.
  BreakAfter break_after = BreakAfter::Never;
  bool cluster_start = true;  ///< A line may be cut before it when nothing else fits.
  bool space = false;         ///< Hangs past the end of a line and does not count towards its width.
  bool line_end = false;      ///< A line or paragraph separator, which ends its line and is not drawn.
};

struct ShapeOptions {
  FontStyle style = FontStyle::Normal;
  bool rich_text = true;  ///< Read markup tags; off shows them as written.
};

/// A text parsed, split by face and shaped once, independent of size and width. Laying it out again for a new size,
/// box or alignment costs no shaping, so labels keep one and measure it at once after the text is set.
class ShapedText {
 public:
  ShapedText() = default;
  static ShapedText Shape(std::string_view utf8, std::shared_ptr<const FontSet> font, const ShapeOptions& options = {});
  static ShapedText Shape(StyledText text, std::shared_ptr<const FontSet> font, FontStyle style = FontStyle::Normal);

  bool empty() const { return styled_.text.empty(); }
  /// What is shown, tags removed; quads and lines count code points of this.
  const std::u32string& text() const { return styled_.text; }
  const std::vector<StyleRun>& runs() const { return styled_.runs; }
  const std::vector<std::string>& links() const { return styled_.links; }
  std::span<const ShapedGlyph> glyphs() const { return glyphs_; }
  std::span<const CharInfo> chars() const { return chars_; }
  const FontSet* font() const { return font_.get(); }

 private:
  void ShapeAll(FontStyle style);
  void FindBreaks();

  StyledText styled_;
  std::shared_ptr<const FontSet> font_;
  std::vector<ShapedGlyph> glyphs_;
  std::vector<CharInfo> chars_;
};

}  // namespace engine
