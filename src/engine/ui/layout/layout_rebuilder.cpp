/*
 * Collects layout roots that need work and rebuilds them together in RebuildDirty. Roots arrive by
 * explicit marking, or because the signature of a watched controller's node differs from the one
 * stored after the last rebuild. A rebuild walks the tree four times: inputs and then layout for
 * widths, then the same for heights, with inputs going children first and layout parents first.
 * All calls share one static state, which holds nodes and components as handles because they may
 * be destroyed in between.
 */
#include "engine/ui/layout/layout_rebuilder.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <exception>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/layout/layout_interfaces.h"
#include "engine/ui/layout/layout_utility.h"

namespace engine {
namespace {

// A new entry starts with signature 0, so it is practically sure to be seen as changed at the next
// check.
struct Watched {
  Ref<Component> controller;
  uint64_t signature = 0;
};

struct State {
  std::vector<Ref<Node>> dirty;
  std::vector<Watched> watched;
  // Set while a rebuild runs, so that a RebuildDirty call from inside a layout call returns at
  // once.
  bool rebuilding = false;
};

State& S() {
  static State state;
  return state;
}

template <typename I>
bool HasActive(const Node& node) {
  for (size_t i = 0; i < node.ComponentCount(); ++i) {
    Component& component = node.ComponentAt(i);
    if (component.IsActiveAndEnabled() && dynamic_cast<I*>(&component)) return true;
  }
  return false;
}

// The node's active components that are an I, as handles: a layout call may add or destroy components.
template <typename I>
std::vector<Ref<Component>> Active(const Node& node) {
  std::vector<Ref<Component>> found;
  for (size_t i = 0; i < node.ComponentCount(); ++i) {
    Component& component = node.ComponentAt(i);
    if (component.IsActiveAndEnabled() && dynamic_cast<I*>(&component)) found.emplace_back(&component);
  }
  return found;
}

// Resolves the handle afresh, as an earlier call may have destroyed the component, and logs a
// std::exception so that one failing component does not stop the rest of the pass.
template <typename I, typename F>
void Call(const Ref<Component>& ref, const char* what, F&& call) {
  Component* component = ref.Get();
  I* target = component ? dynamic_cast<I*>(component) : nullptr;
  if (!target) return;
  try {
    call(*target);
  } catch (const std::exception& failure) {
    LogException("{}.{} on '{}' failed: {}", component->ClassName(), what, component->GetNode().Path(), failure.what());
  }
}

void CalculateInputs(Node& node, int axis) {
  if (!node.ActiveInHierarchy()) return;
  for (size_t i = 0; i < node.ChildCount(); ++i) CalculateInputs(node.ChildAt(i), axis);
  for (const Ref<Component>& ref : Active<ILayoutElement>(node)) {
    Call<ILayoutElement>(ref, "CalculateLayoutInput", [axis](ILayoutElement& element) {
      axis == 0 ? element.CalculateLayoutInputHorizontal() : element.CalculateLayoutInputVertical();
    });
  }
}

void SetLayout(Node& node, int axis) {
  if (!node.ActiveInHierarchy()) return;
  // A node sizes itself before its groups place its children in it.
  std::vector<Ref<Component>> controllers = Active<ILayoutSelfController>(node);
  for (const Ref<Component>& ref : Active<ILayoutController>(node)) {
    if (!dynamic_cast<ILayoutSelfController*>(ref.Get())) controllers.push_back(ref);
  }
  for (const Ref<Component>& ref : controllers) {
    Call<ILayoutController>(ref, "SetLayout", [axis](ILayoutController& controller) {
      axis == 0 ? controller.SetLayoutHorizontal() : controller.SetLayoutVertical();
    });
  }
  // Children come last, since their controllers read the sizes that this node's controllers have
  // just set.
  for (size_t i = 0; i < node.ChildCount(); ++i) SetLayout(node.ChildAt(i), axis);
}

// The result depends on the order of the values, so swapping two siblings changes the hash too.
void Mix(uint64_t& hash, uint64_t value) { hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2); }

void MixFloat(uint64_t& hash, float value) { Mix(hash, std::bit_cast<uint32_t>(value)); }

void MixElement(uint64_t& hash, const Node& node) {
  MixFloat(hash, node.Size().x);
  MixFloat(hash, node.Size().y);
  for (int axis = 0; axis < 2; ++axis) {
    MixFloat(hash, LayoutUtility::MinSize(node, axis));
    MixFloat(hash, LayoutUtility::PreferredSize(node, axis));
    MixFloat(hash, LayoutUtility::FlexibleSize(node, axis));
  }
}

// Everything a controller's result depends on: its node's size and wishes, and its children's.
uint64_t Signature(const Node& node) {
  uint64_t hash = 0;
  MixElement(hash, node);
  for (size_t i = 0; i < node.ChildCount(); ++i) {
    const Node& child = node.ChildAt(i);
    Mix(hash, child.InstanceId());
    Mix(hash, child.ActiveSelf());
    // An inactive child counts by id and flag only, which is enough to notice it being added,
    // removed or switched on.
    if (!child.ActiveInHierarchy()) continue;
    Mix(hash, LayoutUtility::IgnoresLayout(child));
    MixElement(hash, child);
  }
  return hash;
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(Node& root) {
  if (!root.ActiveInHierarchy()) return;
  State& s = S();
  // Only the outermost call clears the flag, so a nested rebuild leaves it set for the one around
  // it.
  const bool outer = !s.rebuilding;
  s.rebuilding = true;
  CalculateInputs(root, 0);
  SetLayout(root, 0);
  CalculateInputs(root, 1);
  SetLayout(root, 1);
  if (outer) s.rebuilding = false;
}

void LayoutRebuilder::MarkLayoutForRebuild(Node& node) {
  Node* root = &node;
  // Climbs while the parent has an active group, since a child's new size can change each group
  // above it. For a group inside a group inside a plain node, the outer group is marked.
  for (Node* parent = node.ParentPtr(); parent && HasActive<ILayoutGroup>(*parent); parent = parent->ParentPtr()) {
    root = parent;
  }
  const Ref<Node> ref(root);
  auto& dirty = S().dirty;
  if (std::find(dirty.begin(), dirty.end(), ref) == dirty.end()) dirty.push_back(ref);
}

void LayoutRebuilder::RebuildDirty() {
  State& s = S();
  if (s.rebuilding) return;
  // Drops dead handles first, because the loop below dereferences them without a check.
  std::erase_if(s.watched, [](const Watched& watched) { return !watched.controller; });
  for (Watched& watched : s.watched) {
    Component& controller = *watched.controller;
    if (controller.IsActiveAndEnabled() && Signature(controller.GetNode()) != watched.signature) {
      MarkLayoutForRebuild(controller.GetNode());
    }
  }
  if (s.dirty.empty()) return;
  // Moved out and cleared so that marks made during the rebuild go into a fresh list, not the one
  // being walked.
  const std::vector<Ref<Node>> roots = std::move(s.dirty);
  s.dirty.clear();
  for (const Ref<Node>& root : roots) {
    if (Node* node = root.Get()) ForceRebuildLayoutImmediate(*node);
  }
  // Take the new state as the one to compare with; what a rebuild asked for again waits for the next frame.
  for (Watched& watched : s.watched) {
    if (Component* controller = watched.controller.Get()) watched.signature = Signature(controller->GetNode());
  }
}

void LayoutRebuilder::Watch(Component& controller) {
  const Ref<Component> ref(&controller);
  for (const Watched& watched : S().watched) {
    if (watched.controller == ref) return;
  }
  S().watched.push_back(Watched{ref, 0});
}

void LayoutRebuilder::Unwatch(Component& controller) {
  std::erase_if(S().watched, [&controller](const Watched& watched) { return watched.controller.Get() == &controller; });
}

// Also forgets the watched controllers; a group is watched again only when Watch is next called
// for it.
void LayoutRebuilder::Reset() { S() = State{}; }

}  // namespace engine
