#pragma once

#include "ui/widgets/lists/scroll_view.h"

namespace Tessary::UI {

/// A list laid out as a grid: a vertical grid fills rows of `straightCount` cells and stacks them downward, a
/// horizontal one fills columns and places them rightward. A spacer entry ends the current row or column and takes
/// a line of its own, for headers and gaps between cells.
class GridView : public ScrollView {
 public:
  void Bind(engine::Fields& fields) override;

  /// Cells per row of a vertical grid, or per column of a horizontal one.
  int straightCount = 1;

 protected:
  void OnScrollUpStep(bool isCheck) override;
  void OnScrollDownStep(bool isCheck) override;
  void OnScrollLeftStep(bool isCheck) override;
  void OnScrollRightStep(bool isCheck) override;
  void OnCalculateItemPos() override;
  void OnCalculateItemPosByHorizontal() override;
  void OnCalculateItemPosByVertical() override;
  void OnRefresh() override;

  void CheckFirstStrandIsNeedRecycle() { CheckFirstItemIsNeedRecycle(); }
  void CheckLastStrandIsNeedRecycle() { CheckLastItemIsNeedRecycle(); }
  /// Shows the entries after the tail that start before the viewport's far edge, at most ten a frame.
  void CheckLastStrandIsNeedUpdate();
  /// Shows the entries before the head that end after the viewport's near edge, at most ten a frame.
  void CheckFirstStrandIsNeedUpdate();
};

}  // namespace Tessary::UI
