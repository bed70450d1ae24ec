/*
 * Checks how lists respond to real mouse input: the coasting after a fling, the stretch and spring
 * back at the ends, and the choice between two nested lists. The first tests use one vertical
 * list, where dragging up the screen increases the content's y. The nested tests put a vertical
 * list inside a horizontal one and check which of them takes a drag, judged by its direction and
 * the drag thresholds.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "list_fixture.h"

namespace Tessary::UI {
namespace {

/// Lists driven through the real input path: presses, moves and releases of the mouse at screen points.
class ListFeelTest : public ListTest {};

TEST_F(ListFeelTest, AFlingCoastsOnAndSlowsDownWhileItemsKeepComing) {
  // The content is 200 x 200 = 40000 high, so the fling cannot reach the end and what slows it is
  // not the edge.
  engine::Ref<ScrollView> list = VerticalList(200, 200, R"(drag_y="20")");
  Drag({540, 500}, {540, 1100}, 4);
  const float released = Y(*list);
  ASSERT_GT(released, 400);
  Step(10);
  const float coasted = Y(*list);
  EXPECT_GT(coasted, released + 200) << "inertia carries the list on";
  const float speed = list->Velocity().y;
  Step(20);
  EXPECT_LT(list->Velocity().y, speed) << "and it slows down";
  const std::vector<int> shown = Shown(*list);
  ASSERT_FALSE(shown.empty());
  // Item i spans i x 200 to (i + 1) x 200, so the first shown must start at or above the top edge
  // and the last must end at or below the bottom one.
  EXPECT_LE(shown.front() * 200, Y(*list));
  EXPECT_GE((shown.back() + 1) * 200, Y(*list) + 1000) << "the viewport is covered wherever the fling is";
}

TEST_F(ListFeelTest, PulledPastAnEndItStretchesLessThanTheFingerAndSpringsBack) {
  engine::Ref<ScrollView> list = VerticalList(20, 200, R"(drag_y="20")");
  Press({540, 1300});
  for (int i = 1; i <= 6; ++i) MoveTo({540, 1300.f - 100 * i});
  EXPECT_LT(Y(*list), -100) << "the top comes away from the edge";
  EXPECT_GT(Y(*list), -600) << "but less than the finger moved";
  Release({540, 700});
  Step(60);
  EXPECT_NEAR(Y(*list), 0, 0.01);
  EXPECT_EQ(Shown(*list).front(), 0);
}

TEST_F(ListFeelTest, AShortListPulledOutOfViewShowsItsItemsAgainWhenItSpringsBack) {
  engine::Ref<ScrollView> list = VerticalList(2, 100, R"(drag_y="20")");
  Press({540, 800});
  for (int i = 1; i <= 6; ++i) MoveTo({540, 800.f + 100 * i});
  // The two cells are 200 high together, so beyond 200 nothing is left in the viewport.
  ASSERT_GT(Y(*list), 200) << "both cells pulled above the top";
  EXPECT_TRUE(Shown(*list).empty());
  Release({540, 1400});
  Step(60);
  EXPECT_NEAR(Y(*list), 0, 0.01);
  EXPECT_EQ(Shown(*list), std::vector<int>({0, 1}));
}

/// A vertical list on a page of a horizontal list.
class NestedListTest : public ListTest {
 protected:
  // The outer list comes first because the inner one is created inside its content. That content
  // is three pages of 1080; the inner list sits at 1080, on the second page, and the content is
  // moved to -1080 to bring it into view.
  void SetUp() override {
    ListTest::SetUp();
    outer = Make(ListXml("ScrollView", R"(vertical="false" drag_x="20")", "1080 1000", "1080 1000"));
    outer->Init();
    outer->SetContentWidth(3240);
    outer->SetContentAnchoredPosition({-1080, 0});
    inner = Make(ListXml("ScrollView", R"(horizontal="false" drag_y="20" anchor="top-left" pos="1080 0")"),
                 outer->Content());
    inner->Init();
    Fill(*inner, 50, {1080, 200});
    inner->Refresh(true);
    Step();
  }

  float X() const { return outer->ContentPosition().x; }

  engine::Ref<ScrollView> outer;
  engine::Ref<ScrollView> inner;
};

TEST_F(NestedListTest, ASidewaysDragGoesToTheOuterListFromItsFirstStep) {
  Press({540, 960});
  MoveTo({590, 965});  // The drag begins here, past the press threshold, mostly sideways.
  EXPECT_TRUE(inner->isTriggerParentScroll()) << "handed on at the first step";
  EXPECT_FALSE(inner->isTriggerScroll());
  MoveTo({740, 1000});
  // The distance is counted from 590, where the drag began, not from the press at 540: 740 - 590 =
  // 150. The finger also rose by 35 since then, which the inner list ignores.
  EXPECT_NEAR(X(), -1080 + 150, 1) << "the page follows the finger from where the drag began";
  EXPECT_EQ(Y(*inner), 0);
  Release({740, 1000});
  EXPECT_FALSE(outer->isDrag()) << "the end is passed on too";
}

TEST_F(NestedListTest, AnUpwardDragScrollsTheInnerListPastItsThresholdAndKeepsItsEnd) {
  Press({540, 900});
  // The finger has moved 15 up, less than the 20 of drag_y, so the list does not scroll yet.
  MoveTo({541, 915});  // The drag begins here, past the press threshold but under the list's own.
  EXPECT_EQ(Y(*inner), 0);
  MoveTo({542, 960});
  EXPECT_TRUE(inner->isTriggerScroll());
  EXPECT_GT(Y(*inner), 0);
  MoveTo({560, 1100});
  // Once past the threshold the list catches up, moving the full 185 with none of the first 20
  // lost.
  EXPECT_NEAR(Y(*inner), 1100 - 915, 1) << "the list follows the finger from where the drag began";
  EXPECT_FLOAT_EQ(X(), -1080) << "the page stays";
  Release({560, 1100});
  EXPECT_FALSE(inner->isDrag());
  EXPECT_TRUE(outer->isDrag()) << "the outer list heard the begin but, as the inner list scrolled, not the end";
}

}  // namespace
}  // namespace Tessary::UI
