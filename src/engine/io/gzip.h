#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/result.h"

namespace engine {

inline constexpr size_t kMostGunzipBytes = 256u << 20;

/// A gzip stream of `bytes`. The output is the same for the same input, so built files are reproducible.
std::vector<uint8_t> Gzip(std::span<const uint8_t> bytes);

/// Inflates a gzip stream. Damaged or truncated input is an error; so is output past `most_bytes`, which keeps a
/// hostile stream from taking all memory.
Result<std::vector<uint8_t>> Gunzip(std::span<const uint8_t> bytes, size_t most_bytes = kMostGunzipBytes);

}  // namespace engine
