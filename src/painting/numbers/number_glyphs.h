#pragma once

#include <string>
#include <vector>

#include "engine/text/text_layout.h"

namespace Tessary {

/// The glyph quads of number texts, laid out once per text, centred on the origin, at the layout size.
class NumberGlyphs {
 public:
  static constexpr float kLayoutSize = 64;

  /// The quads of `text` in the shared glyph atlas; empty when no font draws it.
  static const std::vector<engine::GlyphQuad>& Of(const std::string& text);
  /// Forgets the layouts, for when the atlas was rebuilt.
  static void Clear();
};

}  // namespace Tessary
