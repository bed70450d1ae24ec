// Archives: gzip streams, single-entry zip files and story image archives (".s2").
#include "data/story/story_asset_archive.h"
#include "engine/io/gzip.h"
#include "framework/compression/zip_helper.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzInput input(data, size);
  // Pick takes the leading byte modulo 4: a byte of 6 gives 2 and the zip reader, while an empty
  // input gives 0 and hands Gunzip an empty span.
  switch (input.Pick(4)) {
    case 0:
      (void)engine::Gunzip(input.Rest());
      break;
    case 1:
      Game::ZipHelper::GZipDecompress(input.Rest());
      break;
    case 2:
      Game::ZipHelper::ZipDecompress(input.Rest());
      break;
    default:
      Tessary::StoryAssetParser::ToStoryAsset(input.Rest());
      break;
  }
  return 0;
}
