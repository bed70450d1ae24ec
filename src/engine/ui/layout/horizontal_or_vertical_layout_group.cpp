/*
 * Computes sizes and positions for children that follow each other in a line; derived groups pass
 * the axis and which way the line runs. CalcAlongAxis gathers the children's sizes into the
 * group's own totals, and SetChildrenAlongAxis later shares out the node's real size using those
 * totals, so for each axis the first must run before the second. Both take a child's sizes from
 * SizesOf, which keeps what is asked for and what is handed out consistent.
 */
#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/layout/layout_utility.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
  if (spacing_ == spacing) return;
  spacing_ = spacing;
  SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetFlag(bool& flag, bool value) {
  if (flag == value) return;
  flag = value;
  SetDirty();
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(const Node& child,
                                                                                     int axis) const {
  ChildSizes sizes{};
  if (child_control_[axis]) {
    sizes = {LayoutUtility::MinSize(child, axis), LayoutUtility::PreferredSize(child, axis),
             LayoutUtility::FlexibleSize(child, axis)};
  } else {
    // A child that keeps its own size has it as both its minimum and preferred size.
    const float size = child.Size()[axis];
    sizes = {size, size, 0};
  }
  // Also applies to children that keep their own size: their slot grows, and they are aligned
  // inside it.
  if (child_force_expand_[axis]) sizes.flexible = std::max(sizes.flexible, 1.f);
  return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool vertical) {
  const float padding = axis == 0 ? padding_.Horizontal() : padding_.Vertical();
  // A row (`vertical` false) gives false for axis 0 and true for axis 1; a column gives the
  // reverse.
  const bool across = vertical != (axis == 1);  // The children stand side by side across this axis.
  float total_min = padding, total_preferred = padding, total_flexible = 0;
  const auto& children = RectChildren();
  for (const Ref<Node>& ref : children) {
    const ChildSizes sizes = SizesOf(*ref, axis);
    if (across) {
      total_min = std::max(total_min, sizes.min + padding);
      total_preferred = std::max(total_preferred, sizes.preferred + padding);
      total_flexible = std::max(total_flexible, sizes.flexible);
    } else {
      total_min += sizes.min + spacing_;
      total_preferred += sizes.preferred + spacing_;
      total_flexible += sizes.flexible;
    }
  }
  if (!across && !children.empty()) {
    // The loop added a gap after the last child too: padding 10, spacing 5 and children of 30 and
    // 40 sum to 90, and less 5 that is 85.
    total_min -= spacing_;
    total_preferred -= spacing_;
  }
  SetLayoutInputForAxis(total_min, std::max(total_min, total_preferred), total_flexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool vertical) {
  const float size = GetNode().Size()[axis];
  const float padding = axis == 0 ? padding_.Horizontal() : padding_.Vertical();
  const bool control = child_control_[axis];
  const float alignment = AlignmentOnAxis(axis);
  const bool across = vertical != (axis == 1);
  const auto& children = RectChildren();

  if (across) {
    const float inner = size - padding;
    for (const Ref<Node>& ref : children) {
      Node& child = *ref;
      const ChildSizes sizes = SizesOf(child, axis);
      // With size 100 and padding 20, a child of minimum 10 and preferred 50 gets 50, or the whole
      // 80 if it is flexible; one with a minimum of 90 gets 90 and overflows.
      const float space =
          std::clamp(inner, sizes.min, sizes.flexible > 0 ? std::max(sizes.min, size) : sizes.preferred);
      const float start = StartOffset(axis, space);
      if (control) {
        SetChildAlongAxis(child, axis, start, space);
      } else {
        SetChildAlongAxis(child, axis, start + (space - child.Size()[axis]) * alignment);
      }
    }
    return;
  }

  float position = axis == 0 ? padding_.left : padding_.top;
  float per_flexible = 0;
  const float surplus = size - TotalPreferredSize(axis);
  if (surplus > 0) {
    if (TotalFlexibleSize(axis) == 0) {
      // StartOffset adds the padding itself, so it is taken out of the total here.
      position = StartOffset(axis, TotalPreferredSize(axis) - padding);
    } else {
      // A surplus of 60 over flexible sizes 1 and 2 gives 20 per unit, so the children grow by 20
      // and 40.
      per_flexible = surplus / TotalFlexibleSize(axis);
    }
  }
  // Between the minimum and the preferred sizes, as far as the room goes.
  float toward_preferred = 0;
  if (TotalMinSize(axis) != TotalPreferredSize(axis)) {
    // With minimum 100, preferred 200 and a size of 150 this is 0.5, so each child gets half of
    // its own step from minimum to preferred. Below the minimum it stays 0 and the children
    // overflow.
    toward_preferred =
        std::clamp((size - TotalMinSize(axis)) / (TotalPreferredSize(axis) - TotalMinSize(axis)), 0.f, 1.f);
  }
  for (const Ref<Node>& ref : children) {
    Node& child = *ref;
    const ChildSizes sizes = SizesOf(child, axis);
    const float length = sizes.min + (sizes.preferred - sizes.min) * toward_preferred + sizes.flexible * per_flexible;
    if (control) {
      SetChildAlongAxis(child, axis, position, length);
    } else {
      SetChildAlongAxis(child, axis, position + (length - child.Size()[axis]) * alignment);
    }
    // Advances by the slot and not by the child's own size, so children that keep their size still
    // take up their share of the room.
    position += length + spacing_;
  }
}

void HorizontalOrVerticalLayoutGroup::Bind(Fields& fields) {
  LayoutGroup::Bind(fields);
  fields("spacing", spacing_)("child_control_width", child_control_[0])("child_control_height", child_control_[1])(
      "child_force_expand_width", child_force_expand_[0])("child_force_expand_height", child_force_expand_[1]);
}

}  // namespace engine
