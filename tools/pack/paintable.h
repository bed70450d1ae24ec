#pragma once

#include <string>
#include <vector>

#include "tools/pack/colour_groups.h"
#include "tools/pack/regions.h"

namespace pack {

/// What a picture needs to be painted on a phone: parts wide enough to tap and to hold their number, and colours
/// that a player tells apart in the palette.
struct PaintableRules {
  /// Pixels of the picture to one unit of a drawing 1024 units across.
  double pixels_per_unit = 2;
  /// The least width of a part, lines included, in drawing units, and how much less a part drawn that wide may measure
  /// on the picture's pixels.
  double least_width = 14;
  double width_slack = 1;
  /// The least CIE Lab (2000) difference between two colours of the palette.
  double least_difference = 6;
  /// A colour that covers less than this share of the picture is tiny: two tiny colours may be near twins.
  double tiny_share = 0.002;
};

/// One thing that makes a picture hard to paint, and where it is, in fractions of the picture from its top left.
struct PaintFault {
  std::string what;
  struct Place {
    double x = 0, y = 0;
  };
  std::vector<Place> places;
};

/// The parts too narrow to paint and the pairs of colours too close to tell apart, narrowest and closest first.
/// `line_width` is the width of the lines in pixels: a part's width is measured across its lines' middles.
std::vector<PaintFault> FindPaintFaults(const std::vector<Region>& regions, const std::vector<ColourGroup>& groups,
                                        int width, int height, double line_width, const PaintableRules& rules = {});

}  // namespace pack
