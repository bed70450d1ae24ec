#pragma once

#include "engine/text/font_face.h"

namespace engine {

/// Turns a glyph's anti-aliased coverage into its signed-distance field, `spread` texels larger on every side. Each
/// texel holds 0.5 + d / (2 * spread) as a byte, d being the distance in texels from its centre to the outline,
/// positive inside, clamped to [0, 1]. Partly covered texels place the outline to a fraction of a texel, so curves
/// stay round when the field is drawn many times larger than it was made.
GlyphBitmap MakeDistanceField(const GlyphBitmap& coverage, int spread);

}  // namespace engine
