#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "engine/ui/layout/layout_interfaces.h"

namespace engine {

class Node;

/// Space kept free inside a layout group's edges, in canvas units.
struct Padding {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  int Horizontal() const { return left + right; }
  int Vertical() const { return top + bottom; }
  bool operator==(const Padding&) const = default;
};

/// Where children sit within a group that has room to spare.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

/// The base of the components that place their children: the active children that do not ignore layout, in
/// sibling order. A group is itself a layout element that asks for the room its children need.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
 public:
  const Padding& GetPadding() const { return padding_; }
  void SetPadding(const Padding& padding);
  TextAnchor ChildAlignment() const { return child_alignment_; }
  void SetChildAlignment(TextAnchor alignment);

  void CalculateLayoutInputHorizontal() override;
  float MinWidth() const override { return total_min_.x; }
  float PreferredWidth() const override { return total_preferred_.x; }
  float FlexibleWidth() const override { return total_flexible_.x; }
  float MinHeight() const override { return total_min_.y; }
  float PreferredHeight() const override { return total_preferred_.y; }
  float FlexibleHeight() const override { return total_flexible_.y; }

  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// Asks for a rebuild before the next draw.
  void SetDirty();
  const std::vector<Ref<Node>>& RectChildren() const { return rect_children_; }
  void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  float TotalMinSize(int axis) const { return total_min_[axis]; }
  float TotalPreferredSize(int axis) const { return total_preferred_[axis]; }
  float TotalFlexibleSize(int axis) const { return total_flexible_[axis]; }
  /// The fraction of spare room left before the children along an axis: 0, 0.5 or 1 (counted from the top for y).
  float AlignmentOnAxis(int axis) const;
  /// Where content of this size starts along an axis, from the left or the top edge, after padding and alignment.
  float StartOffset(int axis, float required_space_without_padding) const;
  /// Places a child `position` from the left (x) or top (y) edge, and sizes it when `size` is given.
  static void SetChildAlongAxis(Node& child, int axis, float position, std::optional<float> size = std::nullopt);

  Padding padding_;
  TextAnchor child_alignment_ = TextAnchor::UpperLeft;

 private:
  std::vector<Ref<Node>> rect_children_;
  glm::vec2 total_min_{0, 0};
  glm::vec2 total_preferred_{0, 0};
  glm::vec2 total_flexible_{0, 0};
};

}  // namespace engine
