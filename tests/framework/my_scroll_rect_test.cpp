/*
 * Simulates pointer drags on a vertical MyScrollRect and compares the content's position before
 * and after with the drag callbacks that fired. The callbacks append to one list, so a test can
 * check their order, or clear the list between two drags. Drags come either from the fixture's
 * simulated player or straight through the CallOn methods.
 */
#include <gtest/gtest.h>

#include "engine/ui_fixture.h"
#include "framework/widgets/my_scroll_rect.h"

namespace CFrameWork {
namespace {

/// A vertical scroller over the whole screen with a tall content, which records its drag handlers.
class MyScrollRectTest : public engine::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::Ref<engine::Node> view = Box("view", {540, 960}, {1080, 1920});
    content = engine::Node::Create("content", view);
    // 6000 points of content in a view 1920 high leave 4080 to scroll through.
    content->SetSizeDelta({1080, 6000});
    scroll = view->AddComponent<MyScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    // Without inertia the content does not glide on after a drag, so positions can be compared
    // right away.
    scroll->SetInertia(false);
    scroll->onDragBegin = [this](engine::PointerEventData&) { seen.push_back("begin"); };
    scroll->onDraging = [this](engine::PointerEventData&) { seen.push_back("drag"); };
    scroll->onDragEnd = [this](engine::PointerEventData&) { seen.push_back("end"); };
  }
  bool Saw(const std::string& what) const { return std::find(seen.begin(), seen.end(), what) != seen.end(); }

  engine::Ref<engine::Node> content;
  engine::Ref<MyScrollRect> scroll;
  std::vector<std::string> seen;
};

TEST_F(MyScrollRectTest, AMostlySidewaysDragIsLeftForAnotherScrollerButItsEndIsStillTold) {
  const glm::vec2 start = content->AnchoredPosition();
  // 400 points across against 60 along the scroll axis: the drag counts as sideways, so begin and
  // drag are not told.
  Drag({300, 900}, {700, 960});
  EXPECT_EQ(content->AnchoredPosition(), start);
  EXPECT_EQ(seen, (std::vector<std::string>{"end"}));
  EXPECT_TRUE(scroll->Ignore());
}

TEST_F(MyScrollRectTest, AHeldBackStartBeginsScrollingOnlyPastTheDistanceAndUnannounced) {
  scroll->OpenMinDisLimit = true;
  const float start = content->AnchoredPosition().y;
  // The whole drag is 40 points, short of the 60 at which a held-back drag starts to scroll.
  Drag({540, 900}, {540, 940}, 4);
  EXPECT_EQ(content->AnchoredPosition().y, start);
  EXPECT_FALSE(Saw("begin"));
  // Forgets what the short drag recorded, so the checks below speak of the long one only.
  seen.clear();
  Drag({540, 900}, {540, 1200}, 10);  // The drag begins 30 points out, is held back, starts at 60.
  EXPECT_GT(content->AnchoredPosition().y, start);
  EXPECT_FALSE(Saw("begin"));
  EXPECT_TRUE(Saw("drag"));
}

TEST_F(MyScrollRectTest, WithoutPlayerTouchOnlyForwardedDragsMoveIt) {
  // Shuts out the player's own drags completely: the content stays put and not even the end is
  // told.
  scroll->AllowPlayerTouch(false);
  const float start = content->AnchoredPosition().y;
  Drag({540, 900}, {540, 1300});
  EXPECT_EQ(content->AnchoredPosition().y, start);
  EXPECT_TRUE(seen.empty());

  engine::PointerEventData event;
  event.press_position = {540, 900};
  event.position = {540, 900};
  // The forwarded calls go in the order of a real drag, begin, drag, end, and work although player
  // touch is still off.
  scroll->CallOnBeginDrag(event);
  event.position = {540, 1100};
  event.delta = {0, 200};
  scroll->CallOnDrag(event);
  scroll->CallOnEndDrag(event);
  EXPECT_GT(content->AnchoredPosition().y, start);
  EXPECT_EQ(seen, (std::vector<std::string>{"begin", "drag", "end"}));
}

}  // namespace
}  // namespace CFrameWork
