#pragma once

#include <string>

#include "engine/core/result.h"

namespace pack {

/// The cell animation of an animated picture, as two plain bundles of frames: the line drawing and the finished
/// picture. Frame 0 is the drawing as it stands (with its "fa-0" parts); frame k shows the parts of class "fa-k" in
/// their place.
struct FrameOptions {
  std::string svg;
  std::string line_out;
  std::string colour_out;
  int frames = 4;
  int fps = 8;
  /// Played forth and back rather than round.
  bool ping_pong = false;
  /// The side of each frame in pixels, a quarter of the picture's.
  int size = 512;
};

/// Writes both bundles. Each holds its frames as "frames/<k>.png" and a record named after the bundle:
///
///   {"fps": 8, "animType": 0, "textures": ["frames/0", "frames/1", "frames/2", "frames/3"]}
///
/// with `animType` 0 for a loop and 1 for forth and back.
engine::Status PackFrames(const FrameOptions& options);

}  // namespace pack
