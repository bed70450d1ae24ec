#pragma once

#include "engine/core/object.h"

namespace engine {

class Component;
class Node;

/// Runs layouts: first every element's sizes from the bottom up, then every controller's rectangles from the top
/// down, widths for the whole tree before heights.
///
/// Layout components ask for a rebuild when they change and are enabled or disabled. What they cannot hear of (a
/// child added, removed or switched on or off, a rectangle resized, a text that wants another size) is looked for
/// once a frame, before drawing, by `RebuildDirty`. Code that reads positions right after changing a layout calls
/// `ForceRebuildLayoutImmediate`.
class LayoutRebuilder {
 public:
  /// Lays out `root` and everything below it now.
  static void ForceRebuildLayoutImmediate(Node& root);
  /// Asks for the layout that `node` is part of to be rebuilt before the next draw: from the highest ancestor of an
  /// unbroken chain of layout groups above it.
  static void MarkLayoutForRebuild(Node& node);
  /// Rebuilds every layout asked for or changed since the last frame. The frame's draw phase calls it first.
  static void RebuildDirty();

  /// Layout controllers are watched for changes while enabled.
  static void Watch(Component& controller);
  static void Unwatch(Component& controller);

  /// Forgets everything asked for and watched, for tests.
  static void Reset();
};

}  // namespace engine
