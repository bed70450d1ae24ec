/*
 * Asks for the room a grid of equal cells needs, then puts each child in its cell. The horizontal
 * input pass refreshes the child list and reports widths from the child count and the constraint;
 * the vertical one runs after the node's width is set, since a flexible grid turns that width into
 * a row count. Children get their width in the horizontal layout pass, but their final place on
 * both axes in the vertical one, when columns and rows are known. A setter that changes a value
 * ends in SetDirty, which asks for a rebuild.
 */
#include "engine/ui/layout/grid_layout_group.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/enum_names.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Rounds the quotient up, so a partly filled line counts as a whole one: 7 children at 3 per line
// give 3 lines, and 0 give 0. A divisor of zero or less returns `a` instead of dividing.
int CeilDiv(int a, int b) { return b > 0 ? a / b + (a % b != 0 ? 1 : 0) : a; }

// How many cells of `cell` with `spacing` between them fit in `room`; at least 1.
int CellsThatFit(float room, float cell, float spacing) {
  // Cells that take no room would make the divisor below zero or negative, so their number is
  // unlimited; callers clamp it or divide by it.
  if (cell + spacing <= 0) return std::numeric_limits<int>::max();
  // n cells have only n - 1 gaps, so one spacing is added to the room: 320 with cells of 100 and
  // spacing 10 gives 330 / 110 = 3. The small extra keeps float rounding from losing a cell that
  // fits exactly.
  return std::max(1, static_cast<int>(std::floor((room + spacing + 0.001f) / (cell + spacing))));
}

}  // namespace

ENGINE_COMPONENT(GridLayoutGroup);
ENGINE_ENUM(GridLayoutGroup::Corner, {{"UpperLeft", GridLayoutGroup::Corner::UpperLeft},
                                      {"UpperRight", GridLayoutGroup::Corner::UpperRight},
                                      {"LowerLeft", GridLayoutGroup::Corner::LowerLeft},
                                      {"LowerRight", GridLayoutGroup::Corner::LowerRight}});
ENGINE_ENUM(GridLayoutGroup::StartAxis, {{"Horizontal", GridLayoutGroup::StartAxis::Horizontal},
                                         {"Vertical", GridLayoutGroup::StartAxis::Vertical}});
ENGINE_ENUM(GridLayoutGroup::Constraint, {{"Flexible", GridLayoutGroup::Constraint::Flexible},
                                          {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
                                          {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}});

void GridLayoutGroup::SetCellSize(glm::vec2 size) {
  if (cell_size_ == size) return;
  cell_size_ = size;
  SetDirty();
}

void GridLayoutGroup::SetSpacing(glm::vec2 spacing) {
  if (spacing_ == spacing) return;
  spacing_ = spacing;
  SetDirty();
}

void GridLayoutGroup::SetStartCorner(Corner corner) {
  if (start_corner_ == corner) return;
  start_corner_ = corner;
  SetDirty();
}

void GridLayoutGroup::SetStartAxis(StartAxis axis) {
  if (start_axis_ == axis) return;
  start_axis_ = axis;
  SetDirty();
}

void GridLayoutGroup::SetConstraint(Constraint constraint) {
  if (constraint_ == constraint) return;
  constraint_ = constraint;
  SetDirty();
}

void GridLayoutGroup::SetConstraintCount(int count) {
  // Clamped before the comparison, so 0 or a negative count is the same as 1 and asks for no
  // rebuild if the count is already 1.
  count = std::max(count, 1);
  if (constraint_count_ == count) return;
  constraint_count_ = count;
  SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  // The base call refills the child list; counting before it would use the children of the last
  // rebuild.
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int count = static_cast<int>(RectChildren().size());
  int min_columns = 1, preferred_columns = 1;
  switch (constraint_) {
    case Constraint::FixedColumnCount:
      min_columns = preferred_columns = constraint_count_;
      break;
    case Constraint::FixedRowCount:
      min_columns = preferred_columns = CeilDiv(count, constraint_count_);
      break;
    case Constraint::Flexible:
      // Aims at a near-square grid, as the final width is not known yet: 5 children prefer
      // ceil(2.24) = 3 columns, while one column stays the minimum.
      preferred_columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
      break;
  }
  const auto width = [this](int columns) {
    return padding_.Horizontal() + (cell_size_.x + spacing_.x) * columns - spacing_.x;
  };
  SetLayoutInputForAxis(width(min_columns), width(std::max(min_columns, preferred_columns)), -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int count = static_cast<int>(RectChildren().size());
  int rows = 1;
  switch (constraint_) {
    case Constraint::FixedColumnCount:
      rows = CeilDiv(count, constraint_count_);
      break;
    case Constraint::FixedRowCount:
      rows = constraint_count_;
      break;
    case Constraint::Flexible:
      rows = CeilDiv(count, CellsThatFit(GetNode().Size().x - padding_.Horizontal(), cell_size_.x, spacing_.x));
      break;
  }
  const float height = padding_.Vertical() + (cell_size_.y + spacing_.y) * rows - spacing_.y;
  SetLayoutInputForAxis(height, height, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
  // Cells are placed once both axes are known; here they only take their size.
  for (const Ref<Node>& ref : RectChildren()) SetChildAlongAxis(*ref, 0, 0, cell_size_.x);
}

void GridLayoutGroup::SetLayoutVertical() {
  const auto& children = RectChildren();
  const int count = static_cast<int>(children.size());
  // std::clamp below needs an upper bound of at least 1, which an empty grid would not give.
  if (count == 0) return;
  const glm::vec2 size = GetNode().Size();
  int columns = 1, rows = 1;
  switch (constraint_) {
    case Constraint::FixedColumnCount:
      columns = constraint_count_;
      rows = CeilDiv(count, columns);
      break;
    case Constraint::FixedRowCount:
      rows = constraint_count_;
      columns = CeilDiv(count, rows);
      break;
    case Constraint::Flexible:
      columns = CellsThatFit(size.x - padding_.Horizontal(), cell_size_.x, spacing_.x);
      rows = CellsThatFit(size.y - padding_.Vertical(), cell_size_.y, spacing_.y);
      break;
  }
  // The cells that the children really fill, along the axis they run on first and then across it.
  int per_line = 1, used_columns = 1, used_rows = 1;
  // With 5 children at 3 per line and enough height, 3 columns and 2 rows are used. Alignment then
  // works on this block and not on cells that stay empty.
  if (start_axis_ == StartAxis::Horizontal) {
    per_line = std::max(columns, 1);
    used_columns = std::clamp(per_line, 1, count);
    used_rows = std::clamp(rows, 1, CeilDiv(count, per_line));
  } else {
    per_line = std::max(rows, 1);
    used_rows = std::clamp(per_line, 1, count);
    used_columns = std::clamp(columns, 1, CeilDiv(count, per_line));
  }
  const glm::vec2 required(used_columns * cell_size_.x + (used_columns - 1) * spacing_.x,
                           used_rows * cell_size_.y + (used_rows - 1) * spacing_.y);
  const glm::vec2 start(StartOffset(0, required.x), StartOffset(1, required.y));
  const bool from_right = start_corner_ == Corner::UpperRight || start_corner_ == Corner::LowerRight;
  const bool from_bottom = start_corner_ == Corner::LowerLeft || start_corner_ == Corner::LowerRight;
  for (int i = 0; i < count; ++i) {
    int column = start_axis_ == StartAxis::Horizontal ? i % per_line : i / per_line;
    int row = start_axis_ == StartAxis::Horizontal ? i / per_line : i % per_line;
    // Mirrors within the used block: with 3 used columns, the first child goes to column 2 when
    // starting from the right.
    if (from_right) column = used_columns - 1 - column;
    if (from_bottom) row = used_rows - 1 - row;
    Node& child = *children[static_cast<size_t>(i)];
    SetChildAlongAxis(child, 0, start.x + (cell_size_.x + spacing_.x) * column, cell_size_.x);
    SetChildAlongAxis(child, 1, start.y + (cell_size_.y + spacing_.y) * row, cell_size_.y);
  }
}

void GridLayoutGroup::Bind(Fields& fields) {
  LayoutGroup::Bind(fields);
  fields("cell_size", cell_size_)("spacing", spacing_)("start_corner", start_corner_)("start_axis", start_axis_)(
      "constraint", constraint_)("constraint_count", constraint_count_);
}

}  // namespace engine
