#include "picture/bundle/assetbundle_data_parser.h"

#include <random>
#include <string>

#include "engine/core/log.h"

namespace Tessary {
namespace {

constexpr size_t kHeaderBytes = 6;

void Fail(const std::string& reason) {
  engine::LogError("AssetbundleDataParser : DecodeBundleBytes(): failed! msg = {0}", reason);
}

}  // namespace

std::optional<std::vector<uint8_t>> AssetbundleDataParser::DecodeBundleBytes(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return std::nullopt;
  if (bytes.size() < kHeaderBytes) {
    Fail(fmt::format("{} bytes are too few for the header", bytes.size()));
    return std::nullopt;
  }
  const bool scrambled = bytes[0] & kFlag_Encode;
  const uint8_t key = scrambled ? bytes[1] : 0;
  uint32_t length = 0;
  for (int i = 0; i < 4; ++i) length |= static_cast<uint32_t>(bytes[2 + i] ^ key) << (8 * i);
  const auto signedLength = static_cast<int32_t>(length);
  // Checked against what is there before anything is allocated.
  if (signedLength < 0 || static_cast<size_t>(signedLength) > bytes.size() - kHeaderBytes) {
    Fail(fmt::format("the payload needs {} bytes, {} are left", signedLength, bytes.size() - kHeaderBytes));
    return std::nullopt;
  }
  std::vector<uint8_t> payload(bytes.begin() + kHeaderBytes, bytes.begin() + kHeaderBytes + signedLength);
  if (key != 0) {
    for (uint8_t& byte : payload) byte ^= key;
  }
  return payload;
}

std::optional<std::vector<uint8_t>> AssetbundleDataParser::EncodeBundleBytes(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return std::nullopt;
  std::random_device device;
  return EncodeBundleBytes(bytes, static_cast<uint8_t>(std::uniform_int_distribution<int>(0, 255)(device)));
}

std::vector<uint8_t> AssetbundleDataParser::EncodeBundleBytes(std::span<const uint8_t> bytes, uint8_t key) {
  std::vector<uint8_t> out = {0, key};
  const auto length = static_cast<uint32_t>(bytes.size());
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(length >> (8 * i)));
  out.insert(out.end(), bytes.begin(), bytes.end());
  if (kEncodeData) {
    out[0] = kFlag_Encode;
    for (size_t i = 2; i < out.size(); ++i) out[i] ^= key;
  }
  return out;
}

}  // namespace Tessary
