/*
 * Wraps the engine's gzip calls, turning a failed result into an empty optional plus a message.
 */
#include <optional>
#include <string>
#include <vector>

#include "engine/io/gzip.h"
#include "framework/compression/zip_helper.h"

namespace Game {

std::vector<uint8_t> ZipHelper::GZipCompress(std::span<const uint8_t> bytes, int level) {
  return engine::Gzip(bytes, level);
}

std::optional<std::vector<uint8_t>> ZipHelper::GZipDecompress(std::span<const uint8_t> bytes) {
  std::optional<std::string> error;
  return GZipDecompress(bytes, error);
}

std::optional<std::vector<uint8_t>> ZipHelper::GZipDecompress(std::span<const uint8_t> bytes,
                                                              std::optional<std::string>& error) {
  // Cleared first so that a message from an earlier call cannot linger; empty input then returns
  // none without an error, which tells it apart from damaged input.
  error.reset();
  if (bytes.empty()) return std::nullopt;
  auto unpacked = engine::Gunzip(bytes, kMostUnpackedBytes);
  if (!unpacked) {
    error = unpacked.message();
    return std::nullopt;
  }
  return std::move(unpacked).value();
}

}  // namespace Game
