#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace engine {

inline constexpr size_t kMostFileBytes = 512u << 20;

/// Reads a whole file. Files over `most_bytes` are refused, so a damaged or hostile file cannot take all memory.
Result<std::vector<uint8_t>> ReadFile(const std::filesystem::path& path, size_t most_bytes = kMostFileBytes);
Result<std::string> ReadTextFile(const std::filesystem::path& path, size_t most_bytes = kMostFileBytes);

/// Replaces the file as one step: the bytes go to a temporary file beside it, reach the disk, and take its name. A
/// process killed at any moment leaves the old file or the new one, never a mix. On failure the old file stays.
/// When the disk or the quota is full the error's message contains "disk full", which callers look for.
Status WriteFileAtomic(const std::filesystem::path& path, std::span<const uint8_t> bytes);
Status WriteFileAtomic(const std::filesystem::path& path, std::string_view text);

/// The text for a failed system call on `what`, with "disk full" for ENOSPC and EDQUOT.
std::string FileErrorText(const std::string& what, int error_number);

/// `base / name`, or an error when `name` could leave `base`: absolute, with a ".." part, empty, or holding a NUL.
/// Every path built from a name that came from outside (a server, a manifest, a download) goes through here.
Result<std::filesystem::path> SafeJoin(const std::filesystem::path& base, std::string_view name);

}  // namespace engine
