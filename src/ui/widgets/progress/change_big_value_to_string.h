#pragma once

#include <string>

namespace Tessary::UI {

/// Compact text of large counts: 999, 1.5K, 1.5M, 2.0B.
class ChangeBigValueToString {
 public:
  static std::string ChangeBigValue_To_String(int value);
};

}  // namespace Tessary::UI
