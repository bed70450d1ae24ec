#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/result.h"
#include "engine/io/image.h"

namespace pack {

/// An SVG file held in memory, rendered as often as needed with different user stylesheets.
class SvgDocument {
 public:
  static engine::Result<SvgDocument> Load(const std::string& path);

  /// The size of what is drawn, in the drawing's units: its own size, from its width and height or its view box, the
  /// part of it that `CutPiece` kept, or the page that `PlaceOnPage` laid it on.
  double width() const { return width_ * frame_.width; }
  double height() const { return height_ * frame_.height; }
  /// Keeps only one piece of a grid of `columns` x `rows` equal pieces, counted row by row from the top left: what a
  /// jigsaw piece shows. False for a piece outside the grid.
  bool CutPiece(int columns, int rows, int index);
  /// Lays the drawing, centred and with a margin of `margin` of the page's width on every side, on a page of
  /// `page_ratio` (height over width).
  void PlaceOnPage(double page_ratio, double margin);
  /// The point of the drawing's own coordinates (its view box's, when it has one) at `x`, `y` in fractions of what
  /// is drawn, from its top left: where an artist finds a part that the picture shows there.
  std::pair<double, double> DrawingPoint(double x, double y) const;
  /// True when some element has the class "sub": parts painted in a group's second colour.
  bool HasSubColourParts() const;

  /// Renders the whole drawing into `width` x `height` pixels, RGBA with straight alpha, row 0 at the bottom. `css`
  /// is applied as a user stylesheet; `crisp` turns anti-aliasing off, so that every pixel has one shape's colour.
  engine::Result<engine::Image> Render(int width, int height, const std::string& css, bool crisp) const;

 private:
  std::string path_;
  std::vector<uint8_t> bytes_;
  double width_ = 0;
  double height_ = 0;
  /// The drawing's own coordinates: its view box, or its size from the origin.
  struct Box {
    double x = 0, y = 0, width = 0, height = 0;
  } own_;
  /// What is drawn, in fractions of the drawing, from its top left: a part of it, or a page larger than it.
  struct Frame {
    double x = 0, y = 0, width = 1, height = 1;
  } frame_;
};

}  // namespace pack
