#include <gtest/gtest.h>

#include <numeric>

#include "engine/scene/node.h"
#include "list_fixture.h"

namespace Tessary::UI {
namespace {

std::vector<int> Range(int first, int last) {
  std::vector<int> indexes(static_cast<size_t>(last - first + 1));
  std::iota(indexes.begin(), indexes.end(), first);
  return indexes;
}

class ScrollViewTest : public ListTest {
 protected:
  /// 100 cells of 200 under a top padding of 20 with gaps of 10: cell k spans y -20 - 210k down 200.
  engine::Ref<ScrollView> Spaced() { return VerticalList(100, 200, R"(padding_top="20" space="0 10")"); }
};

TEST_F(ScrollViewTest, LaysOutFromPaddingAndSpacingAndMakesItemsOnlyForWhatMeetsTheViewport) {
  engine::Ref<ScrollView> list = Spaced();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->GetDataByIndex(0)->presetPos(), glm::vec2(0, -20));
  EXPECT_EQ(list->GetDataByIndex(1)->presetPos(), glm::vec2(0, -230));
  EXPECT_EQ(list->GetDataByIndex(2)->presetPos(), glm::vec2(0, -440));
  EXPECT_FLOAT_EQ(list->ContentSize().y, 20 + 100 * 200 + 99 * 10);
  EXPECT_EQ(Shown(*list), Range(0, 4)) << "the fifth ends at -1060 and meets the view; the sixth starts at -1070";
  EXPECT_EQ(ItemsMade(*list), 5);
  const auto* cell = dynamic_cast<TestCell*>(list->FirstItem().Get());
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->GetNode().AnchoredPosition(), glm::vec2(540, -120)) << "its top-left corner at (0, -20)";
  EXPECT_EQ(cell->objName(), "Cell0");
}

TEST_F(ScrollViewTest, ScrollingRecyclesAtOneEndAndAddsAtTheOther) {
  engine::Ref<ScrollView> list = Spaced();
  ScrollTo(*list, 150);
  EXPECT_EQ(Shown(*list), Range(0, 5)) << "the head's bottom is still below the top; the tail's bottom rose";
  ScrollTo(*list, 250);
  EXPECT_EQ(Shown(*list), Range(1, 5)) << "the head's bottom passed the top; the tail's bottom is below the bottom";
  ScrollTo(*list, 100);
  EXPECT_EQ(Shown(*list), Range(0, 5)) << "scrolling back brings the head again";
  ScrollTo(*list, 3000);
  EXPECT_EQ(Shown(*list), Range(14, 18));
}

TEST_F(ScrollViewTest, ASteadyScrollThroughTheWholeListReusesTheSameItems) {
  engine::Ref<ScrollView> list = Spaced();
  int activations = 0;
  int recycled = 0;
  list->OnActivateItem.Add(list.Get(), [&activations](IScrollViewItemHandler&) { ++activations; });
  list->OnRecycleItem.Add(list.Get(), [&recycled](IScrollViewItemHandler&) { ++recycled; });
  ScrollTo(*list, 90);
  const int made = ItemsMade(*list);
  for (float y = 90; y < 20000; y += 90) ScrollTo(*list, y);
  EXPECT_EQ(ItemsMade(*list), made) << "no object made after the first frames";
  EXPECT_EQ(Shown(*list), Range(95, 99));
  EXPECT_GT(activations, 90);
  EXPECT_GT(recycled, 0);
}

TEST_F(ScrollViewTest, AnItemTakenBackInTheFrameItLeftIsNeverParked) {
  engine::Ref<ScrollView> list = Spaced();
  ScrollTo(*list, 230);  // Cell 0 leaves the top and its item shows cell 5.
  EXPECT_EQ(Shown(*list), Range(1, 5));
  EXPECT_EQ(ItemsMade(*list), 5);
  int recycles = 0;
  list->ForeachItem([&recycles](IScrollViewItemHandler& item) { recycles += static_cast<TestCell&>(item).recycles; });
  EXPECT_EQ(recycles, 0);
  ScrollTo(*list, 0);  // Cell 5 leaves the bottom and its item shows cell 0 again.
  ScrollTo(*list, 230);
  EXPECT_EQ(list->itemPool()->ChildCount(), 0u);
}

TEST_F(ScrollViewTest, AJumpOfAViewportOrMoreIsAFullRelayoutWithoutUpkeep) {
  struct Case {
    float jump;
    bool reuse_event;
  };
  for (const Case& c : {Case{999, true}, Case{1000, false}}) {
    engine::Ref<ScrollView> list = Spaced();
    int reuses = 0;
    int ups = 0;
    list->OnReuseItem.Add(list.Get(), [&reuses](MoveDirection) { ++reuses; });
    list->OnScrollUp.Add(list.Get(), [&ups](glm::vec2, glm::vec2) { ++ups; });
    ScrollTo(*list, c.jump);
    EXPECT_EQ(Shown(*list), Range(4, 9)) << c.jump;
    EXPECT_EQ(reuses > 0, c.reuse_event) << c.jump;
    EXPECT_EQ(ups, 1) << "the scroll event is raised either way";
    engine::Destroy(list->NodeRef());
    Step();
  }
}

TEST_F(ScrollViewTest, TinyMovesRaiseNoScrollWhileValueChangedComesEveryFrame) {
  engine::Ref<ScrollView> list = Spaced();
  int scrolls = 0;
  int changes = 0;
  list->OnScrollUp.Add(list.Get(), [&scrolls](glm::vec2, glm::vec2) { ++scrolls; });
  list->OnScrollDown.Add(list.Get(), [&scrolls](glm::vec2, glm::vec2) { ++scrolls; });
  list->OnValueChanged.Add(list.Get(), [&changes](glm::vec2, glm::vec2) { ++changes; });
  ScrollTo(*list, 0.1f);
  ScrollTo(*list, 0.2f);
  Step(3);
  EXPECT_EQ(scrolls, 0);
  EXPECT_EQ(changes, 5);
  ScrollTo(*list, 0.35f);
  EXPECT_EQ(scrolls, 1);
}

TEST_F(ScrollViewTest, AnimatedScrollsCentreTheEntryAndIgnoreCallsWhileRunning) {
  engine::Ref<ScrollView> list = Make(ListXml("ScrollView", R"(horizontal="false" padding_top="20" space="0 10")"));
  list->Init();
  Fill(*list, 100, {1080, 200});
  list->ScrollToItem(20);
  Step(40);
  EXPECT_FALSE(list->isTweening()) << "no entry has a place before the first layout";
  EXPECT_EQ(Y(*list), 0);

  list->Refresh(true);
  int finished = 0;
  list->ScrollToItem(20, 0.5f, [&finished] { ++finished; });
  EXPECT_TRUE(list->isTweening());
  EXPECT_TRUE(list->isAutoScrolling());
  list->ScrollToItem(40, 0.5f, [&finished] { finished += 10; });
  list->MoveToItem(40);
  Step(40);
  EXPECT_FLOAT_EQ(Y(*list), 20 + 20 * 210 - 500 + 100) << "entry 20 in the middle of the viewport";
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(list->isTweening());
  const std::vector<int> shown = Shown(*list);
  EXPECT_NE(std::find(shown.begin(), shown.end(), 20), shown.end());

  list->ScrollToItem(0, 1, [&finished] { ++finished; });
  Step(5);
  list->StopScroll(true);
  EXPECT_EQ(finished, 2) << "a stop that completes calls the finish";
  EXPECT_FLOAT_EQ(Y(*list), 0);
  list->MoveToItem(99);
  EXPECT_FLOAT_EQ(Y(*list), list->ContentSize().y - 1000) << "clamped to the end";
}

TEST_F(ScrollViewTest, EditingTheDataRenumbersAndShowsTheChange) {
  engine::Ref<ScrollView> list = Spaced();
  list->InsertData(0, std::make_shared<ScrollViewItemData>("Wide", -1, glm::vec2(1080, 600)));
  EXPECT_EQ(list->GetDataByIndex(1)->index(), 1);
  EXPECT_EQ(std::any_cast<int>(list->GetDataByIndex(1)->GetData()), 0);
  EXPECT_EQ(Shown(*list), Range(0, 2));
  list->DeleteData(0);
  list->DeleteData(500);
  list->InsertData(-1, std::make_shared<ScrollViewItemData>("Wide", -1));
  EXPECT_EQ(list->DataCount(), 100);
  EXPECT_EQ(Shown(*list), Range(0, 4));

  LogCapture log;
  list->Clear();
  list->Refresh(true);
  EXPECT_TRUE(Shown(*list).empty());
  EXPECT_TRUE(log.Has("ScrollView => __Refresh fail, data length is 0"));
  Step();
  EXPECT_EQ(list->itemPool()->ChildCount(), 6u) << "every item parked, none destroyed";
  list->Release();
  Step();
  EXPECT_EQ(list->itemPool()->ChildCount(), 0u);
}

TEST_F(ScrollViewTest, AMissingTemplateIsReportedAndItsEntryStaysUnshown) {
  engine::Ref<ScrollView> list = Make(ListXml("ScrollView", R"(horizontal="false")"));
  list->Init();
  LogCapture log;
  list->AddData(nullptr);
  list->AddData(std::make_shared<ScrollViewItemData>("Nothing", 0, glm::vec2(1080, 200)));
  Fill(*list, 3, {1080, 200});
  list->Refresh(true);
  EXPECT_TRUE(log.Has("ScrollView => __AddData, data is null"));
  EXPECT_TRUE(log.Has("Nothing"));
  EXPECT_EQ(Shown(*list), Range(1, 3));
}

}  // namespace
}  // namespace Tessary::UI
