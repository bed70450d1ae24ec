#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Game {

/// The cipher of stored records: AES-128-CBC with PKCS#7 padding, whose key and initialisation vector are both the
/// first 16 UTF-8 bytes of the key text (zero-padded when shorter), written as Base64. Records of earlier
/// installations use this construction, so it must not change; it has no integrity tag.
class StringEncrypt {
 public:
  static constexpr int MaxKeyLength = 16;
  static constexpr int BitUnit = 8;

  /// The Base64 text of the encrypted text; the empty text when the text or the key is empty.
  static std::string Encrypt(std::string_view text, std::string_view key);
  /// The plain text; the empty text when the text or the key is empty; none, after one information line, when the
  /// text is not Base64 or does not decrypt with this key.
  static std::optional<std::string> Decrypt(std::string_view text, std::string_view key);
};

/// The record cipher as the record owners call it.
struct SExtensions {
  static std::string Encrypt(std::string_view text, std::string_view key) { return StringEncrypt::Encrypt(text, key); }
  static std::optional<std::string> Decrypt(std::string_view text, std::string_view key) {
    return StringEncrypt::Decrypt(text, key);
  }
};

}  // namespace Game
