/*
 * Converts text to Base64 and back, passing a decoder failure on as the result's error.
 */
#include "data/files/serialize_util.h"

#include "framework/crypto/base64.h"

namespace Tessary::FD {

std::string SerializeUtil::EncodeToBase64String(std::string_view text) {
  if (text.empty()) return {};
  return Game::Base64Encode(text);
}

engine::Result<std::string> SerializeUtil::DecodeFromBase64String(std::string_view text) {
  // Empty text decodes to an empty string and counts as success.
  if (text.empty()) return std::string();
  auto bytes = Game::Base64Decode(text);
  if (!bytes) return bytes.error();
  return std::string(bytes->begin(), bytes->end());
}

}  // namespace Tessary::FD
