/*
 * Copies bytes into a string without validating them; one leading mark goes, a second would stay.
 */
#include "framework/text/encoding_util.h"

namespace CFrameWork {

std::string EncodingUtil::Utf8Encoding::GetString(std::span<const uint8_t> bytes) const {
  if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) bytes = bytes.subspan(3);
  return {bytes.begin(), bytes.end()};
}

}  // namespace CFrameWork
