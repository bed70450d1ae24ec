#pragma once

namespace engine {

class Node;

/// What a node's layout elements ask for along an axis (0 horizontal, 1 vertical): the minimum (0 without any
/// opinion), the preferred size (at least the minimum) and the share of spare room it takes (0 without any).
class LayoutUtility {
 public:
  static float MinSize(const Node& node, int axis);
  static float PreferredSize(const Node& node, int axis);
  static float FlexibleSize(const Node& node, int axis);
  /// Whether an active `ILayoutIgnorer` on the node opts it out of its parent's layout.
  static bool IgnoresLayout(const Node& node);
};

}  // namespace engine
