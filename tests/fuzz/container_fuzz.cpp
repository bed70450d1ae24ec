// Picture containers (".npic") and their region-area block, as they come from the CDN or the disk.
#include "fuzz/fuzz_input.h"
#include "picture/container/image_data_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzInput input(data, size);
  if (input.Pick(2) == 0) {
    if (std::optional<Tessary::ImageData> image = Tessary::ImageDataParser::ToImageData(input.Rest())) {
      // What was read writes back and reads again.
      const std::vector<uint8_t> bytes = Tessary::ImageDataParser::ToImageDataBytes(*image);
      if (!Tessary::ImageDataParser::ToImageData(bytes)) __builtin_trap();
    }
  } else {
    Tessary::ImageDataParser::RoomAreaDataFromBytes(input.Rest());
  }
  return 0;
}
