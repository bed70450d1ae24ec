#pragma once

#include <string>

namespace Tessary::UI {

/// Styles that markup can put around a whole text.
enum class TextStyle { None = 0, b = 1, i = 2, u = 3, s = 4, sub = 5, sup = 6 };

/// The text inside the markup of `style`: bold and italic wrap it, the other styles leave it as it is, since the
/// labels draw only those two.
inline std::string AddStyleSymbol(std::string text, TextStyle style) {
  switch (style) {
    case TextStyle::b:
      return "<b>" + text + "</b>";
    case TextStyle::i:
      return "<i>" + text + "</i>";
    default:
      return text;
  }
}

}  // namespace Tessary::UI
