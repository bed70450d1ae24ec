/*
 * Drives a ScrollRect through drags, flings and changes made by code, and reads the result from
 * the content's anchored position and the rect's velocity. Most cases call the drag handlers
 * directly with events made by At, which gives them exact control over missing or repeated calls;
 * the fling goes through the fixture's Drag instead. Step lets frames pass, during which coasting,
 * pulling back and announcements take place.
 */
#include <vector>

#include "engine/ui/events/pointer_event.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "ui_fixture.h"

namespace engine {
namespace {

/// A vertical list: a viewport of 800 x 1000 at the screen's centre over content 3000 high, whose anchored y is the
/// distance scrolled down from the top.
class ScrollRectTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    list = Box("list", {540, 960}, {800, 1000});
    scroll = list->AddComponent<ScrollRect>();
    content = Node::Create("content", list);
    // Anchor and pivot are both the top-left corner, so an anchored y of 0 shows the top and
    // scrolling down raises it. The furthest position is 3000 - 1000 = 2000.
    content->SetAnchors({0, 1}, {0, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta({800, 3000});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
  }

  float Y() const { return content->AnchoredPosition().y; }

  // Fills in the position alone; the other fields keep their defaults.
  static PointerEventData At(glm::vec2 point) {
    PointerEventData event;
    event.position = point;
    return event;
  }

  Ref<Node> list;
  Ref<ScrollRect> scroll;
  Ref<Node> content;
};

TEST_F(ScrollRectTest, ClampedStopsAtTheEdgeWhileElasticStretchesAndPullsBack) {
  struct Case {
    ScrollRect::MovementType type;
    bool stretches;
  };
  for (const Case& c :
       {Case{ScrollRect::MovementType::Clamped, false}, Case{ScrollRect::MovementType::Elastic, true}}) {
    // Both cases share one list, so position and velocity are reset to keep the first from leaking
    // into the second.
    content->SetAnchoredPosition({0, 0});
    scroll->StopMovement();
    scroll->SetMovementType(c.type);
    // Pull the top of the list 300 down from the top edge.
    PointerEventData event = At({540, 960});
    scroll->OnBeginDrag(event);
    event.position = {540, 660};
    scroll->OnDrag(event);
    if (c.stretches) {
      EXPECT_LT(Y(), -50);
      EXPECT_GT(Y(), -300) << "it stretches less than the finger moves";
    } else {
      EXPECT_NEAR(Y(), 0, 1e-3);
    }
    scroll->OnEndDrag(event);
    Step(60);
    EXPECT_NEAR(Y(), 0, 0.01) << "back at the edge after a second";
  }
}

TEST_F(ScrollRectTest, TheMovementTypeCanChangeInTheMiddleOfADrag) {
  PointerEventData event = At({540, 960});
  scroll->OnBeginDrag(event);
  event.position = {540, 760};
  scroll->OnDrag(event);
  // No movement type has been set, so this shows that the default one stretches past the edge.
  EXPECT_LT(Y(), 0);
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  // The finger goes on pulling down past the top, yet the new type applies at this very step and
  // puts the content back at the edge.
  event.position = {540, 700};
  scroll->OnDrag(event);
  EXPECT_NEAR(Y(), 0, 1e-3);
  scroll->OnEndDrag(event);
}

TEST_F(ScrollRectTest, NormalizedPositionIsOneAtTheTopAndIsAnnounced) {
  std::vector<float> heard;
  scroll->on_value_changed.Add(scroll.Get(), [&heard](glm::vec2 position) { heard.push_back(position.y); });
  Step();
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(Y(), 2000) << "the bottom of the content at the bottom of the view";
  // The position counts up from the bottom: (1 - 0.25) * 2000 = 1500.
  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(Y(), 1500);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.25f);
  Step();
  ASSERT_FALSE(heard.empty());
  // Checking the last value alone leaves open how many announcements the two changes make.
  EXPECT_FLOAT_EQ(heard.back(), 0.25f);
  const size_t count = heard.size();
  Step(3);
  EXPECT_EQ(heard.size(), count) << "nothing moved, nothing to announce";
}

TEST_F(ScrollRectTest, AFlingCarriesOnAndSlowsDownUntilStopped) {
  Drag({540, 500}, {540, 900}, 4);  // 100 points a frame, upward: further down the list.
  const float after_release = Y();
  // 100 points a frame at 60 frames a second is 6000 a second, the ceiling used for the slowed
  // speed below.
  ASSERT_GT(scroll->Velocity().y, 1000);
  Step(10);
  EXPECT_GT(Y(), after_release + 100);
  const float speed = scroll->Velocity().y;
  EXPECT_LT(speed, 6000);
  Step(10);
  EXPECT_LT(scroll->Velocity().y, speed) << "it decelerates";
  scroll->StopMovement();
  const float stopped = Y();
  Step(10);
  EXPECT_EQ(Y(), stopped);
}

TEST_F(ScrollRectTest, ItIsInMotionWhileDraggedOrCoastingAndAFrameLonger) {
  Step(2);
  EXPECT_FALSE(ScrollRect::AnyInMotion()) << "at rest";
  PointerEventData event = At({540, 500});
  scroll->OnBeginDrag(event);
  Step();
  EXPECT_TRUE(ScrollRect::AnyInMotion()) << "held by the finger, even before it moves";
  event.position = {540, 900};
  scroll->OnDrag(event);
  Step();
  scroll->OnEndDrag(event);
  Step(3);
  // Makes sure the release left some speed; without it the check for coasting would prove nothing.
  ASSERT_NE(scroll->Velocity(), glm::vec2(0));
  EXPECT_TRUE(ScrollRect::AnyInMotion()) << "coasting";
  scroll->StopMovement();
  Step();
  EXPECT_TRUE(ScrollRect::AnyInMotion()) << "the frame after the last move";
  Step();
  EXPECT_FALSE(ScrollRect::AnyInMotion());
  // Runs once the motion has died out, so a true result could come from this jump alone.
  scroll->SetVerticalNormalizedPosition(0.5f);
  Step();
  EXPECT_FALSE(ScrollRect::AnyInMotion()) << "moved by code, not flung";
}

TEST_F(ScrollRectTest, ItIsFrozenWhileDisabled) {
  // Disabling has to drop this speed, not just pause it: the velocity reads zero while the rect is
  // still off.
  scroll->SetVelocity({0, 3000});
  scroll->SetEnabled(false);
  Step(5);
  EXPECT_EQ(Y(), 0);
  EXPECT_EQ(scroll->Velocity(), glm::vec2(0));
  PointerEventData event = At({540, 500});
  scroll->OnBeginDrag(event);
  event.position = {540, 900};
  scroll->OnDrag(event);
  EXPECT_EQ(Y(), 0);
  scroll->SetEnabled(true);
  // Enabling does not revive the ignored begin, so this step has no drag to continue.
  scroll->OnDrag(event);
  EXPECT_EQ(Y(), 0) << "the begin came while it was disabled";
}

TEST_F(ScrollRectTest, StrayAndRepeatedDragCallsAreHarmless) {
  PointerEventData event = At({540, 500});
  scroll->OnEndDrag(event);  // An end with no begin.
  event.position = {540, 800};
  scroll->OnDrag(event);  // A step with no begin.
  EXPECT_EQ(Y(), 0);

  scroll->OnBeginDrag(event);
  Step(120);  // The first step comes long after the begin.
  event.position = {540, 900};
  scroll->OnDrag(event);
  // The drag began at 800, where the event stood by then, so moving to 900 scrolls by 100 however
  // many frames lie between.
  EXPECT_FLOAT_EQ(Y(), 100);
  scroll->OnBeginDrag(event);  // A second begin with no end: the drag starts again from here.
  event.position = {540, 950};
  scroll->OnDrag(event);
  // The new begin takes 900 as its start and the content's 100 as its base: 100 + 50 = 150.
  EXPECT_FLOAT_EQ(Y(), 150);
  scroll->OnEndDrag(event);
  EXPECT_FALSE(scroll->IsDragging());
}

TEST_F(ScrollRectTest, ContentMovedOrResizedByCodeMidDragOrMidFlingIsTakenAsItIs) {
  PointerEventData event = At({540, 500});
  scroll->OnBeginDrag(event);
  event.position = {540, 600};
  scroll->OnDrag(event);
  EXPECT_FLOAT_EQ(Y(), 100);
  content->SetAnchoredPosition({0, 1000});  // A jump by code, such as a list scrolled to an item.
  event.position = {540, 650};
  scroll->OnDrag(event);
  // This step adds its own 50 to 1000. Measured from the begin, at 500 with the content at 0, it
  // would have fallen back to 150.
  EXPECT_FLOAT_EQ(Y(), 1050) << "the drag goes on from where the code put the content";
  scroll->OnEndDrag(event);

  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  scroll->SetVelocity({0, 5000});
  Step();
  // The content is past 1000 at this point, while the shorter list can scroll no further than 1500
  // - 1000 = 500.
  content->SetSizeDelta({800, 1500});  // The list lost items during the fling.
  Step(2);
  EXPECT_NEAR(Y(), 500, 1e-3) << "held at the new end";
  EXPECT_EQ(scroll->Velocity().y, 0) << "a list held at its end has stopped";
  Step(60);
  EXPECT_NEAR(Y(), 500, 1e-3);
}

}  // namespace
}  // namespace engine
