// Package manifests as the CDN serves them.
#include "engine/io/package_manifest.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (engine::Result<engine::PackageManifest> manifest = engine::ParsePackageManifest(text, "fuzz")) {
    // A manifest that was taken writes back to one that is taken again.
    if (!engine::ParsePackageManifest(engine::PackageManifestText(*manifest), "fuzz")) __builtin_trap();
  }
  return 0;
}
