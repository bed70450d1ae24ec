#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace CFrameWork {

/// The app's text encoding for files, records and serialisation: UTF-8 without a byte-order mark. Any thread.
class EncodingUtil {
 public:
  struct Utf8Encoding {
    /// The text's bytes, with no mark in front.
    std::vector<uint8_t> GetBytes(std::string_view text) const { return {text.begin(), text.end()}; }
    /// The bytes as text; a leading byte-order mark is dropped, as every UTF-8 reader does.
    std::string GetString(std::span<const uint8_t> bytes) const;
    /// What goes in front of the text: nothing.
    std::vector<uint8_t> GetPreamble() const { return {}; }
  };
  /// A new encoding on each read.
  static Utf8Encoding UTF8() { return {}; }
};

}  // namespace CFrameWork
