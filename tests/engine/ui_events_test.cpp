/*
 * Feeds mouse, touch and wheel input through whole frames and checks which objects hear of it, and
 * in what order. Recorder components on the boxes write to one shared log, so a test can compare
 * the full sequence across objects with an expected list. The tests cover clicks, drags, links in
 * labels, long presses, several fingers, the wheel, and hit tests under a still mouse. One test
 * skips the input and sends events to objects directly. The pointer stays where the last step left
 * it, so later parts of a test start from that hover state.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/events/event_dispatch.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/events/rect_utility.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "ui_fixture.h"

namespace engine {
namespace {

// Shared by the recorders of a test, in order of arrival. Being global it outlives a test, so
// SetUp empties it.
std::vector<std::string> log_lines;

/// Writes down every pointer event it gets, with its object's name.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
 public:
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }

 protected:
  void Note(const std::string& what) { log_lines.push_back(GetNode().Name() + "." + what); }
};

/// Also takes drags; a sticker moves under `move_to` and stops taking touches as its drag begins.
class DragRecorder : public Recorder, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  // While empty, the object keeps its parent when a drag begins.
  Ref<Node> move_to;
  // Needs a Graphic on the same node; Box adds one.
  bool let_through = false;
  glm::vec2 press_position{0, 0};
  // Overwritten by every drag event, so after a gesture it holds the last frame's movement.
  glm::vec2 last_delta{0, 0};

  void OnBeginDrag(PointerEventData& event) override {
    Note("begin-drag");
    press_position = event.press_position;
    if (move_to) GetNode().SetParent(move_to);
    if (let_through) GetNode().GetComponent<Graphic>()->SetRaycastTarget(false);
  }
  void OnDrag(PointerEventData& event) override {
    Note("drag");
    last_delta = event.delta;
  }
  void OnEndDrag(PointerEventData&) override { Note("end-drag"); }
};

class LongPresser : public Component, public ILongPressHandler {
 public:
  int fired = 0;
  void OnLongPress(PointerEventData&) override { ++fired; }
};

class UiEventsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Comes after the base setup, so the log starts empty whatever the test before left in it.
    log_lines.clear();
  }
};

TEST_F(UiEventsTest, APressGoesToTheNearestHandlerAndAReleaseOverItClicks) {
  Ref<Node> panel = Box("panel", {540, 960}, {600, 600});
  panel->AddComponent<Recorder>();
  Box("icon", {540, 960}, {100, 100}, panel);  // Handles nothing itself.
  Tap({540, 960});
  // The press is also the first time the pointer is over the panel, so the enter comes before the
  // down.
  EXPECT_EQ(log_lines, (std::vector<std::string>{"panel.enter", "panel.down", "panel.up", "panel.click"}));
  EXPECT_TRUE(EventSystem::IsPointerOverUI(0)) << "the mouse still hovers";

  // The mouse never left the panel after the tap, so the next press logs no second enter.
  log_lines.clear();
  Press({540, 960});
  // The panel spans 240 to 840 across and 660 to 1260 up. The release still reaches it, as the
  // object that was pressed, but without a click.
  MoveTo({1000, 100});  // Off the panel, then up: no click.
  Release({1000, 100});
  EXPECT_EQ(log_lines, (std::vector<std::string>{"panel.down", "panel.exit", "panel.up"}));
  EXPECT_FALSE(EventSystem::IsPointerOverUI());
}

TEST_F(UiEventsTest, ADragTakenByAListCancelsTheClickOfTheButtonInIt) {
  Ref<Node> list = Box("list", {540, 960}, {800, 1200});
  Ref<ScrollRect> scroll = list->AddComponent<ScrollRect>();
  Ref<Node> content = Node::Create("content", list);
  // Taller than the list's 1200, so there is something to scroll.
  content->SetSizeDelta({800, 3000});
  content->SetAnchors({0, 1}, {0, 1});
  content->SetPivot({0, 1});
  scroll->SetContent(content);
  Ref<Node> row = Box("row", {540, 960}, {800, 200}, content);
  Ref<Button> button = row->AddComponent<Button>();
  int clicks = 0;
  button->on_click.Add(button.Get(), [&clicks] { ++clicks; });
  row->AddComponent<Recorder>();

  // Shows that the button does click without a drag, or the unchanged count below would prove
  // nothing.
  Tap({540, 960});
  EXPECT_EQ(clicks, 1);
  log_lines.clear();
  // Four moves of 50 upward. The log then begins with the down, since the tap left the mouse over
  // the row.
  Drag({540, 960}, {540, 1160});
  EXPECT_EQ(clicks, 1) << "the drag cancelled the click";
  EXPECT_EQ(log_lines.front(), "row.down");
  EXPECT_EQ(std::count(log_lines.begin(), log_lines.end(), "row.up"), 1) << "the button was let go at the drag";
  EXPECT_EQ(std::count(log_lines.begin(), log_lines.end(), "row.click"), 0);
  // The list need not follow the full 200 of the finger, so the limit leaves some slack.
  EXPECT_GT(content->AnchoredPosition().y, 150) << "the list moved";
  EXPECT_NE(button->CurrentSelectionState(), Selectable::SelectionState::Pressed);
}

TEST_F(UiEventsTest, ThePressedObjectKeepsItsDragWhenMovedElsewhereAndNoLongerTakingTouches) {
  Ref<Node> shelf = Box("shelf", {200, 200}, {300, 300});
  Ref<Node> sticker = Box("sticker", {540, 960}, {100, 100});
  Ref<DragRecorder> recorder = sticker->AddComponent<DragRecorder>();
  recorder->move_to = shelf;
  recorder->let_through = true;
  Press({540, 960});
  MoveTo({545, 960});  // Within the threshold: still only a press.
  // Now 20 right and 20 up from the press, about 28 away: this starts the drag, and the first drag
  // event comes in the same frame.
  MoveTo({560, 980});
  MoveTo({700, 1100});  // Off where it was, and it takes no touches now anyway.
  Release({700, 1100});
  // The drag goes on after the exit because it belongs to the pressed object, not to what lies
  // under the finger. Released away from it, the sticker gets its up and end-drag but no click.
  EXPECT_EQ(log_lines, (std::vector<std::string>{"sticker.enter", "sticker.down", "sticker.begin-drag", "sticker.drag",
                                                 "sticker.exit", "sticker.drag", "sticker.up", "sticker.end-drag"}));
  EXPECT_TRUE(sticker->IsChildOf(*shelf));
  // The press position stays the point of the press, not the point where the threshold was passed.
  EXPECT_EQ(recorder->press_position, glm::vec2(540, 960));
  // Only the last move counts: 700 - 560 = 140 and 1100 - 980 = 120.
  EXPECT_EQ(recorder->last_delta, glm::vec2(140, 120));
}

TEST_F(UiEventsTest, ADragOnTheSameObjectStillClicksWhenReleasedOverIt) {
  Box("card", {540, 960}, {400, 400})->AddComponent<DragRecorder>();
  // Moves to 540 and then 580, both on the card, which spans 340 to 740. The first move logs
  // begin-drag and a drag, the second another drag.
  Drag({500, 960}, {580, 960}, 2);
  EXPECT_EQ(log_lines, (std::vector<std::string>{"card.enter", "card.down", "card.begin-drag", "card.drag", "card.drag",
                                                 "card.up", "card.click", "card.end-drag"}));
}

TEST_F(UiEventsTest, ALabelTellsOfPressesOnItsLinksAndLetsOtherPressesThroughWithoutLinks) {
  Ref<Node> row = Box("row", {540, 960}, {1000, 200});
  Ref<Button> button = row->AddComponent<Button>();
  int clicks = 0;
  button->on_click.Add(button.Get(), [&clicks] { ++clicks; });
  Ref<Node> text = Node::Create("text", row);
  // Stretches the label over the whole row, so it lies in front of the button wherever the row is
  // tapped.
  text->SetAnchors({0, 0}, {1, 1});
  Ref<Label> label = text->AddComponent<Label>();
  label->SetFontSize(48);
  label->SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
  std::vector<std::string> heard;
  // Hooks the same kind of listener to all three link events. Each keeps its own copy of the word
  // and puts it before the link's key.
  for (auto [event, what] : {std::pair{&label->on_link_down, "down "}, std::pair{&label->on_link_up, "up "},
                             std::pair{&label->on_link_click, "click "}}) {
    event->Add(label.Get(),
               [&heard, what = std::string(what)](const std::string& key) { heard.push_back(what + key); });
  }

  label->SetText("Read the terms");
  Tap({100, 960});
  EXPECT_EQ(clicks, 1) << "a label without links lets the button take the press";

  label->SetText("Read the <a href=terms>terms</a> first");
  // Stops the test here if no link was found, since front() on an empty list is undefined.
  ASSERT_EQ(label->Layout().link_boxes.size(), 1u);
  const TextBox box = label->Layout().link_boxes.front().box;
  // Link boxes are in the label's own space, so a point goes to the world first and then through
  // the canvas to the screen.
  const auto screen = [&](float x, float y) {
    return Canvas::Of(*text)->WorldToScreen(text->TransformPoint({x, y, 0}));
  };
  const glm::vec2 on_link = screen(box.x + box.width / 2, box.y + box.height / 2);
  // Beside the link but still on the label, 60 units left of where the link starts.
  const glm::vec2 off_link = screen(box.x - 60, box.y + box.height / 2);
  Tap(on_link);
  EXPECT_EQ(heard, (std::vector<std::string>{"down terms", "up terms", "click terms"}));
  Press(on_link);
  MoveTo(off_link);
  Release(off_link);
  // Three entries from the tap, plus a down and an up from this press.
  EXPECT_EQ(heard.size(), 5u) << "released off the link: no click";
  EXPECT_EQ(heard.back(), "up terms");
  Tap(off_link);
  EXPECT_EQ(heard.size(), 5u) << "a press beside the link tells of none";
  EXPECT_EQ(clicks, 1) << "the label with links takes its presses itself";
}

TEST_F(UiEventsTest, AnEventCanBeSentOnToAnotherObject) {
  Ref<Node> outer = Box("outer", {540, 960}, {400, 400});
  outer->AddComponent<DragRecorder>();
  Ref<Node> inner = Box("inner", {540, 960}, {100, 100}, outer);
  // A blank event will do, as the handlers are called directly and no pointer takes part.
  PointerEventData event;
  // Inner has no drag handler, so the search climbs and returns the node that took the event.
  EXPECT_EQ(SendPointerEventUpwards(inner, event, &IBeginDragHandler::OnBeginDrag), outer);
  EXPECT_TRUE(SendPointerEvent(outer, event, &IPointerClickHandler::OnPointerClick));
  // Without the climb an object has to handle the event itself; the result says whether one did.
  EXPECT_FALSE(SendPointerEvent(inner, event, &IPointerClickHandler::OnPointerClick));
  outer->GetComponent<DragRecorder>()->SetEnabled(false);
  EXPECT_FALSE(FindPointerHandler<IDragHandler>(inner)) << "a disabled handler takes nothing";
  EXPECT_EQ(log_lines, (std::vector<std::string>{"outer.begin-drag", "outer.click"}));
}

TEST_F(UiEventsTest, ALongPressFiresOnceAfterItsTimeUnlessTheFingerMoves) {
  Ref<LongPresser> presser = Box("cell", {540, 960}, {300, 300})->AddComponent<LongPresser>();
  Press({540, 960});
  // Two frames short of the limit. Press has already run one frame, so the first check falls just
  // before the time is up and the four frames after it go past.
  const int frames_before = static_cast<int>(EventSystem::kLongPressSeconds * 60) - 2;
  Step(frames_before);
  EXPECT_EQ(presser->fired, 0);
  Step(4);
  EXPECT_EQ(presser->fired, 1);
  // A whole second more with the finger still down must not fire it again.
  Step(60);
  EXPECT_EQ(presser->fired, 1);
  Release({540, 960});

  Press({540, 960});
  MoveTo({540, 1060});
  // Holds long enough to fire if the move had not called the long press off.
  Step(60);
  Release({540, 1060});
  EXPECT_EQ(presser->fired, 1) << "a finger that moved away does not long-press";
}

TEST_F(UiEventsTest, EveryPressIsHeardWithWhatLiesUnderItAndOverUiIsPerFinger) {
  Box("back", {540, 960}, {1080, 400});
  Box("front", {540, 960}, {100, 100});
  std::vector<std::string> heard;
  // The press signal belongs to the event system and not to an object here, so the listener is
  // tied to a node made for it.
  Ref<Node> owner = Node::Create("owner");
  EventSystem::on_press.Add(owner.Get(),
                            [&heard](const PointerEventData& event, const std::vector<RaycastResult>& hits) {
                              heard.push_back(std::to_string(event.pointer_id) + ":" + std::to_string(hits.size()));
                            });
  Input::FeedTouchDown(11, {540, 960});
  Input::FeedTouchDown(12, {540, 100});
  Step();
  // Written as finger and number of hits. Finger 1 has both boxes under it; finger 2 at y = 100 is
  // below the back box, which starts at 760, and is still reported, with no hits.
  EXPECT_EQ(heard, (std::vector<std::string>{"1:2", "2:0"}));
  EXPECT_TRUE(EventSystem::IsPointerOverUI(1));
  EXPECT_FALSE(EventSystem::IsPointerOverUI(2));
  EXPECT_TRUE(EventSystem::IsPointerOverUI()) << "the primary finger is over the UI";
  Input::FeedTouchUp(11, {540, 960});
  Step();
  EXPECT_TRUE(EventSystem::IsPointerOverUI(1)) << "still known in the frame it lifted";
  // One frame later the lifted finger is forgotten.
  Step();
  EXPECT_FALSE(EventSystem::IsPointerOverUI(1));
}

TEST_F(UiEventsTest, TheWheelScrollsAListUnderItAndPinchesElsewhere) {
  Ref<Node> list = Box("list", {540, 1500}, {800, 400});
  Ref<ScrollRect> scroll = list->AddComponent<ScrollRect>();
  Ref<Node> content = Node::Create("content", list);
  content->SetSizeDelta({800, 2000});
  content->SetAnchors({0, 1}, {0, 1});
  content->SetPivot({0, 1});
  scroll->SetContent(content);
  // Keeps the content within its bounds, so one wheel step gives an exact offset.
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);

  Input::FeedWheel({540, 1500}, {0, -1});  // Toward the player: further down the list.
  Step();
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, EventSystem::kWheelPointsPerStep);
  EXPECT_EQ(Input::TouchCount(), 0);

  Input::FeedWheel({540, 500}, {0, 1});  // Over the picture, away from the UI: zoom in.
  Step();
  Step();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_FALSE(EventSystem::IsPointerOverUI(Input::GetTouch(0).finger_id));
  // After these frames the fingers stand at their full spread and have not lifted yet, so the span
  // is the starting one times the factor of a single wheel step.
  Step(Input::kPinchFrames);
  const float span = Input::GetTouch(1).position.x - Input::GetTouch(0).position.x;
  EXPECT_NEAR(span, Input::kPinchStartSpan * EventSystem::kWheelPinchPerStep, 1e-3);
}

/// A graphic that counts the hit tests that reach it.
class CountedGraphic : public Graphic {
 public:
  // One count for all instances, so a test sets it to zero before the part it measures.
  static inline int tests = 0;
  bool IsRaycastLocationValid(glm::vec3 world_point) const override {
    ++tests;
    return Graphic::IsRaycastLocationValid(world_point);
  }
};

TEST_F(UiEventsTest, AStillMouseIsHitTestedAgainOnlyWhenTheTreeUnderItChanges) {
  Ref<Node> list = Box("list", {540, 960}, {800, 400});
  Ref<ScrollRect> scroll = list->AddComponent<ScrollRect>();
  Ref<Node> content = Node::Create("content", list);
  content->SetSizeDelta({800, 800});
  content->SetAnchors({0, 1}, {0, 1});
  content->SetPivot({0, 1});
  scroll->SetContent(content);
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  // Two rows of the list, 400 high; the mouse rests on the middle of the list, over the first.
  const char* names[] = {"first", "second"};
  // The rows hang from the content's top edge, the second 400 below the first, which is the height
  // of the list's view.
  for (int i = 0; i < 2; ++i) {
    Ref<Node> row = Node::Create(names[i], content);
    row->SetAnchors({0, 1}, {1, 1});
    row->SetPivot({0.5f, 1});
    row->SetSizeDelta({0, 400});
    row->SetAnchoredPosition({0, -400.f * i});
    row->AddComponent<CountedGraphic>();
    row->AddComponent<Recorder>();
  }
  MoveTo({540, 960});
  EXPECT_EQ(log_lines, std::vector<std::string>{"first.enter"});

  CountedGraphic::tests = 0;
  Step(3);
  EXPECT_EQ(CountedGraphic::tests, 0) << "nothing moved, so what was found stands";
  EXPECT_EQ(log_lines, std::vector<std::string>{"first.enter"});

  // The list scrolls under the still mouse, as a fling's coasting does: the second row comes under it.
  content->SetAnchoredPosition({0, 400});
  // Moving the content up by one row height puts the second row exactly where the first was.
  Step();
  EXPECT_EQ(log_lines, (std::vector<std::string>{"first.enter", "first.exit", "second.enter"}));

  // A node appears over the mouse, then moves aside.
  log_lines.clear();
  // Made after the list under the same canvas, so it lies in front of it.
  Ref<Node> popup = Box<CountedGraphic>("popup", {540, 960}, {200, 200});
  popup->AddComponent<Recorder>();
  Step();
  // Now centred on y = 1760, well clear of the mouse at 960.
  popup->SetAnchoredPosition({0, 800});
  Step();
  EXPECT_EQ(log_lines, (std::vector<std::string>{"second.exit", "popup.enter", "popup.exit", "second.enter"}));

  // What lies under the mouse changes while nothing moves: the row stops catching touches and takes them again; the
  // popup, back over the mouse, lets them through and then blocks them.
  log_lines.clear();
  Ref<Graphic> row = content->Child(1)->GetComponent<Graphic>();
  // The mouse then falls through to the list, which has no recorder, so the log shows just the
  // row's exit.
  row->SetRaycastTarget(false);
  Step();
  row->SetRaycastTarget(true);
  Step();
  Ref<CanvasGroup> group = popup->AddComponent<CanvasGroup>();
  group->SetBlocksRaycasts(false);
  popup->SetAnchoredPosition({0, 0});
  // The popup is over the mouse again but lets it through, so the second row stays entered and
  // this step logs nothing.
  Step();
  group->SetBlocksRaycasts(true);
  Step();
  EXPECT_EQ(log_lines, (std::vector<std::string>{"second.exit", "second.enter", "second.exit", "popup.enter"}));
  Destroy(popup);
  Step();

  // The row under it hides: the mouse is over the list.
  content->Child(1)->SetActive(false);
  Step();
  // The content has no graphic of its own, so the next thing hit is the list's.
  EXPECT_EQ(EventSystem::Pointer(0)->current_raycast.node, list);
}

TEST_F(UiEventsTest, AHandlerThatDestroysItsOwnObjectLeavesTheRestOfThePressSafe) {
  Ref<Node> popup = Box("popup", {540, 960}, {400, 400});
  Ref<Button> close = popup->AddComponent<Button>();
  // The button goes away while its own click is still being handed out, which the event system has
  // to survive.
  close->on_click.Add(close.Get(), [popup] { Destroy(popup); });
  Tap({540, 960});
  // A Ref to a destroyed node tests false, even though the listener held one too.
  EXPECT_FALSE(popup);
  // Taps the empty place once more; getting through it without touching the destroyed popup is the
  // check.
  Tap({540, 960});
}

}  // namespace
}  // namespace engine
