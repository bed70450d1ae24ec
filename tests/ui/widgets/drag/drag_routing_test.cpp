/*
 * Checks which of two nested lists a drag moves, and when a list refuses one, by calling the drag
 * handlers directly with hand-made pointer events. Rect() builds lists whose content follows the
 * finger without limits, so a content position read through At() tells exactly how far a list was
 * dragged. The tests cover a lock, a second finger, a game pause and three ways of handing a drag
 * to another list. Events go in the order begin, drag, end, and one event object is reused and
 * updated between the calls.
 */
#include <gtest/gtest.h>

#include "common/system/game_system.h"
#include "engine/scene/node.h"
#include "engine/ui/events/pointer_event.h"
#include "ui/widgets/drag/can_lock_lists.h"
#include "ui/widgets/drag/custom_drag_scoll_rect.h"
#include "ui/widgets/drag/drag_call_back_scroll_rect.h"
#include "ui/widgets/drag/mult_list_scroll_conflict.h"
#include "ui/widgets/drag/pass_through_drag_sr.h"
#include "ui/widgets/lists/list_fixture.h"

namespace Tessary::UI {
namespace {

// `press` is where the finger went down, `at` where it is now and `delta` its latest step. They
// are independent here, so a test can give a direction in `delta` without moving `at`.
engine::PointerEventData Event(glm::vec2 press, glm::vec2 at, glm::vec2 delta = {0, 0}, int pointer = 0) {
  engine::PointerEventData event;
  event.press_position = press;
  event.position = at;
  event.delta = delta;
  event.pointer_id = pointer;
  return event;
}

class DragRoutingTest : public ListTest {
 protected:
  /// A plain scroll rectangle of `T` over the standard viewport, with content 3000 by 3000.
  template <typename T>
  engine::Ref<T> Rect(const char* name, bool horizontal, bool vertical, engine::Ref<engine::Node> parent = {}) {
    // An inner list is given the outer one as `parent` and covers the same area, so both could
    // claim the same drag.
    engine::Ref<engine::Node> node = Box<HitArea>(name, {540, 960}, {1080, 1000}, parent);
    engine::Ref<T> rect = node->AddComponent<T>();
    engine::Ref<engine::Node> content = engine::Node::Create("content", node);
    content->SetAnchors({0, 1}, {0, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta({3000, 3000});
    rect->SetContent(content);
    rect->SetHorizontal(horizontal);
    rect->SetVertical(vertical);
    // With no limits the content is not held at its edges, so a 100-unit drag reads as exactly
    // 100.
    rect->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    return rect;
  }
  // The content hangs from its top-left corner: a drag to the right raises x, a drag upwards
  // raises y, and 0 means it has not moved.
  static glm::vec2 At(const engine::ScrollRect& rect) { return rect.Content()->AnchoredPosition(); }
};

TEST_F(DragRoutingTest, ALongPressMenuFreezesThePagesAndTheReleaseTurnsNothing) {
  engine::Ref<CanLockPageView> pages =
      Make<CanLockPageView>(ListXml("CanLockPageView", R"(vertical="false")", "1080 1000"));
  pages->Init();
  Fill(*pages, 3, {1080, 1000});
  // Pages are 1080 wide, so starting on page 1 puts the content at x -1080, with a page on either
  // side to turn to.
  pages->InitItem(1);
  Step();
  CanLockScrollRectCtrl& ctrl = *CanLockScrollRectCtrl::Instance();
  ctrl.SwitchLock(true);
  ctrl.OnLongPress();
  EXPECT_TRUE(pages->IsLocked());

  engine::PointerEventData event = Event({540, 960}, {540, 960});
  pages->OnBeginDrag(event);
  EXPECT_TRUE(ctrl.HaveDragAfterLongPress());
  // 400 units to the left, which must neither move the content now nor turn to page 2 after the
  // release.
  event.position = {140, 960};
  pages->OnDrag(event);
  Step();
  EXPECT_FLOAT_EQ(pages->ContentPosition().x, -1080) << "locked: the page stays";
  pages->OnEndDrag(event);
  Step(40);
  EXPECT_EQ(pages->mainItem()->dataIndex(), 1);
  EXPECT_FALSE(pages->IsLocked()) << "the release lifts the list's lock";

  ctrl.SwitchLock(false);
  event = Event({540, 960}, {540, 960});
  pages->OnBeginDrag(event);
  // The lock goes on and off between the begin and the first step, so this drag must survive it
  // without a new begin.
  ctrl.SwitchLock(true);
  ctrl.SwitchLock(false);
  event.position = {140, 960};
  pages->OnDrag(event);
  Step();
  EXPECT_LT(pages->ContentPosition().x, -1080) << "unlocked in the middle of a drag, the steps move it again";
  pages->OnEndDrag(event);
}

TEST_F(DragRoutingTest, ACallbackListIgnoresASecondFingerAndEndsItsDragOnAPause) {
  Game::GameSystem::Instance();
  engine::Ref<DragCallBackScrollRect> list = Rect<DragCallBackScrollRect>("list", false, true);
  Step();
  int ends = 0;
  // Counts the ends that listeners hear of, which lets the test tell an ignored finger from a
  // finished drag.
  list->onEndDrag.Add(list.Get(), [&ends](engine::PointerEventData&) { ++ends; });
  engine::PointerEventData first = Event({540, 900}, {540, 900});
  list->OnBeginDrag(first);
  // Pointer 1 goes through a whole drag of 500 upwards while pointer 0 still holds the list. None
  // of it may move the content, end the first drag or take it over.
  engine::PointerEventData second = Event({300, 900}, {300, 900}, {0, 0}, 1);
  list->OnBeginDrag(second);
  second.position = {300, 1400};
  list->OnDrag(second);
  list->OnEndDrag(second);
  EXPECT_FLOAT_EQ(At(*list).y, 0);
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(list->IsDragging());
  first.position = {540, 1000};
  list->OnDrag(first);
  EXPECT_FLOAT_EQ(At(*list).y, 100);

  // The first finger is never released: the pause itself has to end the drag and raise onEndDrag
  // once.
  Game::GameSystem::Instance()->PauseGame();
  EXPECT_FALSE(list->IsDragging());
  EXPECT_EQ(ends, 1);
}

TEST_F(DragRoutingTest, AnInnerListPassesASidewaysStepToTheListBehindAndKeepsAnUprightOne) {
  // `behind` says whether the first step goes to the outer list, `decided` whether that step
  // settles the direction at all.
  struct Case {
    glm::vec2 delta;
    bool behind;
    bool decided;
  };
  // (30, 10) is clearly sideways and (10, 30) clearly upright. (12, 10) leads sideways by too
  // little to count, so the choice is left to a later step.
  for (const Case& c : {Case{{30, 10}, true, true}, Case{{10, 30}, false, true}, Case{{12, 10}, false, false}}) {
    engine::Ref<engine::ScrollRect> behind = Rect<engine::ScrollRect>("behind", true, false);
    engine::Ref<DragCallBackScrollRect> inner = Rect<DragCallBackScrollRect>("inner", false, true, behind->NodeRef());
    engine::Ref<PassThroughDragSr> pass = inner->GetNode().AddComponent<PassThroughDragSr>();
    pass->behindSr = behind;
    pass->childSr = inner;
    Step();
    engine::PointerEventData event = Event({540, 900}, {540, 900});
    inner->OnBeginDrag(event);
    event.position += c.delta;
    event.delta = c.delta;
    inner->OnDrag(event);
    EXPECT_EQ(inner->DoNotDragSelf(), c.behind) << c.delta.x << "," << c.delta.y;
    // Later sideways steps: only an undecided drag may still go behind.
    for (int i = 0; i < 2; ++i) {
      event.position += glm::vec2(60, 0);
      event.delta = {60, 0};
      inner->OnDrag(event);
    }
    // In the upright case two sideways steps of 60 follow, yet the outer list stays at 0, because
    // the first step has settled the drag. In the undecided case the same steps do move it.
    EXPECT_EQ(At(*behind).x > 0, c.behind || !c.decided) << c.delta.x << "," << c.delta.y;
    inner->OnEndDrag(event);
    EXPECT_FALSE(inner->DoNotDragSelf());
    // The next case builds a new pair under the same names.
    engine::Destroy(behind->NodeRef());
    Step();
  }
}

TEST_F(DragRoutingTest, AConflictHelperHandsADragThatStartsAlongTheOtherListToIt) {
  engine::Ref<engine::ScrollRect> other = Rect<engine::ScrollRect>("other", true, false);
  engine::Ref<engine::ScrollRect> inner = Rect<engine::ScrollRect>("inner", false, true, other->NodeRef());
  // The node is switched off while the helper is added, so `otherScrollRect` is set by the time
  // the node becomes active and the direction is read.
  inner->GetNode().SetActive(false);
  engine::Ref<MultListScrollConflict> conflict = inner->GetNode().AddComponent<MultListScrollConflict>();
  conflict->otherScrollRect = other;
  inner->GetNode().SetActive(true);
  EXPECT_EQ(conflict->otherScrollRectDir, MultListScrollConflict::GesTureType::Horizontal);
  engine::PointerEventData event = Event({540, 900}, {560, 910}, {20, 10});
  conflict->OnBeginDrag(event);
  // From 560 to 760 is the 200 expected below; the distance counts from where the drag began, not
  // from the press at 540.
  event.position = {760, 910};
  conflict->OnDrag(event);
  conflict->OnEndDrag(event);
  EXPECT_FLOAT_EQ(At(*other).x, 200);
  // An exact diagonal counts as upright here, while the arbiter in the next test takes it as
  // sideways.
  event = Event({540, 900}, {550, 910}, {10, 10});
  EXPECT_EQ(MultListScrollConflict::getShoushiCondition(event), MultListScrollConflict::GesTureType::Vertical);
}

TEST_F(DragRoutingTest, AnArbiterSendsEachDragToTheListAlongItsFirstMovement) {
  engine::Ref<CustomDragScollRect> pages = Rect<CustomDragScollRect>("pages", true, false);
  engine::Ref<CustomDragScollRect> list = Rect<CustomDragScollRect>("list", false, true, pages->NodeRef());
  engine::Ref<DragDirectionEvent> arbiter = pages->GetNode().AddComponent<DragDirectionEvent>();
  arbiter->m_targetScrollRect = list;
  arbiter->Init();
  struct Case {
    glm::vec2 delta;
    glm::vec2 pages_moved;
    glm::vec2 list_moved;
  };
  for (const Case& c : {Case{{20, 20}, {100, 0}, {0, 0}}, Case{{5, 20}, {0, 0}, {0, 100}}}) {
    // Both lists serve both cases, so their contents go back to 0 first.
    pages->Content()->SetAnchoredPosition({0, 0});
    list->Content()->SetAnchoredPosition({0, 0});
    engine::PointerEventData event = Event({540, 900}, {540, 900}, c.delta);
    list->OnBeginDrag(event);
    // The finger moves 100 on both axes whatever the case, so the result depends on the first
    // `delta` alone. The chosen list still moves along its own axis: (100, 0) or (0, 100).
    event.position = {640, 1000};
    list->OnDrag(event);
    list->OnEndDrag(event);
    EXPECT_EQ(At(*pages), c.pages_moved) << "a 45-degree start counts as sideways";
    EXPECT_EQ(At(*list), c.list_moved);
  }
}

}  // namespace
}  // namespace Tessary::UI
