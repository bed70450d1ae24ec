/*
 * Lays children out in a row by running the shared line code with `vertical` false on both axes.
 */
#include "engine/ui/layout/horizontal_layout_group.h"

namespace engine {

ENGINE_COMPONENT(HorizontalLayoutGroup);

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
  // Refills the child list that CalcAlongAxis reads, so it must come first.
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, false);
}

void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

}  // namespace engine
