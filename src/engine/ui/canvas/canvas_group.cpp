/*
 * Combines the canvas groups that cover a node into one alpha and two yes-or-no answers. Each
 * query climbs from the node itself through ForEachGroup, nearest group first, and its visitor
 * ends the climb once the result is settled. With no group in reach the answers are 1 and true.
 */
#include "engine/ui/canvas/canvas_group.h"

#include <algorithm>

#include "engine/scene/component_cast.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Visits the enabled groups from `node` upwards, stopping after one that ignores its parents or when `visit`
// answers false.
template <typename F>
void ForEachGroup(const Node& node, F&& visit) {
  for (const Node* at = &node; at; at = at->ParentPtr()) {
    for (size_t i = 0; i < at->ComponentCount(); ++i) {
      const auto* group = ComponentCast<CanvasGroup>(&at->ComponentAt(i));
      // A skipped group does not stop the walk, even if it ignores its parents.
      if (!group || !group->Enabled() || group->IsDestroying()) continue;
      if (!visit(*group) || group->IgnoreParentGroups()) return;
    }
  }
}

}  // namespace

ENGINE_COMPONENT(CanvasGroup);

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.f, 1.f); }

float CanvasGroup::EffectiveAlpha(const Node& node) {
  float alpha = 1;
  ForEachGroup(node, [&alpha](const CanvasGroup& group) {
    // Groups of 0.5 and 0.4 give 0.2; once at 0, no further group can change the product.
    alpha *= group.Alpha();
    return alpha > 0;
  });
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const Node& node) {
  bool allows = true;
  // Assigns and returns in one step, so the first group that refuses ends the walk with false.
  ForEachGroup(node, [&allows](const CanvasGroup& group) { return allows = group.Interactable(); });
  return allows;
}

bool CanvasGroup::AllowsRaycasts(const Node& node) {
  bool allows = true;
  ForEachGroup(node, [&allows](const CanvasGroup& group) { return allows = group.BlocksRaycasts(); });
  return allows;
}

void CanvasGroup::Bind(Fields& fields) {
  fields.Property("alpha", this, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
  fields("interactable", interactable_)("blocks_raycasts", blocks_raycasts_)("ignore_parent_groups",
                                                                             ignore_parent_groups_);
}

}  // namespace engine
