/*
 * Asks the physics world what lies at a point, in a box or along a ray, and compares the names of
 * the nodes found. The helpers place named colliders on layer 8 by default, and the fixture's mask
 * selects that layer, so colliders elsewhere check the filtering. Frames are not run here: a query
 * has to reflect moves, scales, turns and resizes made just before it. Overlaps use 2D colliders
 * through Physics2D, while rays use quads in space through Physics.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/time.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/quad_collider.h"
#include "engine/physics/raycast.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/shape_colliders2d.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

class PhysicsQueryTest : public testing::Test {
 protected:
  void SetUp() override {
    Time::SetFixedStep(1.0 / 60);
    // The layer table is global, so it is reset before the two names are defined; a name left by
    // another test could make Define fail.
    Layers::Reset();
    ASSERT_TRUE(Layers::Define(8, "StorageObj").ok());
    ASSERT_TRUE(Layers::Define(9, "StorageMatch").ok());
    items = Layers::Mask({"StorageObj"});
  }
  void TearDown() override {
    Scenes::Clear();
    Frame::Clear();
    DestroyAllKept();
  }

  // The position is local, so with a parent it is relative to that parent.
  static Ref<Node> At(std::string name, glm::vec2 position, int layer = 8, Ref<Node> parent = {}) {
    Ref<Node> node = Node::Create(std::move(name), parent);
    node->SetLocalPosition(glm::vec3(position, 0));
    node->SetLayer(layer);
    return node;
  }
  static Ref<BoxCollider2D> Box(std::string name, glm::vec2 position, glm::vec2 size, int layer = 8) {
    Ref<BoxCollider2D> box = At(std::move(name), position, layer)->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    return box;
  }
  static Ref<PolygonCollider2D> LShape(std::string name, glm::vec2 position) {
    // Two by two, with the upper-right quarter missing.
    Ref<PolygonCollider2D> polygon = At(std::move(name), position)->AddComponent<PolygonCollider2D>();
    // The points are relative to the node, which sits at the lower-left corner. Placed at (-1,
    // -1), the L spans -1 to 1 and its missing quarter runs from 0 to 1 on both axes.
    const std::vector<glm::vec2> outline = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    polygon->SetPoints(outline);
    return polygon;
  }
  std::vector<std::string> NamesAt(glm::vec2 point, uint32_t mask, size_t most = 10) {
    // The size of the buffer is the cap on the results. The query returns how many entries it
    // filled, and the rest must not be read.
    std::vector<Ref<Collider2D>> hits(most);
    const size_t count = Physics2D::OverlapPoint(point, mask, hits);
    std::vector<std::string> names;
    for (size_t i = 0; i < count; ++i) names.push_back(hits[i]->GetNode().Name());
    return names;
  }
  static std::vector<std::string> Names(const std::vector<Ref<Collider2D>>& colliders) {
    std::vector<std::string> names;
    for (const auto& collider : colliders) names.push_back(collider->GetNode().Name());
    return names;
  }

  uint32_t items = 0;
  using Strings = std::vector<std::string>;
};

TEST_F(PhysicsQueryTest, PointQueriesSeeEveryKindOfColliderOnTheirLayersUpToTheCap) {
  Box("box", {0, 0}, {2, 2});
  At("circle", {0.5f, 0})->AddComponent<CircleCollider2D>()->SetRadius(1);
  LShape("polygon", {-1, -1});
  Box("trigger", {0, 0}, {1, 1})->SetTrigger(true);
  Ref<BoxCollider2D> slot = Box("slot", {0, 0}, {3, 3}, 9);
  At("falling", {0, 0})->AddComponent<Rigidbody2D>()->GetNode().AddComponent<BoxCollider2D>();

  // The origin is exactly the inner corner of the L, so a point on a collider's edge counts as
  // inside.
  EXPECT_EQ(NamesAt({0, 0}, items), (Strings{"box", "circle", "polygon", "trigger", "falling"}))
      << "body-less, trigger and bodied colliders alike, in the order they were made";
  EXPECT_EQ(NamesAt({0, 0}, items, 2), (Strings{"box", "circle"})) << "capped";
  EXPECT_EQ(NamesAt({0, 0}, Layers::Mask({"StorageMatch"})), Strings{"slot"});
  // The circle's centre is about 0.61 away, within its radius of 1. The trigger and the falling
  // box reach only to 0.5.
  EXPECT_EQ(NamesAt({0.6f, 0.6f}, items), (Strings{"box", "circle"})) << "in the L's missing quarter";
  // Here the circle's centre is about 1.17 away, so it drops out, while the L's upper arm covers
  // the point.
  EXPECT_EQ(NamesAt({-0.5f, 0.6f}, items), (Strings{"box", "polygon"})) << "in the L's upper arm";
  EXPECT_TRUE(NamesAt({5, 5}, Layers::kEverything).empty());

  slot->GetNode().SetActive(false);
  EXPECT_TRUE(NamesAt({0, 0}, Layers::Mask({"StorageMatch"})).empty()) << "inactive colliders are gone";
}

TEST_F(PhysicsQueryTest, QueriesSeeThisFramesMovesScalesAndResizes) {
  Ref<Node> shelf = At("shelf", {0, 0});
  Ref<BoxCollider2D> book = At("book", {0, 0}, 8, shelf)->AddComponent<BoxCollider2D>();
  EXPECT_EQ(NamesAt({0, 0}, items), Strings{"book"});

  book->GetNode().SetLocalPosition({3, 0, 0});
  EXPECT_TRUE(NamesAt({0, 0}, items).empty());
  EXPECT_EQ(NamesAt({3, 0}, items), Strings{"book"}) << "moved without a frame between";

  // The book's centre goes from 3 to 6 and its width from 1 to 2, so it covers x from 5 to 7. Its
  // height is still 1, which leaves y = 0.6 outside.
  shelf->SetLocalScale({2, 1, 1});
  EXPECT_EQ(NamesAt({6.9f, 0}, items), Strings{"book"}) << "the parent's scale moves and widens it";
  EXPECT_TRUE(NamesAt({6, 0.6f}, items).empty());

  book->SetSize({1, 2});
  EXPECT_EQ(NamesAt({6, 0.9f}, items), Strings{"book"}) << "resized";
  // The offset lifts the box, 2 high by now, to y from 4 to 6.
  book->SetOffset({0, 5});
  EXPECT_EQ(NamesAt({6, 5.9f}, items), Strings{"book"});

  // A quarter turn counter-clockwise takes (x, y) to (-y, x), so the box's centre at (6, 5) lands
  // on (-5, 6).
  shelf->SetLocalEulerAngles({0, 0, 90});
  EXPECT_EQ(NamesAt({-5, 6}, items), Strings{"book"}) << "turned a quarter about the shelf";
}

TEST_F(PhysicsQueryTest, BoxOverlapFindsEveryColliderOnceConcaveOnesIncluded) {
  LShape("area", {0, 0});
  Box("other", {10, 10}, {1, 1});
  Box("wrong layer", {0.5f, 0.5f}, {1, 1}, 9);

  EXPECT_EQ(Names(Physics2D::OverlapBoxAll({1, 1}, {2, 2}, 0, items)), Strings{"area"})
      << "once, though it is made of two pieces";
  // The box spans 1.1 to 1.9, inside the notch that begins at 1. Turned by 45 degrees its corners
  // reach 0.57 from the centre, to about 0.93, and so touch the arms.
  EXPECT_TRUE(Physics2D::OverlapBoxAll({1.5f, 1.5f}, {0.8f, 0.8f}, 0, items).empty()) << "inside the notch";
  EXPECT_EQ(Names(Physics2D::OverlapBoxAll({1.5f, 1.5f}, {0.8f, 0.8f}, 45, items)), Strings{"area"})
      << "turned, its corners reach the arms";
  EXPECT_EQ(Names(Physics2D::OverlapBoxAll({5, 5}, {12, 12}, 0, Layers::kEverything)),
            (Strings{"area", "other", "wrong layer"}));
}

TEST_F(PhysicsQueryTest, RaysHitTheNearestQuadOnTheirLayersAsItStandsNow) {
  Ref<Node> picture = At("picture", {0, 0}, 10);
  picture->AddComponent<QuadCollider>()->SetSize({4, 2});
  Ref<Node> cover = At("cover", {0, 0}, 11);
  // At sets z to 0, so the cover is moved again to stand one unit nearer to the rays that start at
  // z = -10.
  cover->SetLocalPosition({0, 0, -1});
  cover->AddComponent<QuadCollider>();
  const uint32_t pictures = Layers::MaskOf(10);
  // The direction has length 2, yet the expected distance is 10: distances are in world units, not
  // in multiples of the direction.
  const Ray down{{1.5f, 0.5f, -10}, {0, 0, 2}};

  auto hit = Physics::Raycast(down, pictures);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->GetNode().Name(), "picture");
  EXPECT_NEAR(hit->distance, 10, 1e-4);
  EXPECT_NEAR(hit->point.x, 1.5f, 1e-4);
  EXPECT_FALSE(Physics::Raycast(down, pictures, 9)) << "out of reach";
  // The cover is hit at distance 9 and the picture at 10.
  EXPECT_EQ(Physics::Raycast({{0, 0, -10}, {0, 0, 1}}, Layers::kEverything)->collider->GetNode().Name(), "cover")
      << "the nearest";
  EXPECT_EQ(Physics::Raycast({{0, 0, 10}, {0, 0, -1}}, pictures)->collider->GetNode().Name(), "picture")
      << "from behind too";
  EXPECT_FALSE(Physics::Raycast({{2.5f, 0, -10}, {0, 0, 1}}, pictures)) << "beside it";
  EXPECT_FALSE(Physics::Raycast({{0, 0, -10}, {1, 0, 0}}, pictures)) << "along its plane";

  picture->SetLocalPosition({10, 0, 0});
  EXPECT_FALSE(Physics::Raycast(down, pictures)) << "moved in this frame";
  // Scaled, the quad is 2 by 1; turned, it spans x from 9.5 to 10.5 and y from -1 to 1. The first
  // ray hits only with the turn applied, and the second would hit only without it.
  picture->SetLocalScale({0.5f, 0.5f, 1});
  picture->SetLocalEulerAngles({0, 0, 90});
  EXPECT_TRUE(Physics::Raycast({{10.4f, 0.9f, -10}, {0, 0, 1}}, pictures)) << "turned: 1 wide, 2 high";
  EXPECT_FALSE(Physics::Raycast({{10.9f, 0.4f, -10}, {0, 0, 1}}, pictures));
}

}  // namespace
}  // namespace engine
