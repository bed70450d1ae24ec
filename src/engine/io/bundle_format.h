#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace engine::detail {

/// The layout of a bundle file; docs/bundles.md describes it byte by byte.
inline constexpr std::string_view kBundleMagic = "VEYRBNDL";
inline constexpr uint32_t kBundleVersion = 1;
inline constexpr uint32_t kMostBundleEntries = 65536;
inline constexpr size_t kMostBundleNameBytes = 1024;

struct BundleEntry {
  std::string name;
  uint64_t offset = 0;  // From the start of the data area.
  uint64_t size = 0;
  uint32_t crc = 0;
};

struct BundleIndex {
  std::string name;
  std::vector<BundleEntry> entries;
  size_t data_start = 0;  // Where the data area begins in the file.
};

/// Reads and checks the index and every entry's checksum. `what` names the bundle in errors:
/// "bundle 'p1.bundle': bad magic".
Result<BundleIndex> ParseBundle(std::span<const uint8_t> bytes, const std::string& what);

/// A name that is safe inside a bundle: a relative path without "..", "." or empty segments, backslash or NUL.
bool IsBundleEntryName(std::string_view name);

uint32_t BundleCrc(std::span<const uint8_t> bytes);

}  // namespace engine::detail
