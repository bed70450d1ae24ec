#pragma once

#include <string>
#include <string_view>

#include "framework/text/text_format.h"

namespace desktop::companion {

/// A text of the sandbox's screens in the player's language. The game's language tables word it by its English
/// text, as they word every other text, so a phone set to Chinese sees its payment sheet in Chinese; until the
/// tables are read the English text stands.
std::string SandboxText(std::string_view english);

/// The same, with "{0}", "{1}" filled in from the arguments.
template <typename... Args>
std::string SandboxText(std::string_view english, const Args&... args) {
  return Game::FormatText(SandboxText(english), args...);
}

}  // namespace desktop::companion
