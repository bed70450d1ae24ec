#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/scene/node.h"

namespace engine {
class Graphic;
}

namespace CFrameWork {

/// Small operations on nodes, graphics and integer lists. Those on nodes and graphics do nothing for a missing one.
class BaseExtensions {
 public:
  static void ChangeAnchorPositionX(engine::Ref<engine::Node> node, float x);
  static void ChangeAnchorPositionY(engine::Ref<engine::Node> node, float y);
  static void ChangePositionX(engine::Ref<engine::Node> node, float x);
  static void ChangePositionY(engine::Ref<engine::Node> node, float y);
  static void ChangePositionZ(engine::Ref<engine::Node> node, float z);
  static void ChangeLocalPositionX(engine::Ref<engine::Node> node, float x);
  static void ChangeLocalPositionY(engine::Ref<engine::Node> node, float y);
  static void ChangeScaleY(engine::Ref<engine::Node> node, float y);
  static void ChangeColorAlpha(engine::Ref<engine::Graphic> graphic, float alpha);
  /// 0 for none.
  static float GetAlpha(engine::Ref<engine::Graphic> graphic);
  /// Moves the node under `parent` where it stands in the world, then centres it there at scale one and without
  /// rotation in the world; with `anchored`, zeroes its anchored position instead of its local position.
  static void SetParentIdentity(engine::Ref<engine::Node> node, engine::Ref<engine::Node> parent,
                                bool anchored = false);

  template <typename Map, typename Action>
  static void Foreach(const Map& map, Action&& action) {
    for (const auto& [key, value] : map) action(key, value);
  }

  static std::vector<int> ListCopy(const std::vector<int>& list) { return list; }
  /// The items from `start` through `end`, stopping at the end of the list; empty when `end` is before `start`.
  static std::vector<int> SubList(const std::vector<int>& list, int start, int end);
  /// Swaps two items when both indices lie in the list and differ.
  static void ListSwap(std::vector<int>& list, int i, int j);
  /// A shuffle that the same seed repeats on every device.
  static void DisruptList(std::vector<int>& list, int seed);
  /// `DisruptList`, keeping the last item last.
  static void DisruptList_Special(std::vector<int>& list, int seed);
};

}  // namespace CFrameWork
