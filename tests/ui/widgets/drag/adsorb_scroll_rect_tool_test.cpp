/*
 * Checks a snapping strip that shows many entries through a few recycled items. Strip() has to run
 * first: it builds the strip from layout text, hooks three callbacks to the fixture's records and
 * keeps the content and scroll rectangle that ScrollTo() and Drag() act on. ScrollTo() moves the
 * content directly to test recycling, while Drag() raises a press and a release to test snapping.
 * The records keep growing through a test, even across two strips.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/layout.h"
#include "engine/ui/events/pointer_event.h"
#include "ui/widgets/drag/adsorb_scroll_rect_tool.h"
#include "ui/widgets/drag/drag_call_back_scroll_rect.h"
#include "ui/widgets/lists/list_fixture.h"

namespace Tessary::UI {
namespace {

/// A strip across the 1080-wide canvas of entries 1000 wide with 80 between them (a pitch of 1080), shown with
/// `items` items.
class AdsorbTest : public ListTest {
 protected:
  // `extra` is pasted into the strip's tag as further attributes. If the layout yields no tool,
  // the result is empty and `content` and `list` are left as they were, so callers assert on it
  // before scrolling.
  engine::Ref<AdsorbScrollRectTool> Strip(int entries, int items, std::string_view extra = "") {
    std::string cells, refs;
    for (int i = 0; i < items; ++i) {
      cells += "<Node id=\"item" + std::to_string(i) + "\" anchor=\"top-left\" size=\"1000 600\"/>";
      refs += (i ? " #item" : "#item") + std::to_string(i);
    }
    const std::string xml =
        "<Node id=\"strip\" class=\"DragCallBackScrollRect AdsorbScrollRectTool\" size=\"1080 600\""
        " content=\"#content\" horizontal=\"true\" vertical=\"false\" sr=\"#strip\" spacing=\"80\""
        " realTarCount=\"" +
        std::to_string(entries) + "\" maxShowCount=\"" + std::to_string(items) + "\" items=\"" + refs + "\" " +
        std::string(extra) + "><Node id=\"content\" anchor=\"top-left\" size=\"1080 600\">" + cells + "</Node></Node>";
    engine::Ref<AdsorbScrollRectTool> tool = Make<AdsorbScrollRectTool>(xml);
    if (!tool) return {};
    // The handlers are in place before the first frame, so a change raised while the strip lays
    // itself out would be recorded too.
    tool->onIDChanged.SetFree([this](const AdsorbSrToolArgs& args) { changes.push_back(args); });
    tool->onLeftRightMoveFinished.SetFree([this](int) { ++finished; });
    tool->onDragEndToChooseCatalog.SetFree([this](int id) { chosen.push_back(id); });
    Step();
    content = tool->GetNode().FindDescendant("content");
    list = tool->GetNode().GetComponent<DragCallBackScrollRect>();
    return tool;
  }
  // Scrolling forward moves the content left, hence the minus: 1081 puts it at x -1081. The frame
  // that follows lets the tool react.
  void ScrollTo(float scrolled) {
    content->SetAnchoredPosition({-scrolled, 0});
    Step();
  }
  // Nothing here moves the content; the tool gets the two finger positions and the frames that
  // pass between them.
  void Drag(float fromX, float toX, int frames) {
    engine::PointerEventData event;
    event.position = {fromX, 900};
    list->onBeginDrag.Raise(event);
    Step(frames);
    event.position = {toX, 900};
    list->onEndDrag.Raise(event);
  }

  engine::Ref<engine::Node> content;
  engine::Ref<DragCallBackScrollRect> list;
  std::vector<AdsorbSrToolArgs> changes;
  std::vector<int> chosen;
  int finished = 0;
};

TEST_F(AdsorbTest, ThreeItemsShowTenEntriesByMovingTheHeadToTheTail) {
  engine::Ref<AdsorbScrollRectTool> tool = Strip(10, 3);
  ASSERT_TRUE(tool);
  EXPECT_FLOAT_EQ(content->Size().x, 10 * 1000 + 9 * 80);
  // One unit past the first line, at 1080, entry 0 is out of view and its item takes entry 3, the
  // next after 1 and 2. An item keeps its slot in ItemsId(), so slot 0 now reads 3.
  ScrollTo(1081);
  EXPECT_EQ(tool->ItemsId(), std::vector<int>({3, 1, 2}));
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].itemIndex, 0);
  EXPECT_EQ(changes[0].beforeID, 0);
  EXPECT_EQ(changes[0].afterID, 3);
  EXPECT_FLOAT_EQ(content->FindDescendant("3")->AnchoredPosition().x, 3 * 1080) << "named and placed after entry 2";
  ScrollTo(2161);
  EXPECT_EQ(tool->ItemsId(), std::vector<int>({3, 4, 2}));
  EXPECT_EQ(changes.size(), 2u);
  ScrollTo(1081);
  EXPECT_EQ(tool->ItemsId(), std::vector<int>({3, 1, 2})) << "back again, the tail line returns to the head";

  // The jump puts entry 7 at the head with 8 and 9 after it. Their slots follow the number modulo
  // 3: 9 in slot 0, 7 in slot 1, 8 in slot 2.
  tool->Set2TargetPos(7 * 1080 + 1);
  EXPECT_EQ(tool->ItemsId(), std::vector<int>({9, 7, 8}));
  const size_t before = changes.size();
  ScrollTo(8 * 1080 + 1);
  EXPECT_EQ(tool->ItemsId(), std::vector<int>({9, 7, 8})) << "entry 7 at the head: 7 + 3 is not below 10";
  EXPECT_EQ(changes.size(), before);
}

TEST_F(AdsorbTest, AFlingPastSeveralLinesInOneFrameRelaysTheItemsWhereTheStripIs) {
  engine::Ref<AdsorbScrollRectTool> tool = Strip(10, 3);
  ASSERT_TRUE(tool);
  // 5900 / 1080 is 5.46, so entry 5 is the head and 5, 6 and 7 are shown, again in the slots given
  // by modulo 3.
  ScrollTo(5 * 1080 + 500);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -(5 * 1080 + 500)) << "the strip is not pulled back to a line";
  EXPECT_EQ(tool->ItemsId(), std::vector<int>({6, 7, 5}));
  for (int id : {5, 6, 7}) {
    engine::Ref<engine::Node> item = content->FindDescendant(std::to_string(id));
    ASSERT_TRUE(item) << id;
    EXPECT_FLOAT_EQ(item->AnchoredPosition().x, id * 1080.f) << id;
  }
}

TEST_F(AdsorbTest, AnItemForEveryEntryIsNeverRecycled) {
  engine::Ref<AdsorbScrollRectTool> tool = Strip(10, 10);
  ASSERT_TRUE(tool);
  for (float at : {1081.f, 4000.f, 9000.f, 200.f}) ScrollTo(at);
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(tool->NowHierarchyHeadIndex(), 0);
}

TEST_F(AdsorbTest, ReleasesSnapByDistanceOrBySwipeSpeed) {
  engine::Ref<AdsorbScrollRectTool> tool = Strip(10, 3);
  ASSERT_TRUE(tool);
  ScrollTo(400);
  Drag(600, 700, 2);
  EXPECT_TRUE(tool->isPlayingAdsorbTween());
  // Thirty frames are half a second, enough for the tween to end and raise its finish callback.
  Step(30);
  EXPECT_NEAR(content->AnchoredPosition().x, 0, 0.5f) << "less than half an item: back to the head";
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(chosen, std::vector<int>({0}));

  tool->Move2NextLast(false);
  EXPECT_FALSE(tool->isPlayingAdsorbTween()) << "nothing before entry 0";

  engine::Ref<AdsorbScrollRectTool> swipe = Strip(10, 3, R"(adsorbByDistance="false")");
  ASSERT_TRUE(swipe);
  // `chosen` still holds the 0 from the first strip, while `content` and `list` already belong to
  // the second.
  chosen.clear();
  Drag(800, 700, 3);  // 100 units in 0.05 s: 2000 a second to the left.
  EXPECT_EQ(chosen, std::vector<int>({1})) << "a fast swipe turns the page however little the finger moved";
  Step(30);
  EXPECT_NEAR(content->AnchoredPosition().x, -1080, 0.5f);
  // 10 units in half a second is 20 a second, against 2000 for the swipe above.
  Drag(700, 690, 30);
  EXPECT_EQ(chosen.back(), 1) << "a slow drag stays";
}

}  // namespace
}  // namespace Tessary::UI
