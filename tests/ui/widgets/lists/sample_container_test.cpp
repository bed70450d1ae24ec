#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/widgets/scroll_rect.h"
#include "ui/widgets/lists/list_fixture.h"
#include "ui/widgets/lists/sample_container.h"

namespace Tessary::UI {
namespace {

/// A cell that counts what it is asked to show.
class CountingMono final : public SampleCellMono {
 public:
  void SampleInit(engine::Ref<engine::Node> newObj) override {
    SampleCellMono::SampleInit(std::move(newObj));
    ++made;
  }
  void RefreshData(const SampleData& data) override { shown.push_back(*std::static_pointer_cast<std::string>(data)); }
  void MoveToPosCB() override { ++arrivals; }
  static inline int made = 0;
  std::vector<std::string> shown;
  int arrivals = 0;
};
ENGINE_COMPONENT(CountingMono);

/// Containers 1080 x 300 over cells of 1080 x 100 (grids: 200 x 100).
class SampleContainerTest : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    CountingMono::made = 0;
    engine::Ref<engine::Node> holder = engine::Node::Create("templates", canvas);
    holder->SetActive(false);
    cell = engine::Node::Create("Cell", holder);
    cell->SetSizeDelta({1080, 100});
    cell->AddComponent<CountingMono>();
  }
  template <typename C>
  engine::Ref<C> Container() {
    engine::Ref<engine::Node> node = Box<HitArea>("list", {540, 960}, {1080, 300});
    engine::Node::Create("content", node);
    node->AddComponent<engine::ScrollRect>();
    return node->AddComponent<C>();
  }
  std::shared_ptr<SampleCellList> Cells(int count, std::vector<SampleData> data = {}) {
    auto cells = std::make_shared<SampleCellList>();
    for (int i = 0; i < count; ++i) {
      auto entry = std::make_shared<SampleCell>();
      entry->init(cell, i < static_cast<int>(data.size()) ? data[static_cast<size_t>(i)]
                                                          : std::make_shared<std::string>("row" + std::to_string(i)));
      cells->push_back(entry);
    }
    return cells;
  }
  static std::vector<int> Showing(const SampleContainer& list) {
    std::vector<int> shown;
    for (int i = 0; i < list.Count(); ++i) {
      if (list.getCurIndxCell(i)->getDisplayState()) shown.push_back(i);
    }
    return shown;
  }
  static CountingMono& Mono(const SampleContainer& list, int index) {
    return *list.getCurIndxCell(index)->ObjInstance()->GetComponent<CountingMono>();
  }

  engine::Ref<engine::Node> cell;
};

TEST_F(SampleContainerTest, AVerticalListShowsWhatOverlapsItsMaskAndReusesObjects) {
  engine::Ref<SampleVerticalContainer> list = Container<SampleVerticalContainer>();
  list->BeginOffset = 20;
  list->CellSpace = 10;
  list->EndOffset = 30;
  auto cells = Cells(10);
  list->setDatas(cells);
  EXPECT_EQ(list->getCurIndxCell(2)->getPos(), glm::vec2(0, 240));
  EXPECT_EQ(list->GetNode().Child(0)->SizeDelta(), glm::vec2(1080, 20 + 10 * 110 - 10 + 30));
  list->goToIndex(0);
  EXPECT_EQ(Showing(*list), std::vector<int>({0, 1, 2}));
  EXPECT_EQ(list->BottomIndex, 2);
  EXPECT_EQ(Mono(*list, 1).shown, std::vector<std::string>({"row1"}));

  list->goToIndex(5);
  EXPECT_FLOAT_EQ(list->GetNode().Child(0)->AnchoredPosition().y, 5 * 110);
  EXPECT_EQ(Showing(*list), std::vector<int>({4, 5, 6, 7})) << "row 5 below the top offset, row 4's foot above it";
  EXPECT_EQ(Mono(*list, 5).arrivals, 1) << "told that the list jumped to it";
  EXPECT_EQ(CountingMono::made, 4) << "the objects of rows 0 to 2 went on to show rows 4 to 6";
  list->goToIndex(99);
  EXPECT_EQ(Showing(*list), std::vector<int>({4, 5, 6, 7})) << "an index outside the list is ignored";

  list->setDatas(cells);
  EXPECT_EQ(Showing(*list), std::vector<int>({4, 5, 6, 7})) << "the list already held: nothing";
  list->setDatas(Cells(2));
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(cells->at(static_cast<size_t>(i))->ObjInstance()) << "parked first";
}

TEST_F(SampleContainerTest, ACellTouchingTheEdgeIsHiddenAndTheSameDataIsNotShownTwice) {
  engine::Ref<SampleVerticalContainer> list = Container<SampleVerticalContainer>();
  auto shared = std::make_shared<std::string>("shared");
  list->setDatas(Cells(6, {shared, nullptr, nullptr, shared}));
  list->goToIndex(0);
  EXPECT_EQ(Showing(*list), std::vector<int>({0, 1, 2})) << "row 3 starts exactly at the mask's bottom";
  CountingMono& first = Mono(*list, 0);
  list->GetNode().Child(0)->SetAnchoredPosition({0, 150});
  Step(2);
  EXPECT_EQ(Showing(*list), std::vector<int>({1, 2, 3, 4}));
  EXPECT_EQ(&Mono(*list, 3), &first) << "row 0's object came back for row 3";
  EXPECT_EQ(first.shown, std::vector<std::string>({"shared"})) << "the same data object: not shown again";
  list->refreshIfVisible();
  EXPECT_EQ(first.shown.size(), 1u);
}

TEST_F(SampleContainerTest, GridsJumpToTheRowOrColumnOfACell) {
  cell->SetSizeDelta({200, 100});
  engine::Ref<SampleGridContainer> grid = Container<SampleGridContainer>();
  grid->leftOffset = 40;
  grid->CellSpace = 20;
  grid->setDatas(Cells(20));
  EXPECT_EQ(grid->getCurIndxCell(5)->getPos(), glm::vec2(40 + 220, 120));
  EXPECT_EQ(grid->GetNode().Child(0)->SizeDelta(), glm::vec2(40 + 4 * 200 + 3 * 20, 4 * 120 + 100));
  grid->goToIndex(6);
  EXPECT_EQ(grid->GetNode().Child(0)->AnchoredPosition(), glm::vec2(0, 120)) << "the row that starts with cell 4";
  EXPECT_EQ(Showing(*grid), std::vector<int>({4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));

  engine::Ref<SampleGridHorizonContainer> columns = Container<SampleGridHorizonContainer>();
  columns->rowNum = 3;
  columns->setDatas(Cells(30));
  EXPECT_EQ(columns->getCurIndxCell(4)->getPos(), glm::vec2(200, 100));
  columns->goToIndex(4);
  EXPECT_EQ(columns->GetNode().Child(0)->AnchoredPosition(), glm::vec2(-200, 0)) << "the column of cell 3";
}

}  // namespace
}  // namespace Tessary::UI
