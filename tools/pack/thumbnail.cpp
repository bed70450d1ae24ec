/*
 * Shrinks an image by averaging square blocks, channel by channel; columns and rows too few to
 * fill a block are dropped, so 10 pixels at factor 4 become 2.
 */
#include "tools/pack/thumbnail.h"

namespace pack {

engine::Image Shrink(const engine::Image& image, int factor) {
  engine::Image small = engine::Image::Blank(image.width / factor, image.height / factor, engine::PixelFormat::RGBA32);
  const int block = factor * factor;
  for (int y = 0; y < small.height; ++y) {
    uint8_t* target = small.Row(y);
    for (int x = 0; x < small.width; ++x, target += 4) {
      int sums[4] = {0, 0, 0, 0};
      for (int dy = 0; dy < factor; ++dy) {
        const uint8_t* source = image.Row(y * factor + dy) + 4 * x * factor;
        for (int i = 0; i < 4 * factor; ++i) sums[i % 4] += source[i];
      }
      // Half a block is added to round to nearest: a sum of 11 over 4 pixels gives 3, not 2.
      for (int c = 0; c < 4; ++c) target[c] = static_cast<uint8_t>((sums[c] + block / 2) / block);
    }
  }
  return small;
}

}  // namespace pack
