#pragma once

#include <optional>

namespace bench {

/// The argument that makes veyrin-bench the child that flings the gallery; the folder follows it.
inline constexpr const char* kGalleryChild = "--gallery-child";

/// `gallery_frame_p99_ms`: the 99th percentile of a frame's main-thread time, update and drawing, while the gallery
/// is flung up and down in the real game on a fresh data folder, in a process of its own. The frames are drawn by
/// hand and the GPU's work is waited for outside the timed part, so the software rasteriser's own time stays out.
std::optional<double> GalleryFrameP99Ms();

/// What the child runs: starts the game, waits for the home screen, flings and prints "p99 <ms>".
int RunGalleryChild(const char* dataDir);

}  // namespace bench
