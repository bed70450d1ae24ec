#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/io/load_request.h"

namespace engine::detail {

/// Reads a whole file. With `state`, reports progress up to `progress_share` and stops early when it is aborted.
Result<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path, LoadState* state = nullptr,
                                           float progress_share = 1.f);

inline constexpr size_t kReadChunkBytes = 256 * 1024;

}  // namespace engine::detail
