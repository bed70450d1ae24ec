#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/layout/layout_group.h"

namespace engine {

/// Places its children in cells of one size, row by row (or column by column) from a starting corner. Cell size,
/// spacing, padding and the column or row count may change at any time.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class StartAxis { Horizontal, Vertical };
  /// Flexible fits as many columns as the width allows.
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  glm::vec2 CellSize() const { return cell_size_; }
  void SetCellSize(glm::vec2 size);
  glm::vec2 Spacing() const { return spacing_; }
  void SetSpacing(glm::vec2 spacing);
  Corner StartCorner() const { return start_corner_; }
  void SetStartCorner(Corner corner);
  StartAxis GetStartAxis() const { return start_axis_; }
  void SetStartAxis(StartAxis axis);
  Constraint GetConstraint() const { return constraint_; }
  void SetConstraint(Constraint constraint);
  /// The columns or rows of a fixed constraint; at least 1.
  int ConstraintCount() const { return constraint_count_; }
  void SetConstraintCount(int count);

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
  void Bind(Fields& fields) override;

 private:
  glm::vec2 cell_size_{100, 100};
  glm::vec2 spacing_{0, 0};
  Corner start_corner_ = Corner::UpperLeft;
  StartAxis start_axis_ = StartAxis::Horizontal;
  Constraint constraint_ = Constraint::Flexible;
  int constraint_count_ = 2;
};

}  // namespace engine
