#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/result.h"

namespace pack {

/// What to make of one SVG drawing.
struct PictureOptions {
  std::string svg;
  std::string out;
  /// Optional outputs: the line drawing and the finished picture, small, as PNG.
  std::string thumbnail;
  std::string colored_thumbnail;
  /// Ship the full-colour render and let it supply the picture's colours.
  bool colour_image = false;
  /// Lines take a dark shade of the colour beside them instead of the ink.
  bool own_line_colours = false;
  /// Lines drawn in this colour (0xRRGGBB) by the game.
  std::optional<uint32_t> custom_line_colour;
  /// Leave the colour groups to the game, which builds them by colour.
  bool no_group_table = false;
  /// Width of the lines along colour boundaries, in pixels of the picture.
  double line_width = 5.0;
  /// A jigsaw piece: only piece `index` of a grid of `columns` x `rows`, counted row by row from the top left, is
  /// packed. The pieces must come out square.
  struct JigsawPiece {
    int columns = 1, rows = 1, index = 0;
  };
  std::optional<JigsawPiece> jigsaw_piece;
  /// Colours closer than this on every channel form one group.
  int colour_tolerance = 6;
  /// Refuse a picture with a part too narrow to paint or two colours too alike to tell apart.
  bool paint_checks = true;
};

/// What the packing found and how long each step took, in milliseconds.
struct PictureReport {
  int width = 0;
  int height = 0;
  int regions = 0;
  int groups = 0;
  int sub_regions = 0;
  int merged_slivers = 0;
  int absorbed_slivers = 0;
  double render_ms = 0;
  double lines_ms = 0;
  double regions_ms = 0;
  double encode_ms = 0;
};

/// Turns a flat-colour SVG into a picture container. On failure nothing is written and the error names the file.
engine::Result<PictureReport> PackPicture(const PictureOptions& options);

}  // namespace pack
