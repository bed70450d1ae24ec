/*
 * Keeps what layout groups share: the list of children to place, the totals a group reports as its
 * own size wishes, and the arithmetic that turns alignment and padding into positions. Derived
 * groups fill the totals in the input passes and place children through SetChildAlongAxis in the
 * layout passes. While enabled, a group is watched by LayoutRebuilder, so changes that reach no
 * setter here can still lead to a rebuild.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/scene/enum_names.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/layout/layout_utility.h"

namespace engine {

ENGINE_ENUM(TextAnchor, {{"UpperLeft", TextAnchor::UpperLeft},
                         {"UpperCenter", TextAnchor::UpperCenter},
                         {"UpperRight", TextAnchor::UpperRight},
                         {"MiddleLeft", TextAnchor::MiddleLeft},
                         {"MiddleCenter", TextAnchor::MiddleCenter},
                         {"MiddleRight", TextAnchor::MiddleRight},
                         {"LowerLeft", TextAnchor::LowerLeft},
                         {"LowerCenter", TextAnchor::LowerCenter},
                         {"LowerRight", TextAnchor::LowerRight}});

void LayoutGroup::SetPadding(const Padding& padding) {
  if (padding_ == padding) return;
  padding_ = padding;
  SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
  if (child_alignment_ == alignment) return;
  child_alignment_ = alignment;
  SetDirty();
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
  // Refilled only in this first pass; the three passes after it reuse the list.
  rect_children_.clear();
  Node& node = GetNode();
  for (size_t i = 0; i < node.ChildCount(); ++i) {
    Node& child = node.ChildAt(i);
    if (child.ActiveInHierarchy() && !LayoutUtility::IgnoresLayout(child)) rect_children_.emplace_back(&child);
  }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  total_min_[axis] = min;
  total_preferred_[axis] = preferred;
  total_flexible_[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  // Relies on the order of TextAnchor, three per row: MiddleRight is 5, so x gives 2 * 0.5 = 1 and
  // y gives 1 * 0.5 = 0.5.
  const int index = static_cast<int>(child_alignment_);
  return axis == 0 ? (index % 3) * 0.5f : (index / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float required_space_without_padding) const {
  const float required = required_space_without_padding + (axis == 0 ? padding_.Horizontal() : padding_.Vertical());
  const float available = GetNode().Size()[axis];
  const float surplus = available - required;
  // A size of 200 with padding 10 on both sides and centred content of 100 starts at 10 + 80 * 0.5
  // = 50. A negative surplus moves the start back, so centred content overflows both ways.
  return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(Node& child, int axis, float position, std::optional<float> size) {
  const glm::vec2 top_left(0, 1);
  if (child.AnchorMin() != top_left || child.AnchorMax() != top_left) {
    // Moving the anchors changes what the size delta means, so the size is saved first; with both
    // anchors on one point the delta is the size itself.
    const glm::vec2 kept = child.Size();
    child.SetAnchors(top_left, top_left);
    child.SetSizeDelta(kept);
  }
  if (size && child.SizeDelta()[axis] != *size) child.SetSizeWithCurrentAnchors(static_cast<Axis>(axis), *size);
  const float length = child.Size()[axis];
  glm::vec2 anchored = child.AnchoredPosition();
  // Anchored y grows upwards from the top edge, hence the signs: position 10, length 100 and pivot
  // 0.5 give 60 on x and -60 on y.
  anchored[axis] = axis == 0 ? position + length * child.Pivot().x : -position - length * (1 - child.Pivot().y);
  if (anchored != child.AnchoredPosition()) child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetDirty() {
  if (IsActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(GetNode());
}

void LayoutGroup::OnEnable() {
  LayoutRebuilder::Watch(*this);
  SetDirty();
}

void LayoutGroup::OnDisable() {
  LayoutRebuilder::Unwatch(*this);
  if (!IsDestroying()) LayoutRebuilder::MarkLayoutForRebuild(GetNode());
}

void LayoutGroup::Bind(Fields& fields) {
  fields("padding_left", padding_.left)("padding_right", padding_.right)("padding_top", padding_.top)(
      "padding_bottom", padding_.bottom)("child_alignment", child_alignment_);
}

}  // namespace engine
