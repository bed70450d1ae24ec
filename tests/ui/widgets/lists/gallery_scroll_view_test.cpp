/*
 * Checks how the picture list packs ordinary rows and larger blocks into two columns, and what it
 * shows as it scrolls. Data is added first, and Refresh then assigns positions and may reorder the
 * data, so the tests read positions by index after it. Positions are the top left corners of the
 * items, with y going down from 0. Later tests move the content by code, by the mouse or by the
 * list's own animation.
 */
#include <gtest/gtest.h>

#include "engine/ui/events/pointer_event.h"
#include "list_fixture.h"
#include "ui/widgets/lists/gallery_scroll_view.h"

namespace Tessary::UI {
namespace {

/// The picture list: 1080 wide, gaps of 20, ordinary rows of 520 x 400 that pair up side by side.
class GalleryTest : public ListTest {
 protected:
  engine::Ref<GalleryScrollView> Gallery() {
    engine::Ref<GalleryScrollView> list =
        Make<GalleryScrollView>(ListXml("GalleryScrollView", R"(horizontal="false" space="20 20")"));
    list->Init();
    // The ordinary size sets the slots: 520 + 20 + 520 fills the width of 1060 within 1080, so two
    // fit side by side.
    list->set_baseItemSize({520, 400});
    return list;
  }
  static void Add(GalleryScrollView& list, std::string name, glm::vec2 size, bool base) {
    list.AddData(std::make_shared<GalleryScrollViewItemData>("Cell", std::move(name), size, base));
  }
  static void AddRows(GalleryScrollView& list, int count) {
    for (int i = 0; i < count; ++i) Add(list, "row" + std::to_string(i), {520, 400}, true);
  }
  static std::string NameAt(const GalleryScrollView& list, int index) {
    // The name is stored as a std::string inside std::any, and the cast must name exactly that
    // type or it throws.
    return std::any_cast<std::string>(list.GetDataByIndex(index)->GetData());
  }
  static glm::vec2 At(const GalleryScrollView& list, int index) { return list.GetDataByIndex(index)->presetPos(); }
};

TEST_F(GalleryTest, OrdinaryRowsFillTheSlotBesideEachOther) {
  engine::Ref<GalleryScrollView> list = Gallery();
  for (const char* name : {"A", "B", "C", "D"}) Add(*list, name, {520, 400}, true);
  list->Refresh(true);
  EXPECT_EQ(At(*list, 0), glm::vec2(0, 0));
  // The second column starts at 520 + 20 = 540, and the second line at 400 + 20 = 420 down.
  EXPECT_EQ(At(*list, 1), glm::vec2(540, 0));
  EXPECT_EQ(At(*list, 2), glm::vec2(0, -420));
  EXPECT_EQ(At(*list, 3), glm::vec2(540, -420));
  EXPECT_FLOAT_EQ(list->ContentSize().y, 1000) << "840 of rows, raised to the viewport";
  // The minimum height takes effect at the next Refresh: 840 of rows is then raised to 1200.
  list->MinContentHeigth = 1200;
  list->Refresh(true);
  EXPECT_FLOAT_EQ(list->ContentSize().y, 1200);
}

TEST_F(GalleryTest, ABlockReservesAColumnOfSlotsAndTheDataEndsInReadingOrder) {
  engine::Ref<GalleryScrollView> list = Gallery();
  // The height 820 is two rows and the gap between them, 400 + 20 + 400, so exactly two slots fit
  // beside the block. The third row goes below it, at 820 + 20 = 840.
  Add(*list, "J", {520, 820}, false);
  for (const char* name : {"A", "B", "C"}) Add(*list, name, {520, 400}, true);
  list->Refresh(true);
  EXPECT_EQ(At(*list, 1), glm::vec2(540, 0));
  EXPECT_EQ(At(*list, 2), glm::vec2(540, -420)) << "the second slot's bottom, -820, is within the block";
  EXPECT_EQ(At(*list, 3), glm::vec2(0, -840));

  // A leaves the slot at 540, 0 free. J needs a line of its own at -420 and opens slots at 540,
  // -420 and 540, -840. B fills the first free slot and C the second, though W was added before C.
  // W itself starts at 420 + 820 + 20 = 1260.
  engine::Ref<GalleryScrollView> mixed = Gallery();
  Add(*mixed, "A", {520, 400}, true);
  Add(*mixed, "J", {520, 820}, false);
  Add(*mixed, "B", {520, 400}, true);
  Add(*mixed, "W", {1080, 300}, false);
  Add(*mixed, "C", {520, 400}, true);
  mixed->Refresh(true);
  std::vector<std::string> order;
  for (int i = 0; i < mixed->DataCount(); ++i) order.push_back(NameAt(*mixed, i));
  EXPECT_EQ(order, std::vector<std::string>({"A", "B", "J", "C", "W"})) << "B and C took the oldest free slots";
  // The stored indexes follow the new order, not the order of adding.
  for (int i = 0; i < mixed->DataCount(); ++i) EXPECT_EQ(mixed->GetDataByIndex(i)->index(), i);
  EXPECT_EQ(At(*mixed, 1), glm::vec2(540, 0));
  EXPECT_EQ(At(*mixed, 3), glm::vec2(540, -420)) << "beside the block";
  EXPECT_EQ(At(*mixed, 4), glm::vec2(0, -1260));

  engine::Ref<GalleryScrollView> wide = Gallery();
  Add(*wide, "W", {1080, 300}, false);
  Add(*wide, "D", {520, 400}, true);
  wide->Refresh(true);
  EXPECT_EQ(At(*wide, 1), glm::vec2(0, -320)) << "nothing fits beside a full-width block";
}

TEST_F(GalleryTest, ScrollingBackUpBringsATallBlockAsSoonAsItsBottomShows) {
  engine::Ref<GalleryScrollView> list = Gallery();
  // Beside 1600 there is room for three rows, 3 x 400 + 2 x 20 = 1240; a fourth would reach 1660.
  // So row3, at index 4, starts a new line at 1600 + 20 = 1620.
  Add(*list, "J", {520, 1600}, false);
  AddRows(*list, 60);
  list->Refresh(true);
  EXPECT_EQ(NameAt(*list, 1), "row0") << "three slots beside the block";
  EXPECT_EQ(At(*list, 4), glm::vec2(0, -1620));
  // Steps of 300 stay well below the viewport's 1000, so the list moves on gradually instead of
  // jumping.
  for (float y = 0; y <= 3000; y += 300) ScrollTo(*list, y);
  std::vector<int> shown = Shown(*list);
  ASSERT_FALSE(shown.empty());
  EXPECT_GT(shown.front(), 3);
  for (float y = 3000; y >= 1500; y -= 300) ScrollTo(*list, y);
  shown = Shown(*list);
  EXPECT_EQ(shown.front(), 0) << "the block's bottom is at -100: in view";
  // Rows 1 to 3 end at -1240, above the top edge at 1500, yet the shown indexes still run on
  // without a gap from the block.
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i], shown[i - 1] + 1);
}

TEST_F(GalleryTest, AShortListPulledOutOfViewShowsItsRowsAgainWhenItSpringsBack) {
  engine::Ref<GalleryScrollView> list = Gallery();
  // The slot size must match the rows, so it is changed before any are added. A and B share the
  // first line, C starts at 120 and ends at 220, the height the pull has to exceed.
  list->set_baseItemSize({520, 100});
  for (const char* name : {"A", "B", "C"}) Add(*list, name, {520, 100}, true);
  list->Refresh(true);
  ASSERT_EQ(Shown(*list), std::vector<int>({0, 1, 2}));
  Press({540, 700});
  for (int i = 1; i <= 7; ++i) MoveTo({540, 700.f + 100 * i});
  ASSERT_GT(Y(*list), 220) << "both lines pulled above the top";
  EXPECT_TRUE(Shown(*list).empty());
  Release({540, 1400});
  Step(60);
  EXPECT_NEAR(Y(*list), 0, 0.01);
  EXPECT_EQ(Shown(*list), std::vector<int>({0, 1, 2}));
}

TEST_F(GalleryTest, ItsOwnAnimatedScrollIgnoresDragsAndStopScroll) {
  engine::Ref<GalleryScrollView> list = Gallery();
  AddRows(*list, 40);
  list->Refresh(true);
  engine::PointerEventData event;
  event.press_position = event.position = {540, 960};
  list->OnBeginDrag(event);
  list->ScrollToPos({0, 2000}, 0.5f, nullptr);
  // A scroll asked for while the drag is on is refused, so the list must hear OnEndDrag before the
  // next request.
  EXPECT_FALSE(list->isTweening()) << "not during a drag";
  list->OnEndDrag(event);
  int done = 0;
  list->ScrollToPos({0, 2000}, 0.5f, [&done] { ++done; });
  // The animation takes 30 frames. StopScroll comes after 10, and the 30 that follow carry it to
  // its end, where the callback runs once.
  Step(10);
  list->StopScroll(false);
  Step(30);
  EXPECT_FLOAT_EQ(Y(*list), 2000) << "the list does not hold this animation";
  EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace Tessary::UI
