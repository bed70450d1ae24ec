/*
 * Converts between UTF-8 bytes and code points, replacing malformed input instead of failing.
 * ReadSequence does the validating for both DecodeUtf8 and ToPrintableUtf8: when it returns 0 they
 * emit one replacement character and advance a single byte, so their loops always move on and
 * reading resumes at the next byte. In the other direction EncodeUtf8 hands each code point to
 * AppendUtf8.
 */
#include "engine/text/utf8.h"

#include <cstdint>

namespace engine {
namespace {

bool IsContinuation(uint8_t byte) { return (byte & 0xC0) == 0x80; }

/// Reads one sequence at `text[i]`; on success stores the code point and returns its length, otherwise 0.
size_t ReadSequence(std::string_view text, size_t i, char32_t& out) {
  const auto lead = static_cast<uint8_t>(text[i]);
  size_t length = 0;
  char32_t value = 0;
  char32_t least = 0;
  if (lead < 0x80) {
    out = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, value = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, value = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, value = lead & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text fails here, before the loop could read past the
  // view.
  if (i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    const auto byte = static_cast<uint8_t>(text[i + k]);
    if (!IsContinuation(byte)) return 0;
    value = (value << 6) | (byte & 0x3F);
  }
  // Refuses overlong forms, surrogates and values past the Unicode range. Bytes C1 81 give (1 <<
  // 6) | 1 = 0x41, below the two-byte minimum of 0x80, so they do not pass as 'A'.
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  out = value;
  return length;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  // A code point takes at least one byte, so this is room enough for the whole result.
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    char32_t c = 0;
    const size_t length = ReadSequence(text, i, c);
    out.push_back(length ? c : kReplacementCharacter);
    i += length ? length : 1;
  }
  return out;
}

namespace {

bool IsUnprintable(char32_t c) { return (c < 0x20 && c != U'\t' && c != U'\n') || c == 0x7F; }

}  // namespace

std::string ToPrintableUtf8(std::string_view text) {
  std::string out;
  size_t copied = 0;  // Text up to here is either in `out` already or needs no change.
  for (size_t i = 0; i < text.size();) {
    char32_t c = 0;
    const size_t length = ReadSequence(text, i, c);
    if (length && !IsUnprintable(c)) {
      i += length;
      continue;
    }
    out.append(text.substr(copied, i - copied));
    AppendUtf8(out, kReplacementCharacter);
    i += length ? length : 1;
    copied = i;
  }
  // A replacement leaves `copied` at 1 or more, even at the first byte, so 0 means nothing
  // changed.
  if (copied == 0) return std::string(text);
  out.append(text.substr(copied));
  return out;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacementCharacter;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    // U+20AC splits into 0x2, 0x02 and 0x2C, giving E2 82 AC.
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) AppendUtf8(out, c);
  return out;
}

}  // namespace engine
