#pragma once

#include <string>

#include "engine/core/result.h"

namespace pack {

/// What goes into a bundle of the content server: every file of a folder, by its path in the folder, with drawings
/// (".svg") rendered into PNG at their own size.
struct BundleOptions {
  std::string folder;
  std::string out;
  /// The bundle's internal name; the output's file name when empty.
  std::string name;
  /// Wraps the bundle as downloaded bundles are: scrambled, with a key of its own.
  bool scramble = false;
};

/// Writes the bundle; the same folder gives the same bytes.
engine::Status PackBundle(const BundleOptions& options);

}  // namespace pack
