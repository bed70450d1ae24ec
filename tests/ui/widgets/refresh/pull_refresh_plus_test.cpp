#include <gtest/gtest.h>

#include "engine/ui/events/pointer_event.h"
#include "ui/widgets/drag/my_scroll_rect.h"
#include "ui/widgets/lists/list_fixture.h"
#include "ui/widgets/refresh/pull_refresh_plus.h"

namespace Tessary::UI {
namespace {

/// A vertical list with content 5000 high on the 1920-high canvas: the content's bottom meets the canvas's at y 3080
/// and is 500 from it at y 2580.
class PullRefreshPlusTest : public ListTest {
 protected:
  engine::Ref<PullRefreshPlus> Make(bool horizontal) {
    engine::Ref<engine::Node> node = Box<HitArea>("list", {540, 960}, {1080, 1000});
    rect = node->AddComponent<MyScrollRect>();
    engine::Ref<engine::Node> content = engine::Node::Create("content", node);
    content->SetAnchors({0, 1}, {0, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta({1080, 5000});
    rect->SetContent(content);
    rect->SetHorizontal(horizontal);
    rect->SetVertical(!horizontal);
    rect->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    engine::Ref<PullRefreshPlus> plus = node->AddComponent<PullRefreshPlus>();
    plus->m_dragNearBottomTriggierLimit = 500;
    plus->m_dragUpNearBottomAction.SetFree([this] { ++nears; });
    plus->m_dragUpBottomAction.SetFree([this] { ++bottoms; });
    return plus;
  }
  /// A drag from the press that moves the finger by `moved` and ends with the content at `y`.
  void Drag(glm::vec2 moved, float y) {
    engine::PointerEventData event;
    event.position = {540, 900};
    rect->onBeginDrag.Raise(event);
    rect->Content()->SetAnchoredPosition({0, y});
    event.position += moved;
    rect->onEndDrag.Raise(event);
  }

  engine::Ref<MyScrollRect> rect;
  int nears = 0, bottoms = 0;
};

TEST_F(PullRefreshPlusTest, OnlyAnUpwardDragNearTheBottomActsAndAtMostOnceASecond) {
  Make(false);
  Drag({0, 80}, 2579);
  EXPECT_EQ(nears, 0) << "501 from the bottom";
  Drag({100, 80}, 2600);
  EXPECT_EQ(nears, 0) << "mostly sideways";
  Drag({0, -80}, 2600);
  EXPECT_EQ(nears, 0) << "downwards";
  Drag({0, 80}, 2580);
  EXPECT_EQ(nears, 1);
  Step(30);
  Drag({0, 80}, 2700);
  EXPECT_EQ(nears, 1) << "half a second later";
  Step(36);
  Drag({0, 80}, 2700);
  EXPECT_EQ(nears, 2);
  EXPECT_EQ(bottoms, 0);
}

TEST_F(PullRefreshPlusTest, TheBottomItselfAndTheCoastAfterTheRelease) {
  Make(false);
  Drag({0, 80}, 3080);
  EXPECT_EQ(bottoms, 1);
  EXPECT_EQ(nears, 1);
  Step(66);
  // Released far from the bottom, the list coasts into reach: the check goes on while it moves.
  Drag({0, 80}, 1000);
  EXPECT_EQ(nears, 1);
  rect->Content()->SetAnchoredPosition({0, 2600});
  rect->on_value_changed.Raise({0, 0});
  EXPECT_EQ(nears, 2);
  Step(66);
  Drag({0, -80}, 1000);  // A new press stops the check, and a downward drag starts none.
  rect->Content()->SetAnchoredPosition({0, 2600});
  rect->on_value_changed.Raise({0, 0});
  EXPECT_EQ(nears, 2);
}

TEST_F(PullRefreshPlusTest, AHorizontalListIsLeftAlone) {
  Make(true);
  Drag({0, 80}, 3080);
  EXPECT_EQ(nears + bottoms, 0);
}

}  // namespace
}  // namespace Tessary::UI
