#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace engine {

/// Writes a bundle (docs/bundles.md) for the content tools. Entries keep the order they were added in, and the
/// same entries give the same bytes, so built files are reproducible.
///
///   engine::BundleWriter writer("p1042");
///   writer.Add("p1042.xml", layout_text);
///   writer.Add("frame_01.png", png_bytes);
///   engine::Status written = writer.WriteTo(out / "p1042.bundle");
class BundleWriter {
 public:
  /// `name` is the bundle's internal name.
  explicit BundleWriter(std::string name) : name_(std::move(name)) {}

  /// An entry's name keeps its extension, which picks the loader: "p1.xml" is a layout, "a.png" an image, any
  /// name reads as bytes. A name that is empty, repeated, or not a plain relative path is an error.
  Status Add(std::string name, std::vector<uint8_t> bytes);
  Status Add(std::string name, std::string_view text);

  /// The bundle's bytes; an empty or over-long internal name is an error.
  Result<std::vector<uint8_t>> Finish() const;
  /// Writes through a temporary file beside `file`, so a failed write leaves no half bundle.
  Status WriteTo(const std::filesystem::path& file) const;

 private:
  struct Entry {
    std::string name;
    std::vector<uint8_t> bytes;
  };
  std::string name_;
  std::vector<Entry> entries_;
};

}  // namespace engine
