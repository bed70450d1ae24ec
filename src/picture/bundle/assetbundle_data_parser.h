#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Tessary {

/// The wrapper of downloaded asset bundles: flags, a key byte, a length and the payload, the last two scrambled
/// with the key when flag bit 0 is set. Stateless besides the switch; safe on any thread.
class AssetbundleDataParser {
 public:
  static constexpr uint8_t kFlag_Encode = 1;
  /// The writer scrambles when this is on.
  static inline bool kEncodeData = true;

  /// The payload; none, with the reason in the log, for bytes that are not such a wrapper. Bytes after the stated
  /// payload are ignored.
  static std::optional<std::vector<uint8_t>> DecodeBundleBytes(std::span<const uint8_t> bytes);
  /// The wrapped bytes, with a key drawn at random; none for no input.
  static std::optional<std::vector<uint8_t>> EncodeBundleBytes(std::span<const uint8_t> bytes);
  /// The same with a chosen key.
  static std::vector<uint8_t> EncodeBundleBytes(std::span<const uint8_t> bytes, uint8_t key);
};

}  // namespace Tessary
