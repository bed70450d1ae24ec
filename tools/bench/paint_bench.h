#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Tessary {
struct ImageData;
}

namespace bench {

/// "tap_p99_ms", "paint_frame_p99_ms" and "paint_memory_mb" of painting the picture; none without a GPU context.
std::vector<std::pair<std::string, std::string>> MeasurePainting(const Tessary::ImageData& picture);

}  // namespace bench
