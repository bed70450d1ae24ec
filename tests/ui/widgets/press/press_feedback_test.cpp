/*
 * Drives the press widgets and checks what they do to a node's scale or report to their handlers.
 * The scale and double-tap tests call the pointer handlers by hand, while the checker and listener
 * tests feed touches through the engine's input and step frames so that they are seen. Handlers
 * append to local vectors, so the order of reports can be compared as well as their number. Waits
 * are frame counts at 60 a second, so Step(24) is 0.4 s.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/events/payloads/ui_response_args.h"
#include "common/events/ui_response.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui_fixture.h"
#include "ui/widgets/press/press_scale.h"
#include "ui/widgets/press/touch_feedback.h"

namespace Tessary::UI {
namespace {

class PressFeedbackTest : public engine::UiTest {
 protected:
  // Boxes from here share one place and size, so a touch at {540, 960} lands on the component
  // under test.
  template <typename C>
  engine::Ref<C> On(const char* name) {
    return Box(name, {540, 960}, {200, 200})->template AddComponent<C>();
  }
  static void Frame(double seconds) { engine::Frame::Run(seconds); }
  engine::PointerEventData event;
};

TEST_F(PressFeedbackTest, APressShrinksAtOnceOrAtItsRateAndNeverPastItsScale) {
  engine::Ref<BtnClickScale> snap = On<BtnClickScale>("snap");
  snap->OnPointerDown(event);
  Step();
  EXPECT_FLOAT_EQ(snap->GetNode().LocalScale().x, 0.95f);
  snap->OnPointerUp(event);
  Step();
  EXPECT_FLOAT_EQ(snap->GetNode().LocalScale().x, 1);

  // A coarse step makes the rate readable: at 1 per second the scale goes 1, 0.9, 0.8, and the
  // third frame would reach 0.7 but stops at 0.75.
  engine::Time::SetFixedStep(0.1);
  engine::Ref<BtnClickScale> smooth = On<BtnClickScale>("smooth");
  smooth->smooth = 1;
  smooth->clickDownScale = 0.75f;
  smooth->OnPointerDown(event);
  Frame(0.1);
  EXPECT_NEAR(smooth->GetNode().LocalScale().x, 0.9f, 1e-5);
  Frame(0.1);
  Frame(0.1);
  EXPECT_FLOAT_EQ(smooth->GetNode().LocalScale().x, 0.75f) << "exactly, not below";

  engine::Ref<ButtonClickScale> refusing = On<ButtonClickScale>("refusing");
  refusing->smooth = 1;
  refusing->isShouldResponse.SetFree([] { return false; });
  // Starts below full size so that both halves show: the refused press leaves 0.8 alone, and the
  // release still adds 0.1 in one frame. The answer of isShouldResponse holds back the shrinking,
  // not the recovery.
  refusing->GetNode().SetLocalScale({0.8f, 0.8f, 1});
  refusing->OnPointerDown(event);
  Frame(0.1);
  EXPECT_NEAR(refusing->GetNode().LocalScale().x, 0.8f, 1e-5) << "no shrink";
  refusing->OnPointerUp(event);
  Frame(0.1);
  EXPECT_NEAR(refusing->GetNode().LocalScale().x, 0.9f, 1e-5) << "but it grows back";
}

TEST_F(PressFeedbackTest, ADoubleTapCountsOnlyOnTheCurrentTab) {
  std::vector<BottomMainMenuType> heard;
  engine::Ref<engine::Node> owner = engine::Node::Create("owner", canvas);
  UIResponse::onBottomMenuDoubleClick.Add(
      owner.Get(),
      [&heard](const std::shared_ptr<BottomMenuDoubleClickArgs>& args) { heard.push_back(args->menuType); });
  engine::Ref<DoubleClick> daily = On<DoubleClick>("daily");
  daily->menuType = BottomMainMenuType::Daily;
  // Another tab has to be current first, or the first release would already count towards a double
  // tap.
  UIResponse::bottomMainMenuType = BottomMainMenuType::Gallery;
  Step();
  daily->OnPointerUp(event);  // Makes the tab current.
  Step(12);
  daily->OnPointerUp(event);
  EXPECT_TRUE(heard.empty()) << "the tab was not current before the first release";
  Step(24);
  daily->OnPointerUp(event);
  EXPECT_EQ(heard.size(), 1u) << "0.4 s after a release on the current tab";
  Step(18);
  daily->OnPointerUp(event);
  EXPECT_EQ(heard.size(), 2u) << "and again 0.3 s later";
  // A full second is too long a gap, while 0.4 s was short enough. The release that completed one
  // pair also opened the next, which is why the third and fourth releases each counted.
  Step(60);
  daily->OnPointerUp(event);
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_EQ(UIResponse::bottomMainMenuType, BottomMainMenuType::Daily);
}

TEST_F(PressFeedbackTest, ThePointDownCheckerTellsInsideOrOutsideOncePerNewTouch) {
  engine::Ref<UIPointDownChecker> checker = On<UIPointDownChecker>("checker");
  std::vector<bool> heard;
  checker->onPointDownHandle.SetFree([&heard](bool inside) { heard.push_back(inside); });
  engine::Input::FeedTouchDown(1, {540, 960});
  engine::Input::FeedTouchDown(2, {100, 100});
  Step();
  // A second frame with the same fingers down must add nothing, since a held touch is not a new
  // one.
  Step();
  engine::Input::FeedTouchUp(1, {540, 960});
  engine::Input::FeedTouchUp(2, {100, 100});
  Step();
  engine::Input::FeedTouchDown(3, {100, 100});
  Step();
  // Three presses leave two reports, so a handler cannot count on one call for each finger.
  EXPECT_EQ(heard, std::vector<bool>({true, false}));
}

TEST_F(PressFeedbackTest, TheTouchListenerTellsClicksFromDrags) {
  engine::Ref<PlayerTouchListener> listener = PlayerTouchListener::Instance();
  Step();
  std::vector<std::string> heard;
  listener->m_onClick.SetFree([&heard](glm::vec2) { heard.push_back("click"); });
  listener->m_onDragBegin.SetFree([&heard](glm::vec2, glm::vec2) { heard.push_back("begin"); });
  listener->m_onDraging.SetFree([&heard](glm::vec2, glm::vec2, glm::vec2) { heard.push_back("drag"); });
  listener->m_onDragEnd.SetFree(
      [&heard](glm::vec2, glm::vec2 total) { heard.push_back("end " + std::to_string(static_cast<int>(total.x))); });
  Tap({300, 300});
  Step();  // An ended touch still counts in the frame it ends.
  Drag({300, 300}, {400, 300}, 2);
  Step();
  // Stops the test here if reports are missing, because the lines below index into the vector. The
  // least that can arrive is a click, a begin, one drag and an end.
  ASSERT_GE(heard.size(), 4u);
  EXPECT_EQ(heard.front(), "click") << "a touch that never moved";
  EXPECT_EQ(heard[1], "begin");
  EXPECT_EQ(heard[2], "drag");
  EXPECT_EQ(heard.back(), "end 100") << "the drag's whole length, in canvas units";
  const size_t count = heard.size();
  listener->ClearListener();
  Tap({300, 300});
  Step();
  EXPECT_EQ(heard.size(), count);
}

}  // namespace
}  // namespace Tessary::UI
