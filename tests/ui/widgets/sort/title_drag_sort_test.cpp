/*
 * Drags tiles about the category sort page and checks the order that results, the fixed first
 * tile, and the difference between a tap and a long press. A slot stays in its place while its
 * tile changes, so the tests read the order by asking each slot for its current tile. Most drags
 * call the drag item's pointer handlers directly; the last test goes through the engine's input
 * instead. CollectSortResult compares the order with the one that Fill set, and gives nothing when
 * they agree.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "ui/widgets/feedback/feedback_fixture.h"
#include "ui/widgets/sort/panel_title_drag_sort_view.h"
#include "ui/widgets/sort/title_items.h"
#include "ui/widgets/sort/z_drag_item.h"

namespace Tessary::UI {
namespace {

class TitleDragSortTest : public FeedbackTest {
 protected:
  void SetUp() override {
    FeedbackTest::SetUp();
    Panel_TitleDragSortView::ShowView({});
    Step(30);
    page = Manager().GetWindow<Panel_TitleDragSortView>();
    ASSERT_TRUE(page);
    page->Fill({PictureClass(0, "All"), PictureClass(7, "Animals"), PictureClass(3, "Flowers"),
                PictureClass(12, "Food"), PictureClass(5, "Places"), PictureClass(9, "Patterns")});
    // The slots' positions are needed at once, since ScreenOf turns them into pointer positions.
    // Without a finished layout the drags would aim at the wrong places.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*page->Slots().front()->GetNode().Parent());
    Step();
  }
  // The answer changes as soon as tiles make room or the page is refilled, so a tile fetched
  // earlier may no longer be the one in that slot.
  engine::Ref<TitleItem> TileAt(int slot) const { return page->Slots()[static_cast<size_t>(slot)]->childRect; }
  int IdAt(int slot) const { return TileAt(slot)->titleData()->pictureClass->id(); }
  // Measured on the slot's drop target and not on its tile, which moves during a drag. Going
  // through the canvas gives screen pixels, the unit of pointer events.
  glm::vec2 ScreenOf(int slot) const {
    const engine::Node& drop = *page->Slots()[static_cast<size_t>(slot)]->dropObj;
    return engine::Canvas::Of(drop)->WorldToScreen(drop.WorldPosition());
  }
  /// Drags the tile of slot `from` over the slots in `path`, then lets go.
  void DragTile(int from, std::vector<int> path) {
    // The tile is held from the start, because slot `from` gets another one as soon as the tiles
    // make room.
    engine::Ref<TitleItem> tile = TileAt(from);
    engine::PointerEventData event;
    event.position = event.press_position = ScreenOf(from);
    tile->dragItem->OnPointerDown(event);
    tile->dragItem->OnBeginDrag(event);
    for (int over : path) {
      event.position = ScreenOf(over);
      tile->dragItem->OnDrag(event);
    }
    tile->dragItem->OnEndDrag(event);
    tile->dragItem->OnPointerUp(event);
    // Gives the tiles time to glide into their slots before a test reads them.
    Step(20);
  }
  engine::Ref<Panel_TitleDragSortView> page;
};

TEST_F(TitleDragSortTest, DraggingATileOverOthersMakesThemRoomAndTheNewOrderIsCollected) {
  EXPECT_FALSE(page->CollectSortResult()) << "nothing moved yet";
  // From 0 7 3 12 5 9, passing slot 2 gives 0 3 7 12 5 9, slot 3 gives 0 3 12 7 5 9, and slot 4
  // gives 0 3 12 5 7 9.
  DragTile(1, {2, 3, 4});
  EXPECT_EQ(IdAt(1), 3);
  EXPECT_EQ(IdAt(2), 12);
  EXPECT_EQ(IdAt(3), 5);
  EXPECT_EQ(IdAt(4), 7) << "the dragged tile lands where the finger let go";
  const auto order = page->CollectSortResult();
  ASSERT_TRUE(order);
  std::vector<int> ids;
  for (const PictureClass& category : *order) ids.push_back(category.id());
  EXPECT_EQ(ids, std::vector<int>({0, 3, 12, 5, 7, 9}));
  EXPECT_FALSE(page->IsDragging());

  DragTile(4, {3, 2, 1});
  // An order was already collected above, yet this gives nothing: the comparison is with the
  // filled order, not with the last one collected.
  EXPECT_FALSE(page->CollectSortResult()) << "back where it started: nothing to keep";
}

TEST_F(TitleDragSortTest, TheFirstCategoryIsFixed) {
  engine::Ref<TitleItem> all = TileAt(0);
  EXPECT_TRUE(all->lockContent->ActiveSelf());
  EXPECT_FALSE(all->normalContent->ActiveSelf());
  EXPECT_FALSE(page->Slots()[0]->dropObj->ActiveSelf()) << "no drop target";
  EXPECT_FALSE(all->dragItem->enableDrag);
  DragTile(0, {3});
  EXPECT_EQ(IdAt(0), 0);
  EXPECT_FALSE(ZDragItem::CurrentDragItem());
  EXPECT_EQ(TileAt(1)->title_normal->Text(), "Animals");
}

TEST_F(TitleDragSortTest, APressHeldOverASecondIsNoTapAndRefillingReusesSlots) {
  engine::Ref<TitleItem> tile = TileAt(2);
  engine::PointerEventData event;
  tile->dragItem->OnPointerDown(event);
  // Seventy frames are a little over a second at sixty a second.
  Step(70);
  tile->dragItem->OnPointerUp(event);
  EXPECT_TRUE(Manager().IsWindowShown<Panel_TitleDragSortView>()) << "a long press is not a tap";
  page->Fill({PictureClass(0, "All"), PictureClass(3, "Flowers")});
  EXPECT_EQ(page->Slots().size(), 2u);
  // Fetched again, since the refill put another category in the slots.
  tile = TileAt(1);
  tile->dragItem->OnPointerDown(event);
  tile->dragItem->OnPointerUp(event);
  Step(40);
  EXPECT_FALSE(Manager().IsWindowShown<Panel_TitleDragSortView>()) << "a tap jumps to the category and closes";
}

// The mouse, through the engine's input and event system as a player's hand moves it: a press held on a tile, small
// steps over the grid, a release. On the design screen and on a smaller one, where a screen point is not a canvas
// unit, the tile stays centred under the pointer, the tiles make room, and the release drops it where it is.
TEST_F(TitleDragSortTest, TheMouseCarriesATileUnderThePointerAndDropsItWhereItLetsGo) {
  // The smaller screen is 0.6 of the design size both ways, so 100 canvas units cover 60 pixels.
  // Code that mixed the two units would pass on the first screen and fail on the second.
  for (const glm::vec2 screen : {glm::vec2(1080, 1920), glm::vec2(648, 1152)}) {
    SCOPED_TRACE(screen.x);
    engine::Screen::SetSize(screen);
    // Puts the starting order back, since the pass before left its tiles rearranged.
    page->Fill({PictureClass(0, "All"), PictureClass(7, "Animals"), PictureClass(3, "Flowers"),
                PictureClass(12, "Food"), PictureClass(5, "Places"), PictureClass(9, "Patterns")});
    Step(2);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*page->Slots().front()->GetNode().Parent());
    Step();
    engine::Ref<TitleItem> tile = TileAt(5);
    const engine::Canvas& canvas = *engine::Canvas::Of(tile->GetNode());
    const glm::vec2 from = ScreenOf(5);
    const glm::vec2 to = ScreenOf(1);
    engine::Input::FeedMouseMove(from);
    engine::Input::FeedMouseButton(engine::MouseButton::Left, true, from);
    StepSeconds(1);
    constexpr int kSteps = 10;
    for (int i = 1; i <= kSteps; ++i) {
      // The cast makes this a float division; with integers the fraction would be 0 until the last
      // step. Step 5 of 10 is halfway.
      const glm::vec2 at = from + (to - from) * (static_cast<float>(i) / kSteps);
      engine::Input::FeedMouseMove(at);
      Step(3);
      ASSERT_TRUE(page->IsDragging()) << "step " << i;
      const glm::vec2 shown = canvas.WorldToScreen(tile->GetNode().WorldPosition());
      EXPECT_NEAR(shown.x, at.x, 1) << "step " << i;
      EXPECT_NEAR(shown.y, at.y, 1) << "step " << i;
    }
    // Category 7 began in slot 1. It is pushed to slot 2 once the carried tile reaches its place,
    // while the button is still down.
    EXPECT_EQ(IdAt(2), 7) << "the tiles between made room as it passed";
    engine::Input::FeedMouseButton(engine::MouseButton::Left, false, to);
    Step(20);
    EXPECT_FALSE(page->IsDragging());
    // The same tile object has changed slots; it was not replaced by a new one showing the same
    // category.
    EXPECT_EQ(TileAt(1), tile);
    const auto order = page->CollectSortResult();
    ASSERT_TRUE(order);
    std::vector<int> ids;
    for (const PictureClass& category : *order) ids.push_back(category.id());
    // Category 9 went from slot 5 to slot 1, and the four it passed each moved one slot on.
    EXPECT_EQ(ids, std::vector<int>({0, 9, 7, 3, 12, 5}));
  }
}

}  // namespace
}  // namespace Tessary::UI
