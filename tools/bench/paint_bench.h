#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tessary {
struct ImageData;
}

namespace bench {

/// "tap_p99_ms", "paint_frame_p99_ms", "pick_frame_ms" and "paint_memory_mb" of painting the picture; none without a
/// GPU context. Leaves the picture at the end.
std::vector<std::pair<std::string, std::string>> MeasurePainting(const Tessary::ImageData& picture);

/// `memory_30_vs_5`: the resident memory after thirty pictures were opened, painted in part and left in one run,
/// over that after the fifth; the pictures are taken from `pictures` in turn. Near 1 when leaving a picture gives
/// back what it took; the limit is 1.1. None without a GPU context or when a picture does not read.
std::optional<double> MemoryThirtyVsFive(const std::vector<std::filesystem::path>& pictures);

/// Closes the window and the scene that the figures above share; they open it again when called after.
void ClosePaintScene();

}  // namespace bench
