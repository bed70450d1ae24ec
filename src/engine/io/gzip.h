#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/result.h"

namespace engine {

inline constexpr size_t kMostGunzipBytes = 256u << 20;
/// Quick, and small enough for text.
inline constexpr int kDefaultGzipLevel = 3;

/// A gzip stream of `bytes` at a deflate level from 0 (stored) to 9 (smallest); others are taken as the nearest.
/// The output is the same for the same input and level, so built files are reproducible.
std::vector<uint8_t> Gzip(std::span<const uint8_t> bytes, int level = kDefaultGzipLevel);

/// Inflates a gzip stream. Damaged or truncated input is an error; so is output past `most_bytes`, which keeps a
/// hostile stream from taking all memory.
Result<std::vector<uint8_t>> Gunzip(std::span<const uint8_t> bytes, size_t most_bytes = kMostGunzipBytes);

}  // namespace engine
