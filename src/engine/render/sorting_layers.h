#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The named layers that world renderers sort by before their sorting order, drawn in the order of this list.
/// "Default" is always there.
class SortingLayers {
 public:
  static void SetNames(std::vector<std::string> names);
  static const std::vector<std::string>& Names();
  /// The layer's place in the drawing order; an unknown name counts as "Default" and is logged once.
  static int Value(std::string_view name);
};

}  // namespace engine
