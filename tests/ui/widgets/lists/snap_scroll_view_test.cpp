#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/events/pointer_event.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "ui/widgets/lists/list_fixture.h"
#include "ui/widgets/lists/snap_scroll_view.h"

namespace Tessary::UI {
namespace {

/// An item that keeps where and how large it was told to be.
class SnapCell final : public ISnapScollViewItem {
 public:
  glm::vec2 GetItemSize() override { return size; }
  void SetItemAnchorPos(glm::vec2 pos) override { centre = pos; }
  void SetItemInterp(float interp) override { scale = interp; }
  glm::vec2 size{200, 300};
  glm::vec2 centre{0, 0};
  float scale = 0;
};
ENGINE_COMPONENT(SnapCell);

/// A strip 1000 wide on the test screen.
class SnapScrollViewTest : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    engine::Ref<engine::Node> node = Box<HitArea>("strip", {540, 960}, {1000, 400});
    rect = node->AddComponent<engine::ScrollRect>();
    content = engine::Node::Create("content", node);
    content->SetAnchors({0, 0.5f}, {0, 0.5f});
    content->SetPivot({0, 0.5f});
    rect->SetContent(content);
    rect->SetHorizontal(true);
    rect->SetVertical(false);
    snap = node->AddComponent<SnapScrollView>();
    snap->OnSelectGridChanged = [this](int i) { selected.push_back(i); };
  }
  std::vector<engine::Ref<SnapCell>> Items(int count) {
    std::vector<engine::Ref<SnapCell>> cells;
    std::vector<engine::Ref<ISnapScollViewItem>> items;
    for (int i = 0; i < count; ++i) {
      cells.push_back(engine::Node::Create("cell", content)->AddComponent<SnapCell>());
      items.push_back(cells.back());
    }
    snap->SetItems(items, 0);
    return cells;
  }

  engine::Ref<engine::ScrollRect> rect;
  engine::Ref<engine::Node> content;
  engine::Ref<SnapScrollView> snap;
  std::vector<int> selected;
};

TEST_F(SnapScrollViewTest, TheFirstAndLastItemsCanReachTheMiddle) {
  std::vector<engine::Ref<SnapCell>> cells = Items(4);
  EXPECT_EQ(snap->GridCenterList(), (std::vector<glm::vec2>{{500, 0}, {720, 0}, {940, 0}, {1160, 0}}));
  EXPECT_EQ(cells[2]->centre, glm::vec2(940, 0));
  EXPECT_EQ(content->Size(), glm::vec2(1160 + 100 + 400, 300)) << "400 after the last item";
  EXPECT_FLOAT_EQ(cells[0]->scale, 1) << "in the middle";
  EXPECT_FLOAT_EQ(cells[1]->scale, 1 - 0.5f * 220 / 500);
  EXPECT_EQ(selected, std::vector<int>({0}));

  for (auto& cell : cells) engine::Destroy(cell->NodeRef());
  std::vector<engine::Ref<SnapCell>> one = Items(1);
  EXPECT_EQ(content->Size().x, 1000) << "one narrow item: equal margins, one viewport wide";
  EXPECT_EQ(one[0]->centre.x, 500);
}

TEST_F(SnapScrollViewTest, AFastReleaseCoastsThenGlidesToTheNearestItem) {
  Items(6);
  Step();
  std::vector<int> ended;
  snap->OnScrollEndDrag = [&](int i) { ended.push_back(i); };
  engine::PointerEventData event;
  snap->OnBeginDrag(event);
  content->SetAnchoredPosition({-300, 0});
  rect->SetVelocity({-1500, 0});
  snap->OnEndDrag(event);
  Step();
  EXPECT_EQ(snap->State(), SnapScrollView::SnapState::Inertia) << "still faster than 500";
  for (int i = 0; i < 120 && snap->State() != SnapScrollView::SnapState::None; ++i) Step();
  EXPECT_EQ(snap->State(), SnapScrollView::SnapState::None);
  const float x = content->AnchoredPosition().x;
  EXPECT_EQ(std::fmod(-x, 220.f), 0) << "an item stands exactly in the middle: " << x;
  EXPECT_EQ(snap->CurSelectIndex(), static_cast<int>(-x / 220));
  EXPECT_FALSE(ended.empty());
  EXPECT_EQ(ended.back(), snap->CurSelectIndex());
}

TEST_F(SnapScrollViewTest, MovingToAnItemAndToTheSelectedOne) {
  Items(5);
  int starts = 0;
  snap->OnScrollStartDrag = [&] { ++starts; };
  snap->SnapMoveTo(0, true);
  snap->SnapMoveTo(9, true);
  EXPECT_EQ(starts, 0) << "the selected one or none at all: nothing";
  snap->SnapMoveTo(3, true);
  EXPECT_EQ(starts, 1);
  Step(36);
  for (int i = 0; i < 60 && snap->State() != SnapScrollView::SnapState::None; ++i) Step();
  EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -660);
  EXPECT_EQ(snap->CurSelectIndex(), 3);
  snap->SnapMoveTo(1, false);
  Step(3);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -220);
  EXPECT_EQ(selected.back(), 1);
}

TEST_F(SnapScrollViewTest, ALayoutSetsTheGapAndTheScaleCurve) {
  engine::Ref<SnapScrollView> strip = Make<SnapScrollView>(
      R"(<SnapScrollView name="strip" class="ScrollRect HitArea" size="1000 400" content="#content" horizontal="true"
           vertical="false" gridSpace="40" scaleCurve="0 1 0 -0.2;1 0.8 -0.2 0"><Node id="content" pivot="0 0.5"/></SnapScrollView>)");
  ASSERT_TRUE(strip);
  EXPECT_FLOAT_EQ(strip->scaleCurve.Evaluate(1), 0.8f);
  engine::Ref<engine::Node> holder = strip->GetNode().FindDescendant("content");
  engine::Ref<SnapCell> first = engine::Node::Create("cell", holder)->AddComponent<SnapCell>();
  engine::Ref<SnapCell> second = engine::Node::Create("cell", holder)->AddComponent<SnapCell>();
  strip->SetItems({first, second}, 0);
  EXPECT_EQ(strip->GridCenterList(), (std::vector<glm::vec2>{{500, 0}, {740, 0}}));
  EXPECT_FLOAT_EQ(second->scale, strip->scaleCurve.Evaluate(240.f / 500));
  EXPECT_LT(second->scale, 1);
}

}  // namespace
}  // namespace Tessary::UI
