/*
 * Checks how the grid lays cells out in lines of straightCount, with spacers on lines of their
 * own, and which cells it shows while scrolling. The fixture sets the cells per line after Init
 * and before Refresh, which computes the positions. A vertical grid fills rows from left to right;
 * a horizontal one fills columns from top to bottom.
 */
#include <gtest/gtest.h>

#include "list_fixture.h"
#include "ui/widgets/lists/grid_view.h"

namespace Tessary::UI {
namespace {

class GridTest : public ListTest {
 protected:
  engine::Ref<GridView> Grid(std::string_view attributes, int perLine) {
    engine::Ref<GridView> grid = Make<GridView>(ListXml("GridView", attributes));
    grid->Init();
    grid->straightCount = perLine;
    return grid;
  }
  static void Cells(GridView& grid, int count, glm::vec2 size) { Fill(grid, count, size); }
  static void Spacer(GridView& grid, glm::vec2 size) {
    // The last argument marks the entry as a spacer; its data value is -1, since it stands for no
    // cell.
    grid.AddData(std::make_shared<ScrollViewItemData>("Cell", -1, size, true));
  }
  static glm::vec2 At(const GridView& grid, int index) { return grid.GetDataByIndex(index)->presetPos(); }
};

TEST_F(GridTest, RowsOfCellsWithSpacersOnLinesOfTheirOwn) {
  engine::Ref<GridView> grid = Grid(R"(horizontal="false" space="10 10")", 3);
  Spacer(*grid, {1080, 40});
  Cells(*grid, 5, {100, 100});
  Spacer(*grid, {1080, 50});
  Cells(*grid, 1, {100, 100});
  grid->Refresh(true);
  EXPECT_EQ(At(*grid, 0), glm::vec2(0, 0)) << "a first spacer closes no row";
  // The first spacer is 40 high and the gap 10, so the cells start at -50.
  const float top = -50;
  EXPECT_EQ(At(*grid, 1), glm::vec2(0, top));
  EXPECT_EQ(At(*grid, 2), glm::vec2(110, top));
  EXPECT_EQ(At(*grid, 3), glm::vec2(220, top));
  EXPECT_EQ(At(*grid, 4), glm::vec2(0, top - 110));
  EXPECT_EQ(At(*grid, 5), glm::vec2(110, top - 110));
  EXPECT_EQ(At(*grid, 6), glm::vec2(0, top - 220)) << "the spacer closed the half row";
  // The spacer of 50 and its gap of 10 add 60 to the 220 before it.
  EXPECT_EQ(At(*grid, 7), glm::vec2(0, top - 280));
  EXPECT_EQ(Shown(*grid).size(), 8u);

  engine::Ref<GridView> idle = Grid(R"(horizontal="false")", 0);
  Cells(*idle, 3, {100, 100});
  idle->Refresh(true);
  EXPECT_FALSE(idle->GetDataByIndex(0)->IsPresetPosValid()) << "no layout without cells per row";
}

TEST_F(GridTest, AHorizontalGridKeepsTheLeftPaddingAroundSpacers) {
  engine::Ref<GridView> grid = Grid(R"(vertical="false" padding_left="30" space="10 10")", 3);
  Cells(*grid, 4, {100, 100});
  Spacer(*grid, {60, 1000});
  Cells(*grid, 1, {100, 100});
  grid->Refresh(true);
  EXPECT_EQ(At(*grid, 2), glm::vec2(30, -220));
  // Between cell columns the plain gap applies: 30 + 100 + 10 = 140. Around a spacer the left
  // padding of 30 takes its place.
  EXPECT_EQ(At(*grid, 3), glm::vec2(140, 0));
  EXPECT_EQ(At(*grid, 4), glm::vec2(140 + 100 + 30, 0)) << "30, not 10, after the part-filled column";
  EXPECT_EQ(At(*grid, 5), glm::vec2(270 + 60 + 30, 0));
}

TEST_F(GridTest, WholeRowsComeInAtMostTenEntriesAFrame) {
  engine::Ref<GridView> grid = Grid(R"(horizontal="false")", 3);
  // Three cells of 360 fill the width, and with no gaps row n starts at n x 100, holding indexes
  // 3n to 3n + 2.
  Cells(*grid, 300, {360, 100});
  grid->Refresh(true);
  EXPECT_EQ(Shown(*grid).back(), 32) << "eleven rows: the last one touches the bottom edge";
  ScrollTo(*grid, 150);
  EXPECT_EQ(Shown(*grid).front(), 3);
  EXPECT_EQ(Shown(*grid).back(), 35) << "the next row came in whole";
  // The bottom edge is now at 2050, which would need index 62, but 35 + 10 = 45 is as far as one
  // frame goes. That limit can stop inside a row, as 45 is the first cell of its row.
  ScrollTo(*grid, 1050);
  EXPECT_EQ(Shown(*grid).back(), 45) << "no more than ten in one frame";
  ScrollTo(*grid, 1100);
  EXPECT_EQ(Shown(*grid).back(), 55);
  // The move of 3950 exceeds the viewport's 1000. Rows 50 to 60 are filled at once, free of the
  // limit of ten.
  ScrollTo(*grid, 5050);
  EXPECT_EQ(Shown(*grid).front(), 150);
  EXPECT_EQ(Shown(*grid).back(), 182) << "a jump of a viewport or more lays everything out again";
}

TEST_F(GridTest, AShortGridPulledOutOfViewComesBack) {
  engine::Ref<GridView> grid = Grid(R"(horizontal="false" drag_y="20")", 3);
  Cells(*grid, 3, {360, 100});
  grid->Refresh(true);
  Press({540, 800});
  for (int i = 1; i <= 6; ++i) MoveTo({540, 800.f + 100 * i});
  ASSERT_TRUE(Shown(*grid).empty());
  Release({540, 1400});
  Step(60);
  EXPECT_EQ(Shown(*grid), std::vector<int>({0, 1, 2}));
}

}  // namespace
}  // namespace Tessary::UI
