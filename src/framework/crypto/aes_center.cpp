/*
 * Seals text into a Base64 payload and opens it again. The bytes under the Base64 are the 16-byte
 * IV followed by the AES-CBC cipher text, so Decrypt needs nothing but the payload and the key.
 * Callers pass the key in; PayloadKey tells which one is configured.
 */
#include "framework/crypto/aes_center.h"

#include <algorithm>

#include "engine/core/settings.h"
#include "framework/crypto/aes_cbc.h"
#include "framework/crypto/base64.h"

namespace Game {
namespace {

constexpr std::string_view kPayloadKeySetting = "api.payload_key";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

engine::Result<AesKey> KeyBytes(std::string_view key) {
  AesKey bytes{};
  // The key's characters serve directly as key bytes, with no hashing or padding, so the length
  // has to match exactly.
  if (key.size() != bytes.size()) return engine::Error{"the payload key is not 16 bytes"};
  std::copy(key.begin(), key.end(), bytes.begin());
  return bytes;
}

}  // namespace

engine::Result<std::string> AESCenter::Encrypt(std::string_view text, std::string_view key) {
  auto bytes = KeyBytes(key);
  if (!bytes) return bytes.error();
  // A fresh IV for each call makes equal texts give different payloads.
  const AesBlock iv = RandomBlock();
  std::vector<uint8_t> joined(iv.begin(), iv.end());
  const auto cipher = AesCbcEncrypt(*bytes, iv, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  joined.insert(joined.end(), cipher.begin(), cipher.end());
  return Base64Encode(joined);
}

engine::Result<std::string> AESCenter::Decrypt(std::string_view payload, std::string_view key) {
  auto bytes = KeyBytes(key);
  if (!bytes) return bytes.error();
  auto joined = Base64Decode(payload);
  if (!joined) return joined.error();
  AesBlock iv{};
  // Guards the copy below. A payload of exactly 16 bytes passes, and AesCbcDecrypt then refuses
  // the empty remainder.
  if (joined->size() < iv.size()) return engine::Error{"payload shorter than one block"};
  std::copy_n(joined->begin(), iv.size(), iv.begin());
  auto plain = AesCbcDecrypt(*bytes, iv, std::span(*joined).subspan(iv.size()));
  if (!plain) return plain.error();
  std::string text(plain->begin(), plain->end());
  // Drops a leading UTF-8 byte order mark, so the caller's text starts with its first real
  // character.
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return text;
}

std::string AESCenter::PayloadKey() {
  // A configured key takes precedence over the built-in default. Its length is checked only when
  // it is used.
  if (engine::Settings::Has(kPayloadKeySetting)) return engine::Settings::Text(kPayloadKeySetting);
  return std::string(SettingsDefaults::kServerPayloadKey);
}

}  // namespace Game
