#pragma once

#include "engine/scene/component.h"

namespace engine {

class Node;

/// Settings for a whole subtree of the UI: an alpha that multiplies down the tree with those of the groups above,
/// and whether what lies below takes touches and answers them. A group that ignores parent groups starts afresh.
class CanvasGroup final : public Component {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  bool BlocksRaycasts() const { return blocks_raycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocks_raycasts_ = blocks; }
  bool IgnoreParentGroups() const { return ignore_parent_groups_; }
  void SetIgnoreParentGroups(bool ignore) { ignore_parent_groups_ = ignore; }

  /// What the enabled groups at and above `node` make of its alpha, interactivity and touchability.
  static float AlphaAt(const Node& node);
  static bool InteractableAt(const Node& node);
  static bool BlocksRaycastsAt(const Node& node);

  void Bind(Fields& fields) override;

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocks_raycasts_ = true;
  bool ignore_parent_groups_ = false;
};

}  // namespace engine
