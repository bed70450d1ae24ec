#pragma once

#include <cstdint>
#include <string_view>

/// The built-in values of the settings that hold keys ("records.key", "api.payload_key"), used while the settings are
/// not declared, as in tests. Nothing outside the cipher classes reads them, and no log line ever shows them.
namespace Game::SettingsDefaults {

/// The key of every record stored as encrypted text. Records written by earlier installations only open with it.
inline constexpr std::string_view kRecordKey = "Lm4Kt9wXb~hRvs2";

/// The AES-128 key of encrypted server payloads; the local server reads the same setting.
inline constexpr std::string_view kServerPayloadKey = "veyrinserverkey!";

/// The mask that keeps protected integers out of plain sight in memory.
inline constexpr int32_t kIntConfuseValue = 0x5A3C;

}  // namespace Game::SettingsDefaults
