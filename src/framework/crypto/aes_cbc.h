#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/result.h"

namespace Game {

using AesKey = std::array<uint8_t, 16>;
using AesBlock = std::array<uint8_t, 16>;

/// AES-128 in CBC mode with PKCS#7 padding, the construction that both stored records and server payloads use.
std::vector<uint8_t> AesCbcEncrypt(const AesKey& key, const AesBlock& iv, std::span<const uint8_t> plain);
/// A cipher text that is not whole blocks, or whose padding is wrong, is an error.
engine::Result<std::vector<uint8_t>> AesCbcDecrypt(const AesKey& key, const AesBlock& iv,
                                                   std::span<const uint8_t> cipher);

/// Sixteen bytes from the system's secure random source.
AesBlock RandomBlock();

}  // namespace Game
