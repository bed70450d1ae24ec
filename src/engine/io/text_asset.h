#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {

/// The bytes of a file, read as text or as bytes: language tables ("Data/Language"), configuration, records.
class TextAsset final : public Object {
 public:
  explicit TextAsset(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

  std::string_view Text() const { return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()}; }
  std::span<const uint8_t> Bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace engine
