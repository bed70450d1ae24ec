#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"

namespace engine {

class Component;
class Node;

namespace detail {

/// Builds a subtree apart from every scene, so that all its fields are set before any hook runs, and then hands it
/// to the scene tree, where the hooks run at once. Cloning and layouts build through it. A tree that is dropped
/// before `Attach` goes without any hook.
class DetachedTree {
 public:
  static std::unique_ptr<Node> MakeNode(std::string name);
  /// Adds a component without running its hooks.
  static Component& AddComponent(Node& node, std::unique_ptr<Component> component);
  /// Appends `child` under `parent`, without hooks.
  static Node& AddChild(Node& parent, std::unique_ptr<Node> child);
  /// Puts the tree under `parent`, or at the top of the active scene, and runs the hooks of whatever is active.
  static Ref<Node> Attach(std::unique_ptr<Node> root, Ref<Node> parent);
};

}  // namespace detail
}  // namespace engine
