#pragma once

#include <cstdint>
#include <vector>

namespace pack {

/// Squared Euclidean distance from every pixel to the nearest seed pixel, exact, in linear time. Pixels are
/// `width` x `height` in row order; a non-zero `seeds` byte marks a seed. With `border_is_seed` the ring just outside
/// the picture counts as seeds too. Pixels as far as `limit` or farther from every seed, and all pixels when there is
/// no seed, get `kFarAway`; a small limit makes the transform much quicker.
std::vector<int32_t> SquaredDistances(const std::vector<uint8_t>& seeds, int width, int height, bool border_is_seed,
                                      int limit = 1 << 20);

inline constexpr int32_t kFarAway = 1 << 29;

}  // namespace pack
