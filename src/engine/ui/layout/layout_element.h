#pragma once

#include "engine/scene/component.h"
#include "engine/ui/layout/layout_interfaces.h"

namespace engine {

/// Sizes that a layout gives its node, over what its other elements ask for: a minimum height for a row, a fixed
/// preferred width for an icon. A negative value leaves that size to the others. It can also take the node out of
/// its parent's layout altogether.
class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
 public:
  bool IgnoreLayout() const override { return ignore_layout_; }
  void SetIgnoreLayout(bool ignore);

  float MinWidth() const override { return min_[0]; }
  void SetMinWidth(float value) { Set(min_[0], value); }
  float MinHeight() const override { return min_[1]; }
  void SetMinHeight(float value) { Set(min_[1], value); }
  float PreferredWidth() const override { return preferred_[0]; }
  void SetPreferredWidth(float value) { Set(preferred_[0], value); }
  float PreferredHeight() const override { return preferred_[1]; }
  void SetPreferredHeight(float value) { Set(preferred_[1], value); }
  float FlexibleWidth() const override { return flexible_[0]; }
  void SetFlexibleWidth(float value) { Set(flexible_[0], value); }
  float FlexibleHeight() const override { return flexible_[1]; }
  void SetFlexibleHeight(float value) { Set(flexible_[1], value); }
  int LayoutPriority() const override { return priority_; }
  void SetLayoutPriority(int priority);

  void Bind(Fields& fields) override;
  void OnEnable() override { SetDirty(); }
  void OnDisable() override;

 private:
  void Set(float& field, float value);
  void SetDirty();

  bool ignore_layout_ = false;
  float min_[2] = {-1, -1};
  float preferred_[2] = {-1, -1};
  float flexible_[2] = {-1, -1};
  int priority_ = 1;
};

}  // namespace engine
