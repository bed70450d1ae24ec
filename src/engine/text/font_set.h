#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/font_face.h"

namespace engine {

enum class FontStyle : uint8_t { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

constexpr bool IsBold(FontStyle style) { return (static_cast<uint8_t>(style) & 1) != 0; }
constexpr bool IsItalic(FontStyle style) { return (static_cast<uint8_t>(style) & 2) != 0; }
constexpr FontStyle MakeFontStyle(bool bold, bool italic) {
  return static_cast<FontStyle>((bold ? 1 : 0) | (italic ? 2 : 0));
}

/// The faces of one font set. Only `regular` is required; a missing style is drawn from `regular`, slanted or
/// thickened by the shader.
struct FontFaces {
  std::shared_ptr<FontFace> regular;
  std::shared_ptr<FontFace> bold;
  std::shared_ptr<FontFace> italic;
  std::shared_ptr<FontFace> bold_italic;
  /// Tried in order for a code point that the styled face lacks.
  std::vector<std::shared_ptr<FontFace>> fallbacks;
};

/// Which face draws a code point, and what the drawing must fake because that face lacks the style.
struct GlyphChoice {
  const FontFace* face = nullptr;  ///< None when no face of the set has the code point.
  uint32_t glyph = 0;
  bool fake_bold = false;
  bool fake_italic = false;
  /// Bold was asked for and cannot be had: only a fallback face without a bold of its own has the code point.
  bool bold_lost = false;

  explicit operator bool() const { return face != nullptr; }
};

/// A family of faces that a label names, with fallback per code point: "∞" from the main face, "中" from the
/// fallback. Immutable once made, so labels share it.
class FontSet {
 public:
  FontSet(std::string name, FontFaces faces);

  const std::string& name() const { return name_; }
  /// The face for a style, or the regular one when the set has no such face.
  const FontFace& face(FontStyle style) const;
  const FontFace& regular() const { return *faces_.regular; }
  /// Line measures of the regular face, which every line uses, whichever faces draw it.
  const FaceMetrics& metrics() const { return faces_.regular->metrics(); }

  /// The styled face if it has the code point, else the first fallback that has it.
  GlyphChoice Find(char32_t c, FontStyle style) const;
  bool HasGlyph(char32_t c) const { return static_cast<bool>(Find(c, FontStyle::Normal)); }
  /// The styled face's box for a character that no face has.
  GlyphChoice MissingGlyph(FontStyle style) const;
  /// Advance of one code point at a size in pixels, as a label of that size and style lays it out; none for "no
  /// such glyph".
  std::optional<float> Advance(char32_t c, float size, FontStyle style) const;

 private:
  GlyphChoice Choose(const FontFace& face, uint32_t glyph, FontStyle style) const;

  std::string name_;
  FontFaces faces_;
};

}  // namespace engine
