#pragma once

#include <cstdint>
#include <string_view>

#include "framework/settings_defaults.h"

namespace Game {

/// The build's cipher constants, taken from the settings.
struct SConfig {
  /// The record key that every caller of `SExtensions::Encrypt` and `SExtensions::Decrypt` passes.
  static constexpr std::string_view STRINGENCRYPTIONKEY = SettingsDefaults::kRecordKey;
  /// The mask of `SInt`.
  static constexpr int32_t INTCONFUSEVALUE = SettingsDefaults::kIntConfuseValue;
};

}  // namespace Game
