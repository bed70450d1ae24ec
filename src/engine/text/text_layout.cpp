#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/glyph_atlas.h"
#include "engine/text/shaped_text.h"

namespace engine {
namespace {

/// Ems of slack when comparing widths, so that a box made exactly as wide as the preferred width keeps one line.
constexpr float kWidthSlackEms = 1e-4f;

struct LineSpan {
  int begin = 0;
  int end = 0;
  int shown_end = 0;  ///< Before the spaces and line ends at the end.
  float width = 0;    ///< Ems, of [begin, shown_end).
};

struct Lines {
  std::vector<LineSpan> spans;
  bool cut = false;  ///< A word was cut because nothing else fitted.
};

/// Where to cut a word that is wider than the whole line: before `at`, or before the nearest character that starts
/// a cluster, so that a letter and its marks stay together.
int CutBefore(std::span<const CharInfo> chars, int begin, int at) {
  for (int i = at; i > begin; --i) {
    if (chars[i].cluster_start) return i;
  }
  for (int i = at + 1; i < static_cast<int>(chars.size()); ++i) {
    if (chars[i].cluster_start) return i;
  }
  return static_cast<int>(chars.size());
}

LineSpan Finish(std::span<const CharInfo> chars, int begin, int end) {
  LineSpan line{.begin = begin, .end = end, .shown_end = end};
  while (line.shown_end > begin && (chars[line.shown_end - 1].space || chars[line.shown_end - 1].line_end)) {
    --line.shown_end;
  }
  for (int i = begin; i < line.shown_end; ++i) line.width += chars[i].advance;
  return line;
}

/// The share of the line below which a paragraph's last line, holding one word, reads as left behind.
constexpr float kLoneWordShare = 1.f / 3;

bool EndsParagraph(std::span<const CharInfo> chars, const LineSpan& line) {
  return line.end == static_cast<int>(chars.size()) || chars[line.end - 1].break_after == BreakAfter::Required;
}

/// A paragraph whose last line is one short word takes the word before it down too, when the two fit there: a lone
/// word under a full line reads as a slip.
void AvoidLoneLastWords(std::span<const CharInfo> chars, float limit, Lines& lines) {
  for (size_t i = 1; i < lines.spans.size(); ++i) {
    LineSpan& above = lines.spans[i - 1];
    LineSpan& last = lines.spans[i];
    if (!EndsParagraph(chars, last) || EndsParagraph(chars, above) || last.shown_end == last.begin) continue;
    if (last.width >= limit * kLoneWordShare) continue;
    bool one_word = true;
    for (int c = last.begin; c + 1 < last.shown_end; ++c)
      one_word = one_word && chars[c].break_after != BreakAfter::Allowed;
    if (!one_word) continue;
    int split = -1;
    for (int c = above.begin; c + 1 < above.shown_end; ++c) {
      if (chars[c].break_after == BreakAfter::Allowed) split = c + 1;
    }
    if (split <= above.begin) continue;
    const LineSpan moved = Finish(chars, split, last.end);
    if (moved.width > limit + kWidthSlackEms) continue;
    above = Finish(chars, above.begin, split);
    last = moved;
  }
}

/// The share of the line that a Chinese or Japanese line must fill to end at its clause's comma or stop rather than
/// at the last character that fits: a line may break between any two ideographs, which can tear a word apart, and
/// after a clause mark it never does.
constexpr float kClauseBreakShare = 2.f / 3;

/// The full-width marks that end a clause: ideographic comma and full stop, and the full-width comma, semicolon,
/// colon, exclamation and question marks.
bool EndsClause(char32_t c) {
  switch (c) {
    case U'\u3001':
    case U'\u3002':
    case U'\uFF0C':
    case U'\uFF1B':
    case U'\uFF1A':
    case U'\uFF01':
    case U'\uFF1F':
      return true;
    default:
      return false;
  }
}

/// Breaks the paragraph that starts at `begin` greedily: each line takes as much as fits, ending at the last place
/// where a line may end or, when `at_clauses` is set, at an earlier clause mark that leaves it nearly full. Returns
/// where the next paragraph starts.
int BreakParagraph(const ShapedText& text, int begin, std::optional<float> limit, bool at_clauses, Lines& lines) {
  const std::span<const CharInfo> chars = text.chars();
  const std::u32string_view code_points = text.text();
  const int count = static_cast<int>(chars.size());
  while (begin < count) {
    float x = 0;
    int last_break = -1;
    int clause_break = -1;
    int end = count;
    for (int i = begin; i < count; ++i) {
      const CharInfo& c = chars[i];
      if (limit && !c.space && !c.line_end && i > begin && x + c.advance > *limit + kWidthSlackEms) {
        if (clause_break >= begin) {
          end = clause_break + 1;
        } else if (last_break >= begin) {
          end = last_break + 1;
        } else {
          end = CutBefore(chars, begin, i);
          lines.cut = true;
        }
        break;
      }
      x += c.advance;
      if (c.break_after == BreakAfter::Required) {
        end = i + 1;
        break;
      }
      if (c.break_after == BreakAfter::Allowed) {
        last_break = i;
        if (at_clauses && limit && EndsClause(code_points[i]) && x >= *limit * kClauseBreakShare) clause_break = i;
      }
    }
    lines.spans.push_back(Finish(chars, begin, end));
    begin = end;
    if (chars[end - 1].break_after == BreakAfter::Required) break;
  }
  return begin;
}

/// Each paragraph breaks at its clause marks where that costs it no line, so that a box sized for the text still
/// holds it and no clause's tail is left alone on a line of its own; then no paragraph ends on one short word.
Lines BreakLines(const ShapedText& text, std::optional<float> limit) {
  const std::span<const CharInfo> chars = text.chars();
  const int count = static_cast<int>(chars.size());
  Lines lines;
  int begin = 0;
  while (begin < count) {
    Lines greedy;
    const int next = BreakParagraph(text, begin, limit, false, greedy);
    Lines at_clauses;
    if (greedy.spans.size() > 1) BreakParagraph(text, begin, limit, true, at_clauses);
    const Lines& chosen =
        !at_clauses.spans.empty() && at_clauses.spans.size() <= greedy.spans.size() ? at_clauses : greedy;
    lines.spans.insert(lines.spans.end(), chosen.spans.begin(), chosen.spans.end());
    lines.cut = lines.cut || chosen.cut;
    begin = next;
  }
  if (limit && !lines.cut) AvoidLoneLastWords(chars, *limit, lines);
  // A text that ends with a line end has an empty line after it.
  if (count > 0 && chars.back().break_after == BreakAfter::Required) lines.spans.push_back({count, count, count, 0});
  return lines;
}

struct Metrics {
  float ascent = 0;
  float descent = 0;
  float advance = 0;  ///< Baseline to baseline.

  float Height(size_t lines) const { return lines == 0 ? 0 : ascent + descent + advance * (lines - 1); }
};

Metrics MetricsAt(const ShapedText& text, float size, float line_spacing) {
  const FaceMetrics& face = text.font()->metrics();
  return {face.ascent * size, face.descent * size, face.line_height * size * line_spacing};
}

bool Usable(const ShapedText& text, float size) { return text.font() && !text.empty() && size > 0; }

std::optional<float> WrapLimit(bool wrap, float width, float size) {
  if (!wrap) return std::nullopt;
  return std::max(width, 0.0f) / size;
}

bool Fits(const ShapedText& text, const LayoutOptions& options, const TextBox& box, float size) {
  const Lines lines = BreakLines(text, WrapLimit(options.wrap, box.width, size));
  if (lines.cut) return false;
  for (const LineSpan& line : lines.spans) {
    if (line.width > box.width / size + kWidthSlackEms) return false;
  }
  return MetricsAt(text, size, options.line_spacing).Height(lines.spans.size()) <= box.height + kWidthSlackEms * size;
}

Color ColorOf(const StyleRun& run, const Color& base) {
  if (!run.color) return base;
  return {run.color->r, run.color->g, run.color->b, run.color->a * base.a};
}

GlyphQuad MakeQuad(const ShapedGlyph& glyph, const AtlasGlyph& field, float pen, float baseline, float size,
                   const Color& color) {
  const float x0 = pen + (glyph.offset_x + field.left) * size, x1 = x0 + field.width * size;
  const float y0 = baseline + (glyph.offset_y + field.bottom) * size, y1 = y0 + field.height * size;
  const float slant = glyph.fake_italic ? kFakeItalicSlant : 0;
  const float lean0 = slant * (y0 - baseline), lean1 = slant * (y1 - baseline);
  const float u0 = static_cast<float>(field.rect.x), u1 = static_cast<float>(field.rect.x + field.rect.width);
  const float v0 = static_cast<float>(field.rect.y), v1 = static_cast<float>(field.rect.y + field.rect.height);
  const float threshold = glyph.fake_bold ? SdfThreshold(kFakeBoldEms) : kSdfEdge;
  GlyphQuad quad;
  quad.page = field.page;
  quad.char_index = glyph.char_index;
  quad.corners = {TextVertex{{x0 + lean0, y0}, {u0, v0}, color, threshold},
                  TextVertex{{x0 + lean1, y1}, {u0, v1}, color, threshold},
                  TextVertex{{x1 + lean1, y1}, {u1, v1}, color, threshold},
                  TextVertex{{x1 + lean0, y0}, {u1, v0}, color, threshold}};
  return quad;
}

/// The boxes of link spans on one line: one per unbroken stretch of one link.
void AddLinkBoxes(const ShapedText& text, const LineSpan& span, const TextLine& line, float size,
                  std::span<const int> run_of, std::vector<LinkBox>& boxes) {
  const std::span<const CharInfo> chars = text.chars();
  float x = line.left;
  const float bottom = line.baseline - line.descent, height = line.ascent + line.descent;
  for (int i = span.begin; i < span.shown_end;) {
    const int link = text.runs()[run_of[i]].link;
    const float start = x;
    int j = i;
    for (; j < span.shown_end && text.runs()[run_of[j]].link == link; ++j) x += chars[j].advance * size;
    if (link >= 0) boxes.push_back({link, {start, bottom, x - start, height}});
    i = j;
  }
}

}  // namespace

std::optional<std::string_view> TextLayout::LinkAt(glm::vec2 point) const {
  for (const LinkBox& link : link_boxes) {
    if (link.box.Contains(point)) return links[link.link];
  }
  return std::nullopt;
}

glm::vec2 MeasureText(const ShapedText& text, float size, std::optional<float> wrap_width, float line_spacing) {
  if (!Usable(text, size)) return {0, 0};
  const Lines lines = BreakLines(text, wrap_width ? WrapLimit(true, *wrap_width, size) : std::nullopt);
  float widest = 0;
  for (const LineSpan& line : lines.spans) widest = std::max(widest, line.width);
  return {widest * size, MetricsAt(text, size, line_spacing).Height(lines.spans.size())};
}

float FitTextSize(const ShapedText& text, const LayoutOptions& options, const TextBox& box) {
  int low = static_cast<int>(std::ceil(options.min_size));
  int high = static_cast<int>(std::floor(options.max_size));
  low = std::max(low, 1);
  if (high < low || !Usable(text, static_cast<float>(low))) return static_cast<float>(std::max(low, 1));
  if (Fits(text, options, box, static_cast<float>(high))) return static_cast<float>(high);
  // The largest size that fits, taking that a smaller size never fits worse.
  while (low + 1 < high) {
    const int middle = low + (high - low) / 2;
    (Fits(text, options, box, static_cast<float>(middle)) ? low : high) = middle;
  }
  return static_cast<float>(low);
}

TextLayout LayOutText(const ShapedText& text, const LayoutOptions& options, const TextBox& box, GlyphAtlas* atlas) {
  TextLayout layout;
  layout.size = options.best_fit ? FitTextSize(text, options, box) : options.size;
  layout.links = text.links();
  const float size = layout.size;
  if (!Usable(text, size)) {
    layout.bounds = {box.x, box.top(), 0, 0};
    return layout;
  }

  const Lines lines = BreakLines(text, WrapLimit(options.wrap, box.width, size));
  const Metrics metrics = MetricsAt(text, size, options.line_spacing);
  const float height = metrics.Height(lines.spans.size());
  const float top = options.vertical == VerticalAlign::Top      ? box.top()
                    : options.vertical == VerticalAlign::Middle ? box.y + (box.height + height) / 2
                                                                : box.y + height;
  std::vector<int> run_of(text.text().size());
  for (const StyleRun& run : text.runs()) {
    std::fill(run_of.begin() + run.begin, run_of.begin() + run.end, static_cast<int>(&run - text.runs().data()));
  }

  float left_most = box.right(), right_most = box.x;
  layout.fits = !lines.cut && height <= box.height + kWidthSlackEms * size;
  for (size_t i = 0; i < lines.spans.size(); ++i) {
    const LineSpan& span = lines.spans[i];
    const float width = span.width * size;
    const float spare = box.width - width;
    TextLine line{.begin = span.begin,
                  .end = span.end,
                  .baseline = top - metrics.ascent - metrics.advance * static_cast<float>(i),
                  .left = box.x + (options.horizontal == HorizontalAlign::Left     ? 0
                                   : options.horizontal == HorizontalAlign::Center ? spare / 2
                                                                                   : spare),
                  .width = width,
                  .ascent = metrics.ascent,
                  .descent = metrics.descent};
    if (span.width > box.width / size + kWidthSlackEms) layout.fits = false;
    left_most = std::min(left_most, line.left);
    right_most = std::max(right_most, line.left + width);
    AddLinkBoxes(text, span, line, size, run_of, layout.link_boxes);
    layout.lines.push_back(line);
  }
  layout.bounds = {left_most, top - height, std::max(right_most - left_most, 0.0f), height};

  if (atlas) {
    size_t line = 0;
    float pen = 0;
    int line_of_pen = -1;
    for (const ShapedGlyph& glyph : text.glyphs()) {
      while (line + 1 < layout.lines.size() && glyph.char_index >= layout.lines[line].end) ++line;
      const TextLine& at = layout.lines[line];
      if (line_of_pen != static_cast<int>(line)) {
        pen = at.left;
        line_of_pen = static_cast<int>(line);
      }
      if (glyph.char_index < lines.spans[line].shown_end) {
        if (const AtlasGlyph& field = atlas->Get(*glyph.face, glyph.glyph); !field.empty()) {
          GlyphQuad quad =
              MakeQuad(glyph, field, pen, at.baseline, size, ColorOf(text.runs()[glyph.run], options.color));
          quad.line = static_cast<int>(line);
          layout.quads.push_back(quad);
        }
      }
      pen += glyph.advance * size;
    }
  }
  return layout;
}

}  // namespace engine
