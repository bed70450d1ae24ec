/*
 * Checks how the page view places, turns and animates its pages. It works with a main item for the
 * current page and a backup item for the neighbour coming in, on a content at most three slots
 * wide. Pages builds a view and records its begin and finish events in the fixture, and Swipe
 * feeds it a timed drag. Left is measured within the content and X is the content's own offset, so
 * their sum is where the page stands in the viewport.
 */
#include <gtest/gtest.h>

#include "engine/ui/events/pointer_event.h"
#include "list_fixture.h"
#include "ui/widgets/lists/page_view.h"

namespace Tessary::UI {
namespace {

/// A horizontal page view over the whole 1080-wide viewport, pages of 1080 x 1000, no padding or spacing. Drags
/// are handed to it directly, so that their length and duration are exact.
class PageViewTest : public ListTest {
 protected:
  engine::Ref<PageView> Pages(int count, std::string_view templateName = "Cell") {
    engine::Ref<PageView> pages = Make<PageView>(ListXml("PageView", R"(vertical="false")", "1080 1000"));
    pages->Init();
    Fill(*pages, count, {1080, 1000}, templateName);
    // The records belong to the fixture, not to the view, so a test that makes several views must
    // clear them between one and the next.
    pages->OnBeginScrollToItem.Add(pages.Get(), [this](IScrollViewItemHandler& item, bool automatic) {
      began.push_back(item.dataIndex());
      last_automatic = automatic;
    });
    pages->OnFinishScrollToItem.Add(
        pages.Get(), [this](IScrollViewItemHandler& item, bool) { finished.push_back(item.dataIndex()); });
    return pages;
  }

  /// Drags by `dx` screen pixels over `frames` frames and lets go.
  static void Swipe(PageView& pages, float dx, int frames) {
    engine::PointerEventData event;
    event.press_position = event.position = {540, 960};
    pages.OnBeginDrag(event);
    for (int i = 1; i <= frames; ++i) {
      // The frame runs before the move is reported, so the drag lasts `frames` frames: -150 over
      // 12 gives 12.5 pixels a frame for 0.2 s. The last step lands exactly on 540 + dx.
      Step();
      event.position = {540 + dx * static_cast<float>(i) / static_cast<float>(frames), 960};
      pages.OnDrag(event);
    }
    pages.OnEndDrag(event);
  }

  static int Main(const PageView& pages) {
    const IScrollViewItemHandler* main = pages.mainItem().Get();
    return main ? main->dataIndex() : -1;
  }
  static float X(const PageView& pages) { return pages.ContentPosition().x; }
  static float Left(const PageView& pages) {
    // The cast is needed because mainItem gives a const item here, on which GetBounds cannot be
    // called.
    return const_cast<IScrollViewItemHandler*>(pages.mainItem().Get())->GetBounds().min().x;
  }

  std::vector<int> began;
  std::vector<int> finished;
  bool last_automatic = false;
};

TEST_F(PageViewTest, TheMainPageSitsInTheFirstMiddleOrLastSlot) {
  engine::Ref<PageView> pages = Pages(3);
  pages->InitItem(0);
  EXPECT_FLOAT_EQ(pages->ContentSize().x, 3240);
  EXPECT_FLOAT_EQ(Left(*pages), 0);
  EXPECT_FLOAT_EQ(X(*pages), 0);
  pages->MoveToItem(1);
  EXPECT_EQ(Main(*pages), 1);
  // A page that is neither first nor last takes the middle slot, from 1080 to 2160, and the
  // content moves to -1080 to show it.
  EXPECT_FLOAT_EQ(Left(*pages), 1080);
  EXPECT_FLOAT_EQ(X(*pages), -1080);
  pages->MoveToItem(2);
  // The last page ends at the content's right edge, 2160 + 1080 = 3240.
  EXPECT_FLOAT_EQ(Left(*pages) + 1080, 3240);
  EXPECT_FLOAT_EQ(X(*pages), -2160);
  EXPECT_TRUE(pages->mainItem()->isMain());
  EXPECT_EQ(ItemsMade(*pages), 1) << "the same template rebinds the main page";
  EXPECT_FALSE(pages->FindItem(2)) << "a page view keeps no chain";
}

TEST_F(PageViewTest, AQuickFlickTurnsOnePageOnlyWhenLongEnough) {
  struct Case {
    float dx;
    int frames;
    int page;
  };
  // From page 1, 150 pixels in 0.2 s and 100 in 0.1 s each turn a page. 80 pixels is too short,
  // and 150 over 0.8 s is too slow for a flick and too short to pass the middle. 600 within a
  // single frame does not turn either, although it is more than half a page.
  for (const Case& c : {Case{-150, 12, 2}, Case{-80, 12, 1}, Case{-600, 1, 1}, Case{100, 6, 0}, Case{-150, 48, 1}}) {
    engine::Ref<PageView> pages = Pages(3);
    pages->InitItem(1);
    Step();
    Swipe(*pages, c.dx, c.frames);
    Step(40);
    EXPECT_EQ(Main(*pages), c.page) << c.dx << " over " << c.frames << " frames";
    EXPECT_EQ(ItemsMade(*pages), 2) << "main and backup only";
    // The finish event comes even when the view settles back on the page it started from.
    ASSERT_FALSE(finished.empty());
    EXPECT_TRUE(last_automatic);
    EXPECT_FLOAT_EQ(Left(*pages) + X(*pages), 0) << "the page is in the viewport";
    began.clear();
    finished.clear();
    engine::Destroy(pages->NodeRef());
    Step();
  }
}

TEST_F(PageViewTest, TheTurnAnimationLastsAsLongAsTheFlickWithinItsLimits) {
  engine::Ref<PageView> pages = Pages(3);
  pages->InitItem(1);
  Step();
  Swipe(*pages, -150, 12);  // 0.2 s.
  int frames = 0;
  while (finished.empty() && frames < 100) {
    // The limit of 100 frames keeps the loop from running forever if the finish never comes; the
    // count then fails the check below.
    Step();
    ++frames;
  }
  EXPECT_NEAR(frames, 13, 1) << "0.2 s and the frame the tween starts in";
  EXPECT_EQ(began, std::vector<int>({2}));
}

TEST_F(PageViewTest, ASlowDragTurnsWhenThePageIsPastTheMiddle) {
  // Half a page is 540, so 600 turns it in either direction while 400 and 450 fall back.
  for (const auto& [dx, page] :
       {std::pair{-600.f, 2}, std::pair{-400.f, 1}, std::pair{600.f, 0}, std::pair{450.f, 1}}) {
    engine::Ref<PageView> pages = Pages(3);
    pages->InitItem(1);
    Step();
    Swipe(*pages, dx, 60);  // One second.
    // The move begins as soon as the drag ends, also when the page only returns to its place.
    ASSERT_FALSE(began.empty());
    int frames = 0;
    while (finished.empty() && frames < 100) {
      Step();
      ++frames;
    }
    EXPECT_EQ(Main(*pages), page) << dx;
    // 0.3 s is 18 frames, plus the one the tween starts in.
    EXPECT_NEAR(frames, 19, 1) << "in the page view's move time of 0.3 s";
    began.clear();
    finished.clear();
    engine::Destroy(pages->NodeRef());
    Step();
  }
}

TEST_F(PageViewTest, ScrollingToADistantPageSlidesItInFromTheNextSlot) {
  engine::Ref<PageView> pages = Pages(8);
  pages->InitItem(1);
  Step();
  pages->ScrollToItem(5);
  ASSERT_TRUE(pages->backupItem());
  EXPECT_EQ(pages->backupItem()->dataIndex(), 5);
  // The target waits in the slot next to the main page, at 2160, and not at 5 x 1080 = 5400, so
  // the slide is one page long however far away it is.
  EXPECT_FLOAT_EQ(pages->backupItem()->GetBounds().min().x, 2160) << "right of page 1";
  EXPECT_FALSE(last_automatic);
  Step(30);
  EXPECT_EQ(Main(*pages), 5);
  EXPECT_FALSE(pages->backupItem());
  // On arrival page 5 becomes the main page and returns to the middle slot, with the content moved
  // back to match, so the next turn has a slot on both sides.
  EXPECT_FLOAT_EQ(Left(*pages), 1080) << "in the middle slot";
  EXPECT_FLOAT_EQ(X(*pages), -1080);
  EXPECT_EQ(finished, std::vector<int>({5}));
}

TEST_F(PageViewTest, MovingToAPageOfAnotherTemplateReplacesTheMainItem) {
  engine::Ref<PageView> pages = Pages(2);
  pages->AddData(std::make_shared<ScrollViewItemData>("Wide", 2, glm::vec2(1080, 1000)));
  pages->AddData(nullptr);
  EXPECT_EQ(pages->DataCount(), 3) << "a missing page is ignored";
  pages->InitItem(0);
  const IScrollViewItemHandler* first = pages->mainItem().Get();
  pages->MoveToItem(1);
  // Pages 0 and 1 share the template "Cell", so the item is rebound instead of replaced.
  EXPECT_EQ(pages->mainItem().Get(), first);
  pages->MoveToItem(2);
  EXPECT_NE(pages->mainItem().Get(), first);
  EXPECT_EQ(pages->mainItem()->originName(), "Wide");

  // The capture must exist before the calls, since it holds the lines logged during its lifetime.
  // Both calls log that the page view lacks the operation and leave the data as it was.
  LogCapture log;
  pages->InsertData(0, std::make_shared<ScrollViewItemData>("Cell", 0));
  pages->DeleteData(0);
  EXPECT_EQ(pages->DataCount(), 3);
  EXPECT_TRUE(log.Has("PageView没有InsertData的功能"));
  EXPECT_TRUE(log.Has("PageView没有DeleteData的功能"));
}

TEST_F(PageViewTest, ASinglePageTurnsNeitherWay) {
  engine::Ref<PageView> pages = Pages(1);
  pages->InitItem(0);
  // One page gives a content of a single slot, exactly the viewport's width, so there is nowhere
  // to scroll.
  EXPECT_FLOAT_EQ(pages->ContentSize().x, 1080);
  for (float dx : {-500.f, 500.f}) {
    Swipe(*pages, dx, 6);
    Step(60);
    EXPECT_EQ(Main(*pages), 0);
    EXPECT_NEAR(X(*pages), 0, 0.01) << "the elastic edge brings it back";
    EXPECT_FALSE(pages->backupItem());
  }
}

TEST_F(PageViewTest, DraggingRevealsTheNeighbourOnEitherSide) {
  engine::Ref<PageView> pages = Pages(3);
  pages->InitItem(1);
  Step();
  engine::PointerEventData event;
  event.press_position = event.position = {540, 960};
  pages->OnBeginDrag(event);
  event.position = {440, 960};
  pages->OnDrag(event);
  Step();
  ASSERT_TRUE(pages->backupItem());
  EXPECT_EQ(pages->backupItem()->dataIndex(), 2);
  // The main page covers 1080 to 2160, so page 2 starts where it ends.
  EXPECT_FLOAT_EQ(pages->backupItem()->GetBounds().min().x, 2160);
  // The finger passes from 100 left of the press to 100 right of it in one move, so the backup has
  // to change sides without the drag ending. Page 0 then ends at 1080, against the main page's
  // left edge.
  event.position = {640, 960};
  pages->OnDrag(event);
  Step();
  EXPECT_EQ(pages->backupItem()->dataIndex(), 0) << "the same item, moved to the other side";
  EXPECT_FLOAT_EQ(pages->backupItem()->GetBounds().max().x, 1080);
  EXPECT_EQ(ItemsMade(*pages), 2);
  pages->OnEndDrag(event);
}

}  // namespace
}  // namespace Tessary::UI
