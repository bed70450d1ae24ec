#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Game {

/// The MD5 digest of the bytes as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::span<const uint8_t> bytes);
std::string Md5Hex(std::string_view bytes);

}  // namespace Game
