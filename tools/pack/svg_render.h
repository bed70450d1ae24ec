#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/io/image.h"

namespace pack {

/// An SVG file held in memory, rendered as often as needed with different user stylesheets.
class SvgDocument {
 public:
  static engine::Result<SvgDocument> Load(const std::string& path);

  /// The size of what is drawn: the drawing's own size, from its width and height or its view box, or the part of it
  /// that `CutPiece` kept.
  double width() const { return width_ * cut_.width; }
  double height() const { return height_ * cut_.height; }
  /// Keeps only one piece of a grid of `columns` x `rows` equal pieces, counted row by row from the top left: what a
  /// jigsaw piece shows. False for a piece outside the grid.
  bool CutPiece(int columns, int rows, int index);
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
  /// The part drawn, in fractions of the drawing, from its top left.
  struct Cut {
    double x = 0, y = 0, width = 1, height = 1;
  } cut_;
};

}  // namespace pack
