#pragma once

#include "engine/io/image.h"

namespace pack {

/// Averages `factor` x `factor` blocks of an opaque RGBA image into one pixel.
engine::Image Shrink(const engine::Image& image, int factor);

}  // namespace pack
