/*
 * Places boxes at screen points, casts a ray through a point with EventSystem::RaycastAll and
 * compares the names of the nodes hit, front to back. NamesAt does the cast and keeps the order of
 * the results, so one comparison checks both who is hit and who lies in front. The cases change
 * sorting, groups, masks, parents and transforms between casts, and a later cast has to see the
 * tree as it is at that moment.
 */
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/rect_mask.h"
#include "engine/ui/events/rect_utility.h"
#include "ui_fixture.h"

namespace engine {
namespace {

/// A round touch area with a round hole in the middle, that draws nothing: a guide mask around its target.
class RingArea : public Graphic {
 public:
  float outer = 100;
  float hole = 40;
  // The point is taken into the node's space and its z dropped, so the ring turns and scales with
  // the node. A point exactly on the outer radius hits, while one exactly on the hole's radius
  // passes through.
  bool IsRaycastLocationValid(glm::vec3 world_point) const override {
    const float distance = glm::length(glm::vec2(GetNode().InverseTransformPoint(world_point)));
    return distance <= outer && distance > hole;
  }

 protected:
  // Leaves the mesh empty, so a hit on this graphic cannot depend on its having vertices.
  void BuildMesh(UIMesh&) override {}
};

class UiRaycastTest : public UiTest {
 protected:
  static std::vector<std::string> NamesAt(glm::vec2 point) {
    std::vector<std::string> names;
    for (const RaycastResult& hit : EventSystem::RaycastAll(point)) names.push_back(hit.node->Name());
    return names;
  }
};

TEST_F(UiRaycastTest, FrontFirstBySortingOrderThenDrawOrder) {
  const glm::vec2 point(540, 960);
  Box("back", point, {400, 400});
  Ref<Node> panel = Box("panel", point, {300, 300});
  Box("child", point, {100, 100}, panel);
  Ref<Node> popup = MakeCanvas("popup", canvas);
  popup->GetComponent<Canvas>()->SetOverrideSorting(true);
  // The popup precedes later_sibling although it comes earlier in the tree: sorting order is
  // compared before draw order.
  popup->GetComponent<Canvas>()->SetSortingOrder(5);
  Box("popup_body", point, {50, 50}, popup);
  Ref<Node> later = Box("later_sibling", point, {20, 20});
  // Within one canvas what is drawn later is in front, so a child comes before its parent and a
  // later sibling before an earlier one.
  EXPECT_EQ(NamesAt(point), (std::vector<std::string>{"popup_body", "later_sibling", "child", "panel", "back"}));

  popup->GetComponent<Canvas>()->SetSortingOrder(-1);
  EXPECT_EQ(NamesAt(point).back(), "popup_body") << "a lower order goes behind";
  // As the first sibling it is drawn before the others, which leaves the panel's child in front.
  later->SetAsFirstSibling();
  EXPECT_EQ(NamesAt(point).front(), "child");
  // 160 from the centre is past the panel's half width of 150 but within the 200 of the back box.
  EXPECT_EQ(NamesAt({540 + 160, 960}), (std::vector<std::string>{"back"}));
}

TEST_F(UiRaycastTest, InactiveNonTargetsBlockedGroupsAndClippedGraphicsAreLeftOut) {
  const glm::vec2 point(540, 960);
  Ref<Node> hidden = Box("hidden", point, {100, 100});
  hidden->SetActive(false);
  Ref<Node> through = Box("through", point, {100, 100});
  through->GetComponent<Graphic>()->SetRaycastTarget(false);
  Ref<Node> transparent = Box("transparent", point, {100, 100});
  // Full transparency does not take a graphic out of the results: this one is expected in both
  // lists below.
  transparent->GetComponent<Graphic>()->SetAlpha(0);

  Ref<Node> panel = Box("panel", point, {100, 100});
  Ref<CanvasGroup> group = panel->AddComponent<CanvasGroup>();
  Box("in_panel", point, {100, 100}, panel);
  // The group sits on the panel itself, so the panel drops out together with the child that
  // follows it.
  group->SetBlocksRaycasts(false);
  Ref<Node> inner = Box("inner_group", point, {100, 100}, panel);
  // Cut off from the panel's group, this node keeps taking touches while the panel lets them
  // through.
  inner->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);

  // A viewport that has scrolled its item out of view: the item is still there but takes no touches.
  Ref<Node> viewport = Box("viewport", {540, 1500}, {200, 200});
  viewport->AddComponent<RectMask>();
  Box("scrolled_out", point, {100, 100}, viewport);

  EXPECT_EQ(NamesAt(point), (std::vector<std::string>{"inner_group", "transparent"}));
  group->SetBlocksRaycasts(true);
  EXPECT_EQ(NamesAt(point), (std::vector<std::string>{"inner_group", "in_panel", "panel", "transparent"}));

  // Inside the viewport its items are hit in their order, up to its very edge and not a point beyond.
  Box("wide", {540, 1500}, {400, 50}, viewport);
  EXPECT_EQ(NamesAt({540, 1500}), (std::vector<std::string>{"wide", "viewport"}));
  // The viewport ends at 540 + 100 = 640, while the item reaches on to 740, so at 641 it is the
  // mask that stops the hit.
  EXPECT_EQ(NamesAt({640, 1500}).front(), "wide");
  EXPECT_TRUE(NamesAt({641, 1500}).empty());
}

TEST_F(UiRaycastTest, WhatIsHitFollowsTheTreeAsItChangesBetweenTests) {
  const glm::vec2 point(540, 960);
  Ref<Node> back = Box("back", point, {400, 400});
  Ref<Node> card = Box("card", point, {100, 100});
  Ref<Node> badge = Box("badge", point, {50, 50}, card);
  EXPECT_EQ(NamesAt(point), (std::vector<std::string>{"badge", "card", "back"}));
  card->AddComponent<RectMask>();
  const glm::vec2 aside = point + glm::vec2(100, 0);
  // The badge now lies around x = 640, outside the card's 490 to 590 but still over the back box,
  // which reaches 740.
  badge->SetWorldPosition(Canvas::Of(*badge)->ScreenToWorld(aside));
  EXPECT_EQ(NamesAt(aside), (std::vector<std::string>{"back"})) << "clipped by a mask added since";
  // Passing true keeps the badge where it is on the screen, so the same point finds it under its
  // new parent.
  badge->SetParent(back, true);
  EXPECT_EQ(NamesAt(aside), (std::vector<std::string>{"badge", "back"})) << "moved out of the mask";
  DestroyImmediate(card.Get());
  EXPECT_EQ(NamesAt(point), (std::vector<std::string>{"back"})) << "destroyed at once";
  Destroy(badge.Get());
  // Destroy waits for this flush, unlike DestroyImmediate above, which needs none.
  FlushDestroyed();
  EXPECT_EQ(NamesAt(aside), (std::vector<std::string>{"back"})) << "destroyed at the frame's end";
  EXPECT_EQ(NamesAt(point + glm::vec2(300, 0)), std::vector<std::string>{});
}

TEST_F(UiRaycastTest, AGraphicThatDrawsNothingTakesTouchesWhereItsShapeSays) {
  Ref<Node> ring = Box<RingArea>("ring", {540, 960}, {200, 200});
  EXPECT_TRUE(ring->GetComponent<RingArea>()->Mesh().vertices.empty());
  EXPECT_EQ(NamesAt({540 + 70, 960}), (std::vector<std::string>{"ring"}));
  EXPECT_TRUE(NamesAt({540 + 10, 960}).empty()) << "the hole lets the touch through";
  // The corner point is about 134 from the centre: inside the 200-wide box, outside the radius of
  // 100.
  EXPECT_TRUE(NamesAt({540 + 95, 960 + 95}).empty()) << "the square's corner is outside the round shape";
}

TEST_F(UiRaycastTest, RotatedAndScaledGraphicsAreHitOnTheirPlane) {
  Ref<Node> card = Box("card", {540, 960}, {200, 100});
  // cos 60° = 0.5 brings the half width from 100 to 50, so 45 from the centre hits and 55 misses.
  card->SetLocalEulerAngles({0, 60, 0});  // Turned about y: half as wide on the screen.
  EXPECT_EQ(NamesAt({540 + 45, 960}).size(), 1u);
  EXPECT_TRUE(NamesAt({540 + 55, 960}).empty());
  card->SetLocalEulerAngles({0, 90, 0});
  EXPECT_TRUE(NamesAt({540, 960}).empty()) << "edge-on takes nothing";
  card->SetLocalEulerAngles({0, 0, 0});
  // Mirrored and twice as wide, the card reaches 200 to either side of its centre; a negative
  // scale must not make it miss.
  card->SetLocalScale({-2, 1, 1});
  EXPECT_EQ(NamesAt({540 + 190, 960}).size(), 1u);

  const auto local = ScreenPointToLocalPoint(*card, {540 + 100, 960 + 20});
  ASSERT_TRUE(local);
  // Going back through the scale divides by -2, so 100 to the right on the screen is -50 in the
  // card's space; y is unscaled.
  EXPECT_NEAR(local->x, -50, 1e-3);
  EXPECT_NEAR(local->y, 20, 1e-3);
  EXPECT_TRUE(RectContainsScreenPoint(*card, {540 - 199, 960}));
}

}  // namespace
}  // namespace engine
