/*
 * Drives UI components with simulated touches and counted frames, then reads their callbacks,
 * scales and positions. Touches act at screen points and Step lets tweens and timers run on, so
 * the order of the two decides what a test sees. Nodes come either from code, through Box, or from
 * layout text, through Build. Callbacks write to counters or local vectors, which are then
 * compared with the expected number and order.
 */
#include <gtest/gtest.h>

#include "engine/anim/tween.h"
#include "engine/scene/layout.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui_fixture.h"
#include "framework/ui/base_ui_component.h"
#include "framework/ui/button_manager.h"
#include "framework/ui/drag_button.h"
#include "framework/ui/mask_clip_progress_bar.h"
#include "framework/ui/pointer_listeners.h"
#include "framework/ui/radio_button.h"
#include "framework/ui/scale_button.h"
#include "framework/ui/target_enable_ctrl.h"

namespace Game::UI {
namespace {

class UIComponentsTest : public engine::UiTest {
 protected:
  // Tweens are cleared first, while the nodes they move still exist; the base tears down the rest.
  void TearDown() override {
    engine::Tweens::Clear();
    UiTest::TearDown();
  }
  /// A scale button of 200 x 200 in the middle of the screen, counting its clicks and long presses.
  engine::Ref<ScaleButton> MakeButton() {
    engine::Ref<engine::Node> node = Box("button", kMiddle, {200, 200});
    engine::Ref<ScaleButton> button = node->AddComponent<ScaleButton>();
    button->on_click.Add(button.Get(), [this] { ++clicks; });
    button->onTriggerLongPressHandler = [this] { ++long_presses; };
    return button;
  }
  /// A layout built in the middle of the canvas.
  engine::Ref<engine::Node> Build(std::string_view text) {
    // An empty list of style files, so the node's looks come from the given text alone.
    engine::Layouts::SetStyleFiles({});
    auto layout = engine::Layout::Parse(text, "test.xml");
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and this helper
    // has to return a node.
    EXPECT_TRUE(layout) << layout.message();
    auto node = (*layout)->Instantiate(canvas);
    EXPECT_TRUE(node) << node.message();
    return *node;
  }
  static constexpr glm::vec2 kMiddle{540, 960};
  // gtest makes a new fixture object for each test, so both counters start at zero without a
  // reset.
  int clicks = 0;
  int long_presses = 0;
};

TEST_F(UIComponentsTest, AHeldButtonFiresItsLongPressOnceAndThenSwallowsTheClick) {
  engine::Ref<ScaleButton> button = MakeButton();
  button->longPressEnable(true);
  Press(kMiddle);
  EXPECT_TRUE(button->isTouch());
  Step(12);  // 0.2 s: shrunk, not yet a long press.
  EXPECT_NEAR(button->GetNode().LocalScale().x, 0.9f, 1e-4f);
  EXPECT_EQ(long_presses, 0);
  // 32 steps in all, about 0.53 s, which is past the long press.
  Step(20);
  EXPECT_EQ(long_presses, 1);
  Release(kMiddle);
  EXPECT_EQ(clicks, 0);
  // Lets the button grow back. The tap that follows counts as a click again, so a long press
  // swallows only the click of its own touch.
  Step(15);
  EXPECT_NEAR(button->GetNode().LocalScale().x, 1, 1e-4f);
  Tap(kMiddle);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(long_presses, 1);
}

TEST_F(UIComponentsTest, LeavingTheButtonCancelsAPendingLongPressButTheReleaseStillScalesItBack) {
  engine::Ref<ScaleButton> button = MakeButton();
  button->longPressEnable(true);
  Press(kMiddle);
  // The button spans 440 to 640 across and 860 to 1060 along the height, so this point is well
  // outside. The touch still belongs to the button, which is why isTouch stays true until the
  // release.
  MoveTo({900, 1700});
  // 40 steps are longer than the 32 after which the held button above had fired.
  Step(40);
  EXPECT_EQ(long_presses, 0);
  EXPECT_TRUE(button->isTouch());
  Release({900, 1700});
  EXPECT_FALSE(button->isTouch());
  Step(15);
  EXPECT_NEAR(button->GetNode().LocalScale().x, 1, 1e-4f);
  EXPECT_EQ(clicks, 0);
}

TEST_F(UIComponentsTest, AClickCoolDownMakesTheButtonDeafUntilItEnds) {
  engine::Ref<ScaleButton> button = MakeButton();
  button->clickIntervalEnable(true);
  // This tap counts and starts the cool-down; the second one falls inside it and is lost. The
  // button is really not interactable meanwhile.
  Tap(kMiddle);
  EXPECT_FALSE(button->Interactable());
  Tap(kMiddle);
  EXPECT_EQ(clicks, 1);
  // 12 steps, or 0.2 s, are enough for the cool-down to end.
  Step(12);
  EXPECT_TRUE(button->Interactable());
  Tap(kMiddle);
  EXPECT_EQ(clicks, 2);
}

TEST_F(UIComponentsTest, AVirtuallyDisabledButtonLooksDisabledAndStillClicks) {
  engine::Ref<ScaleButton> button = MakeButton();
  // The state can be read from the graphic's tint only with this transition, so it is set before
  // the button is virtually disabled.
  button->SetTransition(engine::Selectable::Transition::ColorTint);
  button->virtualInteractable(false);
  EXPECT_EQ(button->GetNode().GetComponent<engine::Graphic>()->Tint(), button->Colors().disabled);
  Tap(kMiddle);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UIComponentsTest, ASwitchMovesItsKnobThenTellsTheNewState) {
  engine::Ref<engine::Node> track = Build(R"(
<HitBox id="track" class="Button RadioButton" size="200 80" img_bg="#track" btn="#track" radio="#knob"
        pos_open="50 0" pos_close="-50 0" color_open="#4CC38A">
  <Node id="knob" size="60 60"/>
</HitBox>)");
  engine::Ref<RadioButton> radio = track->GetComponent<RadioButton>();
  engine::Ref<engine::Node> knob = track->FindChild("knob");
  // No state has been set yet, so the knob rests at pos_close.
  EXPECT_EQ(knob->AnchoredPosition(), glm::vec2(-50, 0));

  std::vector<bool> told;
  radio->clickHandler = [&told](bool on) { told.push_back(on); };
  Tap(kMiddle);
  Tap(kMiddle);  // While the knob moves: ignored.
  EXPECT_TRUE(told.empty());
  // The handler runs when the knob has arrived and not on the tap, so nothing was told before
  // these steps, and two taps lead to one call.
  Step(15);
  EXPECT_EQ(told, (std::vector<bool>{true}));
  EXPECT_EQ(knob->AnchoredPosition(), glm::vec2(50, 0));
  EXPECT_NEAR(track->GetComponent<engine::Graphic>()->GetColor().g, engine::Color::Hex(0x4CC38A).g, 1e-5f);
  // Setting the state by code moves the knob at once, without steps, and does not call the
  // handler.
  radio->SetStatus(false);
  EXPECT_EQ(knob->AnchoredPosition(), glm::vec2(-50, 0));
  EXPECT_EQ(told.size(), 1u);
}

/// Writes its hooks down and, when animated, finishes its animations only when told.
class Panel final : public BaseUIComponent, public IUIComponentAnimation {
 public:
  std::vector<std::string> seen;
  // Holds the callback that ends the running animation; the component stays locked until the test
  // calls it.
  Action pending;
  void EnterAnimation(Action onFinish) override {
    seen.push_back("enter");
    pending = std::move(onFinish);
  }
  void ExitAnimation(Action onFinish) override {
    seen.push_back("exit");
    pending = std::move(onFinish);
  }

 protected:
  void OnInit() override { seen.push_back("init"); }
  void OnAfterShow() override {
    BaseUIComponent::OnAfterShow();
    seen.push_back("afterShow");
  }
  void OnAfterHide() override {
    BaseUIComponent::OnAfterHide();
    seen.push_back("afterHide");
  }
};

TEST_F(UIComponentsTest, AComponentIsLockedWhileItsAnimationRunsAndInitialisedOnce) {
  engine::Ref<engine::Node> node = engine::Node::Create("panel", canvas);
  engine::Ref<Panel> panel = node->AddComponent<Panel>();
  panel->Init();
  // A second Init changes nothing: "init" stands only once in the list at the end.
  panel->Init();
  node->SetActive(false);
  bool shown = false;
  panel->Show([&shown] { shown = true; });
  // The component counts as shown from the start of its enter animation, but is locked until that
  // has ended.
  EXPECT_TRUE(panel->isShown());
  EXPECT_TRUE(panel->isLock());
  // Ends the enter animation by hand, which runs the callback given to Show and lifts the lock.
  panel->pending();
  EXPECT_TRUE(shown);
  EXPECT_FALSE(panel->isLock());
  panel->Hide(true);
  EXPECT_TRUE(panel->isShown());  // Still fading out.
  panel->pending();
  EXPECT_FALSE(panel->isShown());
  EXPECT_EQ(panel->seen, (std::vector<std::string>{"init", "enter", "afterShow", "exit", "afterHide"}));
  panel->Release();
  // The node is looked at only after a frame has run, when its reference has turned empty.
  Step();
  EXPECT_FALSE(node);
}

TEST_F(UIComponentsTest, ADragButtonFollowsTheFingerAndClicksOnlyWhenNotMoved) {
  engine::Ref<engine::Node> node = Box("drag", kMiddle, {200, 200});
  engine::Ref<DragButton> button = node->AddComponent<DragButton>();
  button->on_click.Add(button.Get(), [this] { ++clicks; });
  // The button starts in the middle of the screen, at the world's origin, so its position
  // afterwards equals the finger's way of (100, -300).
  Drag(kMiddle, kMiddle + glm::vec2(100, -300), 6);
  EXPECT_TRUE(button->IsMoved());
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(node->WorldPosition().x, 100, 0.5f);
  EXPECT_NEAR(node->WorldPosition().y, -300, 0.5f);
  // Tapped where the button lies now; having been moved by an earlier drag must not hold back this
  // click.
  Tap(kMiddle + glm::vec2(100, -300));
  EXPECT_EQ(clicks, 1);
}

TEST_F(UIComponentsTest, PointerListenersForwardEveryEventWithTheirNode) {
  engine::Ref<engine::Node> node = Box("target", kMiddle, {200, 200});
  std::vector<std::string> seen;
  UIEventListener::Get(node)->onPress = [&seen](engine::Ref<engine::Node> from, bool down, engine::PointerEventData&) {
    seen.push_back(from->Name() + (down ? " down" : " up"));
  };
  // A second Get returns the listener already on the node, so both handlers sit on one component;
  // the count below checks that.
  UIEventListener::Get(node)->onClick = [&seen](engine::Ref<engine::Node>, engine::PointerEventData&) {
    seen.push_back("click");
  };
  EXPECT_EQ(node->GetComponents<UIEventListener>().size(), 1u);
  Tap(kMiddle);
  // The click is told last, after the release.
  EXPECT_EQ(seen, (std::vector<std::string>{"target down", "target up", "click"}));
}

TEST_F(UIComponentsTest, ATargetSwitchFlipsOnClicksOnlyWhileItChecksThem) {
  engine::Ref<engine::Node> node = Build(R"(
<HitBox name="tab" class="UIButtonTargetEnableCtrl" size="200 200" enable_target="#on" disable_target="#off"
        check_click="true">
  <HitBox id="on"/>
  <HitBox id="off"/>
</HitBox>)");
  engine::Ref<UIButtonTargetEnableCtrl> ctrl = node->GetComponent<UIButtonTargetEnableCtrl>();
  engine::Ref<engine::Node> on = node->FindChild("on");
  engine::Ref<engine::Node> off = node->FindChild("off");
  std::vector<bool> told;
  ctrl->onStateChanged = [&told](bool state) { told.push_back(state); };
  // One frame passes before the starting state, enabled, is read.
  Step();
  EXPECT_TRUE(on->ActiveSelf());
  EXPECT_FALSE(off->ActiveSelf());
  Tap(kMiddle);
  EXPECT_EQ(told, (std::vector<bool>{false}));
  EXPECT_TRUE(off->ActiveSelf());
  ctrl->IsTargetEnable(true);  // By code: applied, not told.
  EXPECT_TRUE(on->ActiveSelf());
  // With the check off a tap tells nothing, so the list keeps the single entry from the first tap.
  ctrl->CheckClick(false);
  Tap(kMiddle);
  EXPECT_EQ(told.size(), 1u);
}

TEST_F(UIComponentsTest, AProgressBarKeepsItsValueInRangeAndPlacesItsForegroundBetweenTheMarkers) {
  engine::Ref<engine::Node> bar = Build(R"(
<Node name="bar" class="UIMaskClipProgressBar" size="400 40" foreground="#fill" progress_start="#from"
      progress_end="#to">
  <Node id="from" pos="-400 0"/>
  <Node id="to" pos="0 0"/>
  <Node id="fill" size="400 40"/>
</Node>)");
  engine::Ref<UIMaskClipProgressBar> progress = bar->GetComponent<UIMaskClipProgressBar>();
  // -1 lies outside the range 0 to 1, so a bar without a value can be told from an empty one.
  EXPECT_EQ(progress->value(), -1);
  progress->value(0.25f);
  // A quarter of the way between the markers: -400 + 0.25 x 400 = -300.
  EXPECT_NEAR(bar->FindChild("fill")->LocalPosition().x, -300, 1e-3f);
  // Cut to 1 before it is kept, so the value reads back as 1 and the fill stops at the end marker.
  progress->value(1.5f);
  EXPECT_EQ(progress->value(), 1);
  EXPECT_NEAR(bar->FindChild("fill")->LocalPosition().x, 0, 1e-3f);
}

}  // namespace
}  // namespace Game::UI
