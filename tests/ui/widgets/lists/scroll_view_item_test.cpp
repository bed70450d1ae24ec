#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "list_fixture.h"
#include "ui/widgets/lists/scroll_view_item.h"
#include "ui/widgets/lists/scroll_view_item_data.h"

namespace Tessary::UI {
namespace {

/// A cell whose subclass forgot to call the base `OnInit`.
class ForgetfulCell final : public ScrollViewItem {
 protected:
  void OnInit() override {}
};

class ScrollViewItemTest : public ListTest {
 protected:
  template <typename C>
  engine::Ref<C> MakeCell(glm::vec2 size, glm::vec2 pivot) {
    engine::Ref<engine::Node> content = engine::Node::Create("content", canvas);
    engine::Ref<engine::Node> node = engine::Node::Create("Cell", content);
    node->SetSizeDelta(size);
    node->SetPivot(pivot);
    return node->AddComponent<C>();
  }
};

TEST_F(ScrollViewItemTest, CreateAnchorsAtTheTopLeftAndBindingNamesTheObject) {
  engine::Ref<TestCell> cell = MakeCell<TestCell>({100, 50}, {0.5f, 0.5f});
  cell->Create("Cell");
  cell->Init();
  cell->Init();
  EXPECT_EQ(cell->creates, 1);
  EXPECT_EQ(cell->inits, 1) << "Init runs OnInit once";
  EXPECT_TRUE(cell->isDirty());
  EXPECT_TRUE(cell->isStandby());
  EXPECT_EQ(cell->GetNode().AnchorMin(), glm::vec2(0, 1));
  EXPECT_EQ(cell->GetNode().AnchorMax(), glm::vec2(0, 1));
  EXPECT_EQ(cell->GetNode().Size(), glm::vec2(100, 50)) << "the size stays";

  cell->RefreshData(12, 7);
  EXPECT_EQ(cell->objName(), "Cell12");
  EXPECT_EQ(cell->dataIndex(), 12);
  EXPECT_EQ(std::any_cast<int>(cell->myData()), 7);
  EXPECT_FALSE(cell->isDirty()) << "a binding clears the mark";

  engine::Ref<ForgetfulCell> bare = MakeCell<ForgetfulCell>({100, 50}, {0.5f, 0.5f});
  bare->Create("Cell");
  bare->Init();
  bare->RefreshData(7, {});
  EXPECT_EQ(bare->itemName(), "");
  EXPECT_EQ(bare->objName(), "7");
}

TEST_F(ScrollViewItemTest, PlacesByAnyReferencePointAndReportsItsBoxes) {
  engine::Ref<TestCell> cell = MakeCell<TestCell>({100, 50}, {0.5f, 0.5f});
  cell->Create("Cell");
  cell->SetAnchoredPositionByLeftTopPos({10, -20});
  EXPECT_EQ(cell->GetNode().AnchoredPosition(), glm::vec2(60, -45));
  const ItemBounds box = cell->GetBounds();
  EXPECT_EQ(box.center, glm::vec3(60, -45, 0));
  EXPECT_EQ(box.extents, glm::vec3(50, 25, 0));
  cell->GetNode().Parent()->SetAnchoredPosition({0, 300});
  EXPECT_EQ(cell->GetViewportBounds().center, glm::vec3(60, 255, 0));

  struct Case {
    void (IScrollViewItemHandler::*place)(glm::vec2);
    glm::vec2 center;
  };
  for (const Case& c : {Case{&IScrollViewItemHandler::SetAnchoredPositionByRightBottomPos, {-50, 25}},
                        Case{&IScrollViewItemHandler::SetAnchoredPositionByCenterPos, {0, 0}},
                        Case{&IScrollViewItemHandler::SetAnchoredPositionByTopMiddlePos, {0, -25}},
                        Case{&IScrollViewItemHandler::SetAnchoredPositionByLeftMiddlePos, {50, 0}}}) {
    ((*cell).*c.place)({0, 0});
    EXPECT_EQ(glm::vec2(cell->GetBounds().center), c.center);
  }
}

TEST(ScrollViewItemData, SizeAndPresetPositionBecomeValidWhenSet) {
  ScrollViewItemData entry("Cell", 3);
  EXPECT_FALSE(entry.IsSizeValid());
  EXPECT_FALSE(entry.IsPresetPosValid());
  EXPECT_FALSE(entry.IsSpaceItem());
  entry.set_size({10, 20});
  EXPECT_TRUE(entry.IsSizeValid());
  entry.set_presetPos({0, -5});
  entry.set_presetPos({0, -6});
  EXPECT_TRUE(entry.IsPresetPosValid());
  EXPECT_EQ(entry.presetPos(), glm::vec2(0, -6));
  EXPECT_TRUE(ScrollViewItemData("Gap", {}, {1080, 40}, true).IsSpaceItem());
  EXPECT_EQ(TextList({"a"}).GetListType(), BaseList::ListType::Text);
}

}  // namespace
}  // namespace Tessary::UI
