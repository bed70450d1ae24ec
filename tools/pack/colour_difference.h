#pragma once

#include <cstdint>

namespace pack {

/// A colour in CIE Lab, under the D65 white.
struct Lab {
  double l = 0, a = 0, b = 0;
};

Lab LabOf(uint32_t colour);

/// The CIE Lab difference of 2000 between two Lab colours.
double LabDifference(const Lab& first, const Lab& second);

/// How different two sRGB colours (0xRRGGBB) look: the CIE Lab difference of 2000. Below about 2 nobody sees it;
/// below about 6 two swatches side by side on a phone are easily taken for one another.
double ColourDifference(uint32_t a, uint32_t b);

}  // namespace pack
