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

GlyphChoice FontSet::Find(char32_t c, FontStyle style) const {
  auto choose = [&](const FontFace& face) -> GlyphChoice {
    const uint32_t glyph = face.GlyphIndex(c);
    if (glyph == 0) return {};
    return {.face = &face,
            .glyph = glyph,
            .fake_bold = IsBold(style) && !face.bold(),
            .fake_italic = IsItalic(style) && !face.italic()};
  };
  if (GlyphChoice styled = choose(face(style))) return styled;
  if (GlyphChoice plain = choose(*faces_.regular)) return plain;
  for (const auto& fallback : faces_.fallbacks) {
    if (GlyphChoice found = choose(*fallback)) return found;
  }
  return {};
}

std::optional<float> FontSet::Advance(char32_t c, float size, FontStyle style) const {
  const GlyphChoice choice = Find(c, style);
  if (!choice) return std::nullopt;
  return choice.face->GlyphAdvance(choice.glyph) * size;
}

}  // namespace engine
