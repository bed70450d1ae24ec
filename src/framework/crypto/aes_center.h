#pragma once

#include <string>
#include <string_view>

#include "engine/core/result.h"
#include "framework/settings_defaults.h"

namespace Game {

/// The cipher of server payloads: Base64 of a random 16-byte initialisation vector followed by the AES-128-CBC
/// cipher text (PKCS#7) of the UTF-8 text, under the 16-byte payload key that the servers share.
class AESCenter {
 public:
  /// A key that is not 16 bytes is an error.
  static engine::Result<std::string> Encrypt(std::string_view text,
                                             std::string_view key = SettingsDefaults::kServerPayloadKey);
  /// Invalid Base64, a payload shorter than one block, a cipher text of broken blocks, wrong padding and a key that
  /// is not 16 bytes are each an error. A leading byte-order mark is removed from the text.
  static engine::Result<std::string> Decrypt(std::string_view payload,
                                             std::string_view key = SettingsDefaults::kServerPayloadKey);
  /// The payload key that the app and the local server share: the setting "api.payload_key", or the built-in value
  /// while the settings are not declared.
  static std::string PayloadKey();
};

/// The payload cipher as the remote-configuration loader calls it.
struct StringExtension {
  static engine::Result<std::string> DecryptServer(std::string_view payload) {
    return AESCenter::Decrypt(payload, AESCenter::PayloadKey());
  }
  static engine::Result<std::string> EncryptServer(std::string_view text) {
    return AESCenter::Encrypt(text, AESCenter::PayloadKey());
  }
};

}  // namespace Game
