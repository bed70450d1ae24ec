#include "engine/text/font_set.h"

namespace engine {

FontSet::FontSet(std::string name, FontFaces faces) : name_(std::move(name)), faces_(std::move(faces)) {}

const FontFace& FontSet::face(FontStyle style) const {
  const FontFace* chosen = nullptr;
  switch (style) {
    case FontStyle::Normal:
      break;
    case FontStyle::Bold:
      chosen = faces_.bold.get();
      break;
    case FontStyle::Italic:
      chosen = faces_.italic.get();
      break;
    case FontStyle::BoldItalic:
      chosen = faces_.bold_italic ? faces_.bold_italic.get() : faces_.bold ? faces_.bold.get() : faces_.italic.get();
      break;
  }
  return chosen ? *chosen : *faces_.regular;
}

GlyphChoice FontSet::Choose(const FontFace& face, uint32_t glyph, FontStyle style) const {
  // A face given for a style has it, whatever its own flags say.
  auto is = [&](const std::shared_ptr<FontFace>& a, const std::shared_ptr<FontFace>& b) {
    return a.get() == &face || b.get() == &face;
  };
  const bool bold = face.bold() || is(faces_.bold, faces_.bold_italic);
  const bool italic = face.italic() || is(faces_.italic, faces_.bold_italic);
  return {
      .face = &face, .glyph = glyph, .fake_bold = IsBold(style) && !bold, .fake_italic = IsItalic(style) && !italic};
}

GlyphChoice FontSet::Find(char32_t c, FontStyle style) const {
  auto in = [&](const FontFace& face) -> GlyphChoice {
    const uint32_t glyph = face.GlyphIndex(c);
    return glyph == 0 ? GlyphChoice{} : Choose(face, glyph, style);
  };
  if (GlyphChoice styled = in(face(style))) return styled;
  if (GlyphChoice plain = in(*faces_.regular)) return plain;
  for (const auto& fallback : faces_.fallbacks) {
    // A fallback face is never thickened for bold: the scripts it covers, Chinese above all, have strokes so close
    // that a thickened glyph clogs. Such text takes its weight from a real bold face, or stays regular.
    if (GlyphChoice found = in(*fallback)) {
      found.bold_lost = found.fake_bold;
      found.fake_bold = false;
      return found;
    }
  }
  return {};
}

GlyphChoice FontSet::MissingGlyph(FontStyle style) const { return Choose(face(style), 0, style); }

std::optional<float> FontSet::Advance(char32_t c, float size, FontStyle style) const {
  const GlyphChoice choice = Find(c, style);
  if (!choice) return std::nullopt;
  return choice.face->GlyphAdvance(choice.glyph) * size;
}

}  // namespace engine
