// Asset bundles: the download wrapper around them and the bundle's own index and checksums.
#include "engine/io/bundle_format.h"
#include "fuzz/fuzz_input.h"
#include "picture/bundle/assetbundle_data_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzInput input(data, size);
  if (input.Pick(2) == 0) {
    (void)engine::detail::ParseBundle(input.Rest(), "fuzz");
  } else if (std::optional<std::vector<uint8_t>> payload =
                 Tessary::AssetbundleDataParser::DecodeBundleBytes(input.Rest())) {
    (void)engine::detail::ParseBundle(*payload, "fuzz");
  }
  return 0;
}
