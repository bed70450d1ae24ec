#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Tessary {
struct ImageData;
}

namespace bench {

/// The same picture at twice the size each way, as container bytes: every line pixel becomes two by two, every
/// region's seed, radius and pixel runs scale with it, so the model has the same regions over four times the pixels.
/// None when the line image does not decode or encode.
std::optional<std::vector<uint8_t>> DoubledPicture(const Tessary::ImageData& picture);

}  // namespace bench
