/*
 * Answers what canvas groups make of a node by walking from it to the root. The three static
 * queries share ForEachGroup and differ only in how they fold the groups: a product for alpha, a
 * logical and for the two flags. Nothing is cached, so a setter's change shows in the next query.
 */
#include "engine/ui/canvas_group.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace engine {

ENGINE_COMPONENT(CanvasGroup);

namespace {

/// Calls `visit` with each enabled group from `node` up, stopping after one that ignores its parents.
template <typename F>
void ForEachGroup(const Node& node, F&& visit) {
  for (const Node* at = &node; at; at = at->ParentPtr()) {
    for (const Ref<CanvasGroup>& group : at->GetComponents<CanvasGroup>()) {
      if (!group->Enabled()) continue;
      visit(*group);
      // Tested after the visit, so the group that cuts off its parents still counts itself.
      if (group->IgnoreParentGroups()) return;
    }
  }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.f, 1.f); }

float CanvasGroup::AlphaAt(const Node& node) {
  float alpha = 1;
  ForEachGroup(node, [&](const CanvasGroup& group) { alpha *= group.alpha_; });
  return alpha;
}

bool CanvasGroup::InteractableAt(const Node& node) {
  bool interactable = true;
  ForEachGroup(node, [&](const CanvasGroup& group) { interactable = interactable && group.interactable_; });
  return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(const Node& node) {
  bool blocks = true;
  ForEachGroup(node, [&](const CanvasGroup& group) { blocks = blocks && group.blocks_raycasts_; });
  return blocks;
}

void CanvasGroup::Bind(Fields& fields) {
  // Goes through SetAlpha, which keeps bound values within 0 to 1.
  fields.Property("alpha", this, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
  fields("interactable", interactable_)("blocks_raycasts", blocks_raycasts_)("ignore_parent_groups",
                                                                             ignore_parent_groups_);
}

}  // namespace engine
