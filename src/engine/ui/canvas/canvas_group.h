#pragma once

#include <utility>

#include "engine/scene/component.h"
#include "engine/scene/tree_version.h"

namespace engine {

class Node;

/// Fades a whole subtree and switches its touches on and off. Groups multiply down the tree: a graphic's alpha is
/// its own times that of every group above it, up to the first group that ignores its parents.
class CanvasGroup : public Component {
 public:
  float Alpha() const { return alpha_; }
  /// Kept within 0 to 1.
  void SetAlpha(float alpha);
  /// Off makes the widgets below show and behave as disabled.
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  /// Off lets touches through the subtree to whatever lies below.
  bool BlocksRaycasts() const { return blocks_raycasts_; }
  void SetBlocksRaycasts(bool blocks) {
    if (std::exchange(blocks_raycasts_, blocks) != blocks) NoteTreeChange();
  }
  bool IgnoreParentGroups() const { return ignore_parent_groups_; }
  void SetIgnoreParentGroups(bool ignore) {
    if (std::exchange(ignore_parent_groups_, ignore) != ignore) NoteTreeChange();
  }

  /// The alpha that the groups at and above `node` give its graphics: what the renderer multiplies in.
  static float EffectiveAlpha(const Node& node);
  /// Whether the groups at and above `node` let its widgets take input.
  static bool AllowsInteraction(const Node& node);
  /// Whether the groups at and above `node` let its graphics catch touches.
  static bool AllowsRaycasts(const Node& node);

  void Bind(Fields& fields) override;

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocks_raycasts_ = true;
  bool ignore_parent_groups_ = false;
};

}  // namespace engine
