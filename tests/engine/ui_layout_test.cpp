/*
 * Builds small trees under a layout group, runs a layout pass and compares where the children end
 * up and how large they are. Each case fills group_node through MakeGroup, sets the group's
 * options, then either forces a pass with Rebuild or lets a frame go by with Step. TopLeft turns
 * the resulting corners into offsets from the group's top-left. FakeLabel supplies text whose
 * height depends on its width, which shows whether widths are settled before heights are measured.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/horizontal_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_utility.h"
#include "engine/ui/layout/vertical_layout_group.h"
#include "ui_fixture.h"

namespace engine {
namespace {

/// Stands in for a label: its text is `text_width` wide on one line and wraps at its rectangle's width.
class FakeLabel : public Graphic, public ILayoutElement {
 public:
  float text_width = 100;
  float PreferredWidth() const override { return text_width; }
  float PreferredHeight() const override {
    // Reads the width the node has now, so a group has to assign widths before it asks for
    // heights: 650 of text at 300 wide gives ceil(2.17) = 3 lines, 120 high. A width of zero
    // counts as one line, which avoids the division.
    const float width = GetNode().Size().x;
    return kLine * (width > 0 ? std::ceil(text_width / width) : 1);
  }
  static constexpr float kLine = 40;
};

class LayoutGroupTest : public UiTest {
 protected:
  /// A group node of `size` at the centre of the screen, with `count` children of `child_size`.
  template <typename Group>
  Ref<Group> MakeGroup(glm::vec2 size, int count, glm::vec2 child_size) {
    // Replaces group_node, which TopLeft and Rebuild read, so MakeGroup has to run before either
    // of them.
    group_node = Box("group", {540, 960}, size);
    Ref<Group> group = group_node->AddComponent<Group>();
    for (int i = 0; i < count; ++i) {
      Ref<Node> child = Node::Create("c" + std::to_string(i), group_node);
      child->SetSizeDelta(child_size);
    }
    return group;
  }

  /// The top-left corner of a child within the group, measured from the group's top-left, y down.
  glm::vec2 TopLeft(int index) const {
    // The index counts inactive children too: with child 1 switched off, the third child is still
    // index 2.
    const Node& child = group_node->ChildAt(static_cast<size_t>(index));
    const Rect group = group_node->LocalRect();
    // Corner 1 is the top-left one. In the group's own space y points up, so the distance down is
    // the group's top edge minus the corner's y.
    const auto corner = group_node->InverseTransformPoint(child.WorldCorners()[1]);
    return {corner.x - group.min.x, group.max().y - corner.y};
  }

  void Rebuild() { LayoutRebuilder::ForceRebuildLayoutImmediate(*group_node); }

  Ref<Node> group_node;
};

TEST_F(LayoutGroupTest, VerticalGroupStacksActiveChildrenWithPaddingAndSpacing) {
  Ref<VerticalLayoutGroup> group = MakeGroup<VerticalLayoutGroup>({400, 1000}, 3, {100, 50});
  // The order is left, right, top, bottom, so the first child starts at (10, 20) and the next
  // active one at 20 + 50 + 15 = 85 down.
  group->SetPadding({10, 0, 20, 0});
  group->SetSpacing(15);
  group_node->ChildAt(1).SetActive(false);
  Rebuild();
  EXPECT_EQ(TopLeft(0), glm::vec2(10, 20));
  EXPECT_EQ(TopLeft(2), glm::vec2(10, 85)) << "the inactive child takes no room";
  EXPECT_FLOAT_EQ(group->PreferredHeight(), 20 + 50 + 15 + 50);
  EXPECT_EQ(group->Spacing(), 15);
  EXPECT_EQ(group->GetPadding().top, 20);

  // With no right or bottom padding the stack ends at the group's far corner, so the last child
  // starts 400 - 100 = 300 across and 1000 - 50 = 950 down.
  group->SetChildAlignment(TextAnchor::LowerRight);
  Rebuild();
  EXPECT_EQ(TopLeft(2), glm::vec2(300, 950));
}

TEST_F(LayoutGroupTest, AGroupThatControlsSizesGivesPreferredSizesThenSharesTheRest) {
  Ref<HorizontalLayoutGroup> group = MakeGroup<HorizontalLayoutGroup>({600, 100}, 0, {});
  group->SetSpacing(10);
  group->SetChildControlWidth(true);
  group->SetChildControlHeight(true);
  for (float width : {100.f, 200.f}) {
    Ref<Node> label = Node::Create("label", group_node);
    label->AddComponent<FakeLabel>()->text_width = width;
  }
  Ref<Node> spacer = Node::Create("spacer", group_node);
  Ref<LayoutElement> element = spacer->AddComponent<LayoutElement>();
  element->SetMinWidth(30);
  element->SetMinHeight(90);
  element->SetFlexibleWidth(1);
  Rebuild();
  EXPECT_EQ(group_node->ChildAt(0).Size(), glm::vec2(100, 40));
  EXPECT_EQ(TopLeft(1), glm::vec2(110, 0));
  EXPECT_EQ(group_node->ChildAt(2).Size(), glm::vec2(600 - 100 - 200 - 20, 90)) << "the flexible one takes the rest";
  // Axis 1 is the vertical one. Across a horizontal group the largest minimum counts, here the
  // spacer's 90.
  EXPECT_FLOAT_EQ(LayoutUtility::MinSize(*group_node, 1), 90);

  // With the spacer out of the layout one gap is left: 600 - 100 - 200 - 10 = 290 to spare, 145
  // for each label.
  element->SetIgnoreLayout(true);
  group->SetChildForceExpandWidth(true);
  Rebuild();
  EXPECT_EQ(group_node->ChildAt(0).Size().x, 100 + 145) << "what is spare is shared by both";
}

TEST_F(LayoutGroupTest, GridPlacesCellsAndFollowsChangesMadeAtRunTime) {
  Ref<GridLayoutGroup> grid = MakeGroup<GridLayoutGroup>({1000, 1000}, 7, {10, 10});
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(3);
  grid->SetCellSize({100, 80});
  grid->SetSpacing({10, 5});
  grid->SetPadding({20, 0, 30, 0});
  Rebuild();
  // Three columns put child 4 in the second row and second column. One step is a cell plus its
  // spacing: 110 across and 85 down.
  EXPECT_EQ(TopLeft(4), glm::vec2(20 + 110, 30 + 85));
  EXPECT_EQ(group_node->ChildAt(6).Size(), glm::vec2(100, 80));
  EXPECT_FLOAT_EQ(grid->PreferredHeight(), 30 + 3 * 80 + 2 * 5);

  grid->SetConstraintCount(2);
  grid->SetCellSize({200, 50});
  // Rows now fill from the right, so children 0 and 4 both stand in the right-hand column of two.
  // The block of cells stays against the left padding: 20 + 200 + 10 = 230.
  grid->SetStartCorner(GridLayoutGroup::Corner::UpperRight);
  Rebuild();
  EXPECT_EQ(grid->ConstraintCount(), 2);
  EXPECT_EQ(TopLeft(0), glm::vec2(20 + 210, 30));
  EXPECT_EQ(TopLeft(4), glm::vec2(20 + 210, 30 + 2 * 55));
}

TEST_F(LayoutGroupTest, AFitterSizesAListToItsRowsMeasuredAtTheirFinalWidth) {
  Ref<VerticalLayoutGroup> group = MakeGroup<VerticalLayoutGroup>({300, 10}, 0, {});
  group->SetChildControlWidth(true);
  group->SetChildControlHeight(true);
  group->SetChildForceExpandWidth(true);
  group->SetPadding({0, 0, 5, 5});
  // The fitter sits on the group's own node and replaces its starting height of 10 with the
  // preferred one: 5 + 120 + 5 = 130.
  group_node->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  Ref<Node> text = Node::Create("text", group_node);
  text->AddComponent<FakeLabel>()->text_width = 650;  // Three lines at 300 wide.
  Rebuild();
  EXPECT_EQ(text->Size(), glm::vec2(300, 3 * FakeLabel::kLine));
  EXPECT_FLOAT_EQ(group_node->Size().y, 10 + 3 * FakeLabel::kLine);
}

TEST_F(LayoutGroupTest, ChangesAreLaidOutBeforeTheNextDrawWithoutBeingAskedFor) {
  Ref<VerticalLayoutGroup> group = MakeGroup<VerticalLayoutGroup>({400, 1000}, 2, {100, 50});
  // Nothing on the children states a height yet, so controlling heights collapses both to zero and
  // they share one position. Widths are not controlled and stay at 100.
  group->SetChildControlHeight(true);
  Step();
  EXPECT_EQ(TopLeft(1), glm::vec2(0, 0)) << "a child without wishes gets no height";

  Ref<FakeLabel> label = group_node->ChildAt(0).AddComponent<FakeLabel>();
  Step();
  EXPECT_EQ(TopLeft(1), glm::vec2(0, FakeLabel::kLine));
  label->text_width = 250;  // Now three lines at 100 wide: nothing tells the group but the text itself.
  Step();
  EXPECT_EQ(TopLeft(1), glm::vec2(0, 3 * FakeLabel::kLine));
  Ref<Node> added = Node::Create("added", group_node);
  // The new node becomes index 0, which makes the label child 1 from here on.
  added->SetAsFirstSibling();
  added->AddComponent<LayoutElement>()->SetPreferredHeight(70);
  Step();
  EXPECT_EQ(TopLeft(0), glm::vec2(0, 0));
  EXPECT_EQ(TopLeft(1), glm::vec2(0, 70));
  // Index 0 is the added node; without its 70 the label goes back to the top.
  group_node->ChildAt(0).SetActive(false);
  Step();
  EXPECT_EQ(TopLeft(1), glm::vec2(0, 0));
}

TEST_F(LayoutGroupTest, LabelsAndImagesAskForTheirOwnSize) {
  Ref<VerticalLayoutGroup> group = MakeGroup<VerticalLayoutGroup>({400, 1000}, 0, {});
  group->SetChildControlWidth(true);
  group->SetChildControlHeight(true);
  Ref<Label> label = Node::Create("label", group_node)->AddComponent<Label>();
  label->SetFontSize(40);
  label->SetWrap(true);
  label->SetText("Short");
  Ref<UIImage> image = Node::Create("image", group_node)->AddComponent<UIImage>();
  image->SetSprite(Sprite::Create(Texture::Create(64, 24)));
  Rebuild();
  const float one_line = label->GetNode().Size().y;
  EXPECT_GT(one_line, 30);
  EXPECT_FLOAT_EQ(one_line, label->PreferredHeight());
  EXPECT_EQ(image->GetNode().Size().y, 24) << "the sprite's height";
  EXPECT_FLOAT_EQ(LayoutUtility::PreferredSize(image->GetNode(), 0), 64);

  label->SetText("A text long enough to take more than one line at this width");
  Step();  // Laid out again before the draw, as the text wants another size.
  // Asking for half a line more than before lets two lines pass without tying the test to the
  // font's exact line spacing.
  EXPECT_GT(label->GetNode().Size().y, 1.5f * one_line);
  EXPECT_FLOAT_EQ(TopLeft(1).y, label->GetNode().Size().y) << "the image moved down under it";
}

}  // namespace
}  // namespace engine
