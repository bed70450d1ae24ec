/*
 * Answers what a node asks for along one axis by polling its components on every call; nothing is
 * cached here. The minimum, preferred and flexible queries share one template scan and differ in
 * the getter they pass, while a separate scan looks for a component that opts the node out. Both
 * scans pass over components that are not active and enabled.
 */
#include "engine/ui/layout/layout_utility.h"

#include <algorithm>
#include <limits>

#include "engine/scene/component_cast.h"
#include "engine/scene/node.h"
#include "engine/ui/layout/layout_interfaces.h"

namespace engine {
namespace {

// The highest priority that has an opinion wins, and equal priorities settle on the larger value:
// priorities 0, 1, 1 with values 50, 20, 30 give 30.
template <typename Get>
float Property(const Node& node, Get get, float fallback) {
  float value = fallback;
  int priority = std::numeric_limits<int>::min();
  for (size_t i = 0; i < node.ComponentCount(); ++i) {
    Component& component = node.ComponentAt(i);
    if (!component.IsActiveAndEnabled()) continue;
    const auto* element = ComponentCast<const ILayoutElement>(&component);
    if (!element) continue;
    const int p = element->LayoutPriority();
    if (p < priority) continue;
    const float v = get(*element);
    // A negative value means no opinion and must leave `priority` alone: -1 at priority 5 does not
    // displace 40 at priority 0.
    if (v < 0) continue;
    if (p > priority) {
      priority = p;
      value = v;
    } else {
      value = std::max(value, v);
    }
  }
  return value;
}

}  // namespace

float LayoutUtility::MinSize(const Node& node, int axis) {
  return axis == 0 ? Property(
                         node, [](const ILayoutElement& e) { return e.MinWidth(); }, 0)
                   : Property(
                         node, [](const ILayoutElement& e) { return e.MinHeight(); }, 0);
}

float LayoutUtility::PreferredSize(const Node& node, int axis) {
  const float preferred = axis == 0 ? Property(
                                          node, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0)
                                    : Property(
                                          node, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0);
  // The two may come from different components, so a preferred 30 beside a minimum of 50 gives 50.
  return std::max(MinSize(node, axis), preferred);
}

float LayoutUtility::FlexibleSize(const Node& node, int axis) {
  return axis == 0 ? Property(
                         node, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0)
                   : Property(
                         node, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0);
}

bool LayoutUtility::IgnoresLayout(const Node& node) {
  for (size_t i = 0; i < node.ComponentCount(); ++i) {
    Component& component = node.ComponentAt(i);
    if (!component.IsActiveAndEnabled()) continue;
    if (const auto* ignorer = ComponentCast<const ILayoutIgnorer>(&component); ignorer && ignorer->IgnoreLayout()) {
      return true;
    }
  }
  return false;
}

}  // namespace engine
