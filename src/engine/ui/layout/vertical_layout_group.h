#pragma once

#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"

namespace engine {

/// Lines its children up from top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
};

}  // namespace engine
