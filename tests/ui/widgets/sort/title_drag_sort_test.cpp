#include <gtest/gtest.h>

#include <vector>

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
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*page->Slots().front()->GetNode().Parent());
    Step();
  }
  engine::Ref<TitleItem> TileAt(int slot) const { return page->Slots()[static_cast<size_t>(slot)]->childRect; }
  int IdAt(int slot) const { return TileAt(slot)->titleData()->pictureClass->id(); }
  glm::vec2 ScreenOf(int slot) const {
    const engine::Node& drop = *page->Slots()[static_cast<size_t>(slot)]->dropObj;
    return engine::Canvas::Of(drop)->WorldToScreen(drop.WorldPosition());
  }
  /// Drags the tile of slot `from` over the slots in `path`, then lets go.
  void DragTile(int from, std::vector<int> path) {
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
    Step(20);
  }
  engine::Ref<Panel_TitleDragSortView> page;
};

TEST_F(TitleDragSortTest, DraggingATileOverOthersMakesThemRoomAndTheNewOrderIsCollected) {
  EXPECT_FALSE(page->CollectSortResult()) << "nothing moved yet";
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
  Step(70);
  tile->dragItem->OnPointerUp(event);
  EXPECT_TRUE(Manager().IsWindowShown<Panel_TitleDragSortView>()) << "a long press is not a tap";
  page->Fill({PictureClass(0, "All"), PictureClass(3, "Flowers")});
  EXPECT_EQ(page->Slots().size(), 2u);
  tile = TileAt(1);
  tile->dragItem->OnPointerDown(event);
  tile->dragItem->OnPointerUp(event);
  Step(40);
  EXPECT_FALSE(Manager().IsWindowShown<Panel_TitleDragSortView>()) << "a tap jumps to the category and closes";
}

}  // namespace
}  // namespace Tessary::UI
