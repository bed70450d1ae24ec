#include "engine/text/shaped_text.h"

#include <hb.h>
#include <linebreak.h>

#include <algorithm>
#include <mutex>
#include <set>

#include "engine/core/log.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

bool IsLineEnd(char32_t c) { return c == U'\n' || c == U'\r' || c == 0x85 || c == 0x2028 || c == 0x2029; }

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

/// Spaces that may hang past a line's end. The no-break spaces (U+00A0, U+2007, U+202F) are not among them: they
/// join what stands on either side, and count like any letter.
bool IsHangingSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x1680 || (c >= 0x2000 && c <= 0x200A && c != 0x2007) || c == 0x205F ||
         c == 0x3000;
}

/// What to look up in the fonts for a code point: a tab is drawn as a space, and a no-break space that no face has
/// as a plain one of the same width.
char32_t LookupFor(char32_t c, const FontSet& font, FontStyle style) {
  if (c == U'\t') return U' ';
  if ((c == 0xA0 || c == 0x2007 || c == 0x202F) && !font.Find(c, style)) return U' ';
  return c;
}

/// Letters and digits of any script, which carry a text's weight; signs, icons and spaces do not.
bool IsWordCharacter(char32_t c) {
  switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
    case HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_MODIFIER_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_OTHER_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_TITLECASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER:
      return true;
    default:
      return false;
  }
}

/// Code points that are invisible by nature (joiners, variation selectors, the soft hyphen); no face needs them.
bool IsDefaultIgnorable(char32_t c) {
  return c == 0xAD || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) ||
         (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || (c >= 0xE0000 && c <= 0xE0FFF);
}

void WarnMissingGlyph(char32_t c, const FontSet& font) {
  static std::set<std::pair<const FontSet*, char32_t>> warned;
  if (warned.emplace(&font, c).second) {
    LogWarning("font set '{}' has no glyph for U+{:04X}", font.name(), static_cast<uint32_t>(c));
  }
}

/// A stretch drawn by one face in one way, shaped as one HarfBuzz buffer.
struct Segment {
  int begin = 0;
  int end = 0;
  const FontFace* face = nullptr;
  bool fake_bold = false;
  bool fake_italic = false;
};

std::once_flag line_break_tables;

}  // namespace

ShapedText ShapedText::Shape(std::string_view utf8, std::shared_ptr<const FontSet> font, const ShapeOptions& options) {
  const std::u32string text = DecodeUtf8(utf8);
  return Shape(options.rich_text ? ParseMarkup(text) : PlainText(text), std::move(font), options.style);
}

ShapedText ShapedText::Shape(StyledText text, std::shared_ptr<const FontSet> font, FontStyle style) {
  ShapedText shaped;
  shaped.styled_ = std::move(text);
  shaped.font_ = std::move(font);
  shaped.chars_.resize(shaped.styled_.text.size());
  if (shaped.font_ && !shaped.empty()) {
    shaped.ShapeAll(style);
    shaped.FindBreaks();
  }
  return shaped;
}

void ShapedText::ShapeAll(FontStyle base) {
  const FontSet& font = *font_;
  const std::u32string& text = styled_.text;
  const int count = static_cast<int>(text.size());
  std::u32string lookup(text);
  std::vector<Segment> segments;
  std::vector<int> run_of(count);

  // Bold comes from a real bold face or not at all, and the same for a whole stretch: a Chinese title whose digits
  // alone were bold would read as two weights. A label's own bold holds for all its text, a bold tag for its run.
  // Only words count: an icon or a sign from a face without a bold sits beside bold letters as it always has.
  const auto bold_lost = [&](const StyleRun& run) {
    const FontStyle style = MakeFontStyle(true, IsItalic(base) || run.italic);
    for (int i = run.begin; i < run.end; ++i) {
      if (IsWordCharacter(text[i]) && font.Find(text[i], style).bold_lost) return true;
    }
    return false;
  };
  const bool label_bold = IsBold(base) && std::none_of(styled_.runs.begin(), styled_.runs.end(), bold_lost);

  for (const StyleRun& run : styled_.runs) {
    const bool bold = IsBold(base) ? label_bold : run.bold && !bold_lost(run);
    const FontStyle style = MakeFontStyle(bold, IsItalic(base) || run.italic);
    for (int i = run.begin; i < run.end; ++i) {
      run_of[i] = static_cast<int>(&run - styled_.runs.data());
      const char32_t c = text[i];
      CharInfo& info = chars_[i];
      info.space = IsHangingSpace(c);
      info.line_end = IsLineEnd(c);
      if (info.line_end || (IsControl(c) && c != U'\t')) continue;  // Neither drawn nor shaped.

      lookup[i] = LookupFor(c, font, style);
      Segment look{.begin = i, .end = i + 1};
      if (const GlyphChoice choice = font.Find(lookup[i], style)) {
        look.face = choice.face;
        look.fake_bold = choice.fake_bold;
        look.fake_italic = choice.fake_italic;
      } else if (IsDefaultIgnorable(c) && !segments.empty() && segments.back().end == i) {
        look = segments.back();  // HarfBuzz hides it inside its neighbour's buffer.
      } else {
        if (!IsDefaultIgnorable(c)) WarnMissingGlyph(c, font);
        const GlyphChoice box = font.MissingGlyph(style);  // Drawn, so that the fault shows.
        look.face = box.face;
        look.fake_bold = box.fake_bold;
        look.fake_italic = box.fake_italic;
      }
      Segment* last = segments.empty() ? nullptr : &segments.back();
      if (last && last->end == i && last->face == look.face && last->fake_bold == look.fake_bold &&
          last->fake_italic == look.fake_italic) {
        last->end = i + 1;
      } else {
        segments.push_back({i, i + 1, look.face, look.fake_bold, look.fake_italic});
      }
    }
  }

  // One glyph per code point keeps a quad for each character, which per-character effects count on, so the
  // ligatures are off; kerning stays.
  static const hb_feature_t kFeatures[] = {{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u},
                                           {HB_TAG('c', 'l', 'i', 'g'), 0, 0, ~0u}};
  hb_buffer_t* buffer = hb_buffer_create();
  for (const Segment& segment : segments) {
    for (int i = segment.begin; i < segment.end; ++i) chars_[i].cluster_start = false;
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(lookup.data()), count,
                        static_cast<unsigned>(segment.begin), segment.end - segment.begin);
    hb_buffer_guess_segment_properties(buffer);
    hb_buffer_set_flags(buffer, hb_buffer_flags_t(HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES));
    hb_shape(segment.face->harfbuzz(), buffer, kFeatures, std::size(kFeatures));
    // Lines run left to right in the order the text was written.
    if (HB_DIRECTION_IS_BACKWARD(hb_buffer_get_direction(buffer))) hb_buffer_reverse(buffer);

    unsigned length = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &length);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float em = segment.face->units_per_em();
    for (unsigned g = 0; g < length; ++g) {
      const int cluster = static_cast<int>(infos[g].cluster);
      ShapedGlyph glyph{.face = segment.face,
                        .glyph = infos[g].codepoint,
                        .advance = positions[g].x_advance / em,
                        .offset_x = positions[g].x_offset / em,
                        .offset_y = positions[g].y_offset / em,
                        .char_index = cluster,
                        .run = run_of[cluster],
                        .fake_bold = segment.fake_bold,
                        .fake_italic = segment.fake_italic};
      chars_[cluster].advance += glyph.advance;
      chars_[cluster].cluster_start = true;
      glyphs_.push_back(glyph);
    }
  }
  hb_buffer_destroy(buffer);
}

void ShapedText::FindBreaks() {
  std::call_once(line_break_tables, init_linebreak);
  const std::u32string& text = styled_.text;
  std::vector<char> breaks(text.size());
  set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), nullptr, breaks.data());
  for (size_t i = 0; i < text.size(); ++i) {
    chars_[i].break_after = breaks[i] == LINEBREAK_MUSTBREAK    ? BreakAfter::Required
                            : breaks[i] == LINEBREAK_ALLOWBREAK ? BreakAfter::Allowed
                                                                : BreakAfter::Never;
  }
  // The end of the text counts as a required break; only a written line end makes a new, empty line there.
  if (!chars_.back().line_end) chars_.back().break_after = BreakAfter::Never;
}

}  // namespace engine
