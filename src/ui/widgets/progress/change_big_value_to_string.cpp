/*
 * Shortens a count by testing the ranges from small to large, so 2500000 becomes 2.5M, while
 * negative numbers pass the first test and stay plain digits.
 */
#include "ui/widgets/progress/change_big_value_to_string.h"

#include "framework/text/number_text.h"

namespace Tessary::UI {
namespace {

std::string OneDecimal(double value, const char* unit) { return Game::FixedText(value, 1) + unit; }

}  // namespace

std::string ChangeBigValueToString::ChangeBigValue_To_String(int value) {
  if (value < 1000) return std::to_string(value);
  if (value <= 999999) return OneDecimal(value / 1e3, "K");
  if (value < 1000000000) return OneDecimal(value / 1e6, "M");
  return OneDecimal(value / 1e9, "B");
}

}  // namespace Tessary::UI
