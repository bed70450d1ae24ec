#pragma once

#include <cstdint>
#include <string_view>

#include "framework/settings_defaults.h"

namespace Game {

/// The record key as the setting "records.key" holds it, or the built-in value while the settings are not declared.
/// It reads as the key text wherever a key is passed.
struct RecordKeySetting {
  operator std::string_view() const;
};

/// The build's cipher constants, taken from the settings.
struct SConfig {
  /// The record key that every caller of `SExtensions::Encrypt` and `SExtensions::Decrypt` passes.
  static constexpr RecordKeySetting STRINGENCRYPTIONKEY{};
  /// The mask of `SInt`.
  static constexpr int32_t INTCONFUSEVALUE = SettingsDefaults::kIntConfuseValue;
};

}  // namespace Game
