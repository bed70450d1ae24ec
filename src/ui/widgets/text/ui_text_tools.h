#pragma once

#include <string>

#include "framework/ui/ui_text_tools.h"

namespace Tessary::UI {

/// Styles that markup can put around a whole text.
enum class TextStyle { None = 0, b = 1, i = 2, u = 3, s = 4, sub = 5, sup = 6 };

/// The text inside the markup of `style`: bold and italic wrap it, the other styles leave it as it is, since the
/// labels draw only those two.
inline std::string AddStyleSymbol(const std::string& text, TextStyle style) {
  return Game::UI::UITextTools::AddStyleSymbol(text, style == TextStyle::b, style == TextStyle::i);
}

}  // namespace Tessary::UI
