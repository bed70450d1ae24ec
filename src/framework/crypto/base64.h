#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace Game {

/// Standard Base64 with padding (RFC 4648), on one line.
std::string Base64Encode(std::span<const uint8_t> bytes);
std::string Base64Encode(std::string_view bytes);

/// Reads standard Base64 with padding; blanks and line breaks are skipped. A foreign character, a length that is not
/// a whole number of groups or misplaced padding is an error.
engine::Result<std::vector<uint8_t>> Base64Decode(std::string_view text);

}  // namespace Game
