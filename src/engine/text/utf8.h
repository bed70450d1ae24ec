#pragma once

#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

/// Decodes UTF-8 into code points. Each byte of a malformed, overlong or truncated sequence, and each encoded
/// surrogate, becomes one U+FFFD, so that text from a server never stops a label from showing the rest.
std::u32string DecodeUtf8(std::string_view text);

/// Encodes code points as UTF-8; surrogates and values past U+10FFFF become U+FFFD.
std::string EncodeUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t c);

/// The text as it may be shown or logged: each byte of a malformed sequence, and each control character other than
/// tab and line feed, becomes U+FFFD. Valid text comes back unchanged.
std::string ToPrintableUtf8(std::string_view text);

}  // namespace engine
