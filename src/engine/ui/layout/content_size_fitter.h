#pragma once

#include "engine/scene/component.h"
#include "engine/ui/layout/layout_interfaces.h"

namespace engine {

/// Sizes its own node to what its layout elements ask for: a label to its text, a list's content to its children.
class ContentSizeFitter : public Component, public ILayoutSelfController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode HorizontalFit() const { return fit_[0]; }
  void SetHorizontalFit(FitMode mode);
  FitMode VerticalFit() const { return fit_[1]; }
  void SetVerticalFit(FitMode mode);

  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }
  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Fit(int axis);
  void SetDirty();

  FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
