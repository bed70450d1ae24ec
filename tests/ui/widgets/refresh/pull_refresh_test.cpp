/*
 * Sets a list to a chosen content position, raises its touch-end event and counts which refresh
 * handlers the component calls. Positions decide the outcome: with 3000 of content in a viewport
 * of 1000, the list ends at 2000, a pull-up needs 2150, a pull-down needs -120 and the tail begins
 * at 1700. A handler's answer tells the component whether a load began, and that decides if the
 * list is held or let go. A started load stays until FinishRefresh or ForceFinish is called.
 */
#include <gtest/gtest.h>

#include "engine/ui/events/pointer_event.h"
#include "ui/widgets/lists/list_fixture.h"
#include "ui/widgets/refresh/pull_refresh.h"

namespace Tessary::UI {
namespace {

/// A list 3000 high in a viewport of 1000, with a pull-down, a pull-up of 150 and a tail of 300.
class PullRefreshTest : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    list = VerticalList(
        15, 200,
        R"(class="PullRefresh" pull_down_enable="true" pull_down_height="120" pull_down_elastic_height="100"
                           pull_up_enable="true" pull_up_height="150" pull_up_elastic_height="80" pull_up_tip="#tip"
                           tail_enable="true" tail_height="300" tail_interval="2")");
    pull = list->GetNode().GetComponent<PullRefresh>();
    Step();
    // The comma expression counts the call and then returns the answer the test has set, so a
    // handler that declines is counted as well.
    pull->SetPullDownAction(pull.Get(), [this] { return ++downs, down_answer; });
    pull->SetPullUpAction(pull.Get(), [this] { return ++ups, up_answer; });
    pull->SetTailRefreshAction(pull.Get(), [this] { return ++tails, tail_answer; });
  }

  /// The finger lifts with the content at `y`, having moved by `dy` since the press.
  void Release(float y, float dy) {
    // A frame there first, as the finger held it, so that the list's upkeep sees no jump.
    list->SetContentPosition({0, y}, false);
    Step();
    // Set again because the frame just run may have moved the list, as its elasticity does past
    // either end. Without it a threshold such as 2150 could not be tested to the unit.
    list->SetContentPosition({0, y}, false);
    list->StopMovement();
    engine::PointerEventData event;
    event.press_position = {540, 900};
    // A positive dy is an upward finger, which moves the list towards its end.
    event.position = {540, 900 + dy};
    list->OnTouchScrollEnd.Raise(event.press_position, event.position, event);
    Step();
  }

  engine::Ref<ScrollView> list;
  engine::Ref<PullRefresh> pull;
  int downs = 0, ups = 0, tails = 0;
  // True means that a load started. The default false lets one test release many times without the
  // list being held.
  bool down_answer = false, up_answer = false, tail_answer = false;
};

TEST_F(PullRefreshTest, AnUpwardReleasePullsUpPastTheEndOrElseChecksTheTail) {
  Release(2149, 50);
  EXPECT_EQ(ups, 0);
  EXPECT_EQ(tails, 1) << "1000 + 300 from the end: within the tail";
  // One unit more than above changes the outcome: 2000 + 150 is reached, so the pull-up runs and
  // the tail is not checked in the same release.
  Release(2150, 50);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(tails, 1);
  EXPECT_EQ(pull->status(), PullRefresh::Status::None) << "a handler that starts nothing lets the list go";
  // From 1600 there are 1400 left to the end, more than the 1000 + 300 that the tail allows.
  Release(1600, 50);
  EXPECT_EQ(tails, 1) << "too far from the end";
  Release(2000, -50);
  EXPECT_EQ(tails, 1) << "a downward release never checks the tail";
  Release(-120, -50);
  EXPECT_EQ(downs, 1);
  Release(-119, -50);
  EXPECT_EQ(downs, 1);
}

TEST_F(PullRefreshTest, AWheelTurnTowardsTheEndChecksTheTail) {
  list->SetContentPosition({0, 1600}, false);
  Step();
  engine::PointerEventData wheel;
  // A negative wheel delta turns towards the end. The handler runs within OnScroll, so no frame is
  // needed before the count is read.
  wheel.scroll_delta = {0, -1};
  list->OnScroll(wheel);
  EXPECT_EQ(tails, 0) << "too far from the end";
  list->SetContentPosition({0, 2100}, false);
  Step();
  list->OnScroll(wheel);
  EXPECT_EQ(tails, 1) << "within the tail";
  wheel.scroll_delta = {0, 1};
  list->OnScroll(wheel);
  EXPECT_EQ(tails, 1) << "a turn towards the top never checks it";
  EXPECT_EQ(ups, 0) << "nor does the wheel pull";
}

TEST_F(PullRefreshTest, AStartedLoadHoldsTheListWithItsTipUntilFinished) {
  up_answer = true;
  Release(2300, 80);
  EXPECT_TRUE(pull->IsWaitPullUpRefresh());
  EXPECT_FALSE(list->Enabled());
  // A third of a second is enough for the list to settle from 2300 to the elastic height of 80
  // past its end.
  Step(20);
  EXPECT_FLOAT_EQ(Y(*list), 3000 - 1000 + 80) << "held just past the end";
  EXPECT_TRUE(list->GetNode().FindDescendant("tip")->ActiveSelf());
  pull->FinishRefresh();
  EXPECT_EQ(pull->status(), PullRefresh::Status::None);
  EXPECT_TRUE(list->Enabled());
  EXPECT_FALSE(list->GetNode().FindDescendant("tip")->ActiveSelf());
  Step(60);
  EXPECT_NEAR(Y(*list), 2000, 0.5) << "the list's own elasticity brings it back";

  down_answer = true;
  Release(-200, -80);
  EXPECT_TRUE(pull->IsWaitPullDownRefresh());
  Step(20);
  // ForceFinish puts the list at 0 within the call, whereas FinishRefresh above only let go and
  // left the way back to the list.
  pull->ForceFinish();
  EXPECT_FLOAT_EQ(Y(*list), 0);
}

TEST_F(PullRefreshTest, TheTailCoolsDownOnlyAfterALoadStarted) {
  // 2100 is past the end but short of the 150 a pull-up needs, so these releases go to the tail.
  Release(2100, 40);
  Release(2100, 40);
  EXPECT_EQ(tails, 2) << "no cool-down when nothing started";
  tail_answer = true;
  Release(2100, 40);
  Release(2100, 40);
  EXPECT_EQ(tails, 3);
  // 121 frames are just over the two seconds of tail_interval. No finish call comes between, so
  // the time alone opens the tail again.
  Step(121);
  Release(2100, 40);
  EXPECT_EQ(tails, 4) << "after two seconds";

  pull->SetEnabled(false);
  Release(2300, 40);
  EXPECT_EQ(ups, 0) << "a disabled component ignores releases";
}

TEST_F(PullRefreshTest, WithoutAListNothingHappens) {
  engine::Ref<engine::Node> node = engine::Node::Create("bare", canvas);
  engine::Ref<PullRefresh> bare = node->AddComponent<PullRefresh>();
  bare->Init();
  bare->FinishRefresh();
  bare->ForceFinish();
  Step();
  EXPECT_EQ(bare->status(), PullRefresh::Status::None);
}

}  // namespace
}  // namespace Tessary::UI
