#pragma once

#include "engine/ui/layout/layout_group.h"

namespace engine {

/// Lines children up one after another along one axis with `Spacing` between them, and lines them up across it.
/// A group that controls its children's sizes gives each its minimum, then its preferred size as room allows, then a
/// share of what is left by its flexible size; force-expand makes every child flexible.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing);
  bool ChildControlWidth() const { return child_control_[0]; }
  void SetChildControlWidth(bool control) { SetFlag(child_control_[0], control); }
  bool ChildControlHeight() const { return child_control_[1]; }
  void SetChildControlHeight(bool control) { SetFlag(child_control_[1], control); }
  bool ChildForceExpandWidth() const { return child_force_expand_[0]; }
  void SetChildForceExpandWidth(bool expand) { SetFlag(child_force_expand_[0], expand); }
  bool ChildForceExpandHeight() const { return child_force_expand_[1]; }
  void SetChildForceExpandHeight(bool expand) { SetFlag(child_force_expand_[1], expand); }

  void Bind(Fields& fields) override;

 protected:
  /// Adds up what the children need along `axis`; `vertical` says which axis the children follow each other on.
  void CalcAlongAxis(int axis, bool vertical);
  void SetChildrenAlongAxis(int axis, bool vertical);

 private:
  struct ChildSizes {
    float min, preferred, flexible;
  };
  ChildSizes SizesOf(const Node& child, int axis) const;
  void SetFlag(bool& flag, bool value);

  float spacing_ = 0;
  bool child_control_[2] = {false, false};
  bool child_force_expand_[2] = {false, false};
};

}  // namespace engine
