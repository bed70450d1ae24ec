#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

/// One fuzzer's input: a leading byte that picks which reader of the target gets it, and the bytes after it.
class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size) : bytes_(data, size) {}

  /// 0 … `count` − 1 from the leading byte; 0 for no input.
  size_t Pick(size_t count) const { return bytes_.empty() ? 0 : bytes_[0] % count; }
  /// The bytes after the leading one.
  std::span<const uint8_t> Rest() const { return bytes_.empty() ? bytes_ : bytes_.subspan(1); }
  std::string_view RestText() const {
    const std::span<const uint8_t> rest = Rest();
    return {reinterpret_cast<const char*>(rest.data()), rest.size()};
  }

 private:
  std::span<const uint8_t> bytes_;
};
