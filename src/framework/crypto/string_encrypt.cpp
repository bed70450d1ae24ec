/*
 * Encrypts record text to Base64 and back, with the same bytes serving as key and initialisation
 * vector. Decrypting undoes the Base64 first and the cipher second, and a failure in either step
 * is logged and returned as no value.
 */
#include "framework/crypto/string_encrypt.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/crypto/aes_cbc.h"
#include "framework/crypto/base64.h"

namespace Game {
namespace {

static_assert(StringEncrypt::MaxKeyLength * StringEncrypt::BitUnit == 128);

AesKey KeyBytes(std::string_view key) {
  // Starts as zeros, so a 5-byte key is followed by 11 zero bytes; of a 20-byte key only the first
  // 16 count.
  AesKey bytes{};
  std::copy_n(key.begin(), std::min(key.size(), bytes.size()), bytes.begin());
  return bytes;
}

std::span<const uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::string StringEncrypt::Encrypt(std::string_view text, std::string_view key) {
  if (text.empty() || key.empty()) return {};
  const AesKey bytes = KeyBytes(key);
  return Base64Encode(AesCbcEncrypt(bytes, bytes, Bytes(text)));
}

std::optional<std::string> StringEncrypt::Decrypt(std::string_view text, std::string_view key) {
  // An empty string, not none, so that callers can tell an empty record from a failed one.
  if (text.empty() || key.empty()) return std::string();
  auto cipher = Base64Decode(text);
  if (!cipher) {
    engine::LogInfo("StringEncrypt.Decrypt: {}", cipher.message());
    return std::nullopt;
  }
  const AesKey bytes = KeyBytes(key);
  auto plain = AesCbcDecrypt(bytes, bytes, *cipher);
  if (!plain) {
    engine::LogInfo("StringEncrypt.Decrypt: {}", plain.message());
    return std::nullopt;
  }
  return std::string(plain->begin(), plain->end());
}

}  // namespace Game
