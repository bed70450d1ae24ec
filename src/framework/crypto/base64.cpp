/*
 * Turns bytes into padded Base64 text and back with OpenSSL's block functions. Both directions
 * work in chunks that end on a group boundary, so that the pieces join without padding in the
 * middle. Decoding first drops blanks, then checks length and alphabet, and last removes the bytes
 * that the padding stood for.
 */
#include "framework/crypto/base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace Game {
namespace {

bool InAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string Base64Encode(std::span<const uint8_t> bytes) {
  // Each started group of three bytes gives four characters: 4 bytes give 4 * ((4 + 2) / 3) = 8.
  std::string text(4 * ((bytes.size() + 2) / 3), '\0');
  // OpenSSL takes an int length, so long inputs go in whole groups of three bytes.
  constexpr size_t kChunk = 3u << 20;
  size_t written = 0;
  for (size_t at = 0; at < bytes.size(); at += kChunk) {
    const size_t length = std::min(kChunk, bytes.size() - at);
    written += EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data() + written), bytes.data() + at,
                               static_cast<int>(length));
  }
  text.resize(written);
  return text;
}

std::string Base64Encode(std::string_view bytes) {
  return Base64Encode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

engine::Result<std::vector<uint8_t>> Base64Decode(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  for (char c : text) {
    if (!IsBlank(c)) clean += c;
  }
  if (clean.size() % 4 != 0) return engine::Error{"Base64 text is not a whole number of groups"};
  // Only trailing signs count as padding. One anywhere else fails the alphabet check below, and so
  // does the text "====".
  const size_t padding = clean.ends_with("==") ? 2 : clean.ends_with('=') ? 1 : 0;
  for (size_t i = 0; i < clean.size() - padding; ++i) {
    if (!InAlphabet(clean[i])) return engine::Error{"Base64 text holds a foreign character"};
  }
  std::vector<uint8_t> bytes(clean.size() / 4 * 3);
  // A multiple of four, so that no group is split between two calls.
  constexpr size_t kChunk = 4u << 20;
  size_t written = 0;
  for (size_t at = 0; at < clean.size(); at += kChunk) {
    const size_t length = std::min(kChunk, clean.size() - at);
    const int count = EVP_DecodeBlock(bytes.data() + written, reinterpret_cast<const unsigned char*>(clean.data() + at),
                                      static_cast<int>(length));
    if (count < 0) return engine::Error{"damaged Base64 text"};
    written += static_cast<size_t>(count);
  }
  // OpenSSL decodes padding as zero bytes and counts them: "QQ==" gives 3 bytes, of which 3 - 2 =
  // 1 is kept.
  bytes.resize(written - padding);
  return bytes;
}

}  // namespace Game
