/*
 * Drops, moves and reconfigures 2D bodies, then reads the results back through their nodes. The
 * fixture fixes the time step at a sixtieth of a second, so Run can turn seconds into a whole
 * number of frames and the outcome does not depend on the machine's speed. Piece and Ground build
 * the usual pair, a unit box with a body and a wide slab without one. Most checks use bounds or
 * tolerances, because the simulation advances in discrete steps.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/layers.h"
#include "engine/core/time.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/shape_colliders2d.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

class PhysicsBodyTest : public testing::Test {
 protected:
  void SetUp() override { Time::SetFixedStep(1.0 / 60); }
  void TearDown() override {
    Scenes::Clear();
    Frame::Clear();
    DestroyAllKept();
  }
  // Adding 0.5 rounds to the nearest frame, so a product just under a whole number loses none:
  // 0.05 seconds gives 3 frames.
  static void Run(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) Frame::Run(0);
  }
  static Ref<Rigidbody2D> Piece(glm::vec2 position, BodyType type = BodyType::Dynamic) {
    Ref<Node> node = Node::Create("piece");
    node->SetLocalPosition(glm::vec3(position, 0));
    node->AddComponent<BoxCollider2D>();
    Ref<Rigidbody2D> body = node->AddComponent<Rigidbody2D>();
    body->SetType(type);
    return body;
  }
  // Has no body, so it stays put. It is centred on the origin and 1 high, which puts its top at
  // 0.5.
  static Ref<BoxCollider2D> Ground() {
    Ref<BoxCollider2D> ground = Node::Create("Env_Ground")->AddComponent<BoxCollider2D>();
    ground->SetSize({20, 1});
    return ground;
  }
  static float Y(const Ref<Rigidbody2D>& body) { return body->GetNode().WorldPosition().y; }
};

TEST_F(PhysicsBodyTest, DynamicBodiesFallAndCarryTheirNodesUntilTheyRestOnTheGround) {
  Ground();
  Ref<Rigidbody2D> piece = Piece({0, 5});
  // From rest, half a second under gravity g gives a speed of about g / 2 and a drop of about g /
  // 8, so both bounds hold once g is above roughly 8.
  Run(0.5);
  EXPECT_LT(Y(piece), 4.0f);
  EXPECT_LT(piece->Velocity().y, -3.0f) << "about g × t";
  Run(3);
  EXPECT_NEAR(Y(piece), 1.0f, 0.05f) << "half the ground and half the piece above 0";
  EXPECT_NEAR(piece->Velocity().y, 0, 0.01f);

  Ref<Rigidbody2D> floating = Piece({5, 5});
  floating->SetGravityScale(0);
  Run(1);
  EXPECT_FLOAT_EQ(Y(floating), 5);
}

TEST_F(PhysicsBodyTest, VelocitiesAreReadableAndSettableTurnsInDegrees) {
  // Without gravity the set velocities are the only cause of motion: one second at 2 units and 90
  // degrees per second gives x = 2 and a quarter turn.
  Physics2D::SetGravity({0, 0});
  Ref<Rigidbody2D> piece = Piece({0, 0});
  piece->SetVelocity({2, 0});
  piece->SetAngularVelocity(90);
  EXPECT_EQ(piece->Velocity(), glm::vec2(2, 0));
  EXPECT_FLOAT_EQ(piece->AngularVelocity(), 90);
  Run(1);
  EXPECT_NEAR(piece->GetNode().WorldPosition().x, 2, 0.05f);
  EXPECT_NEAR(piece->GetNode().LocalEulerAngles().z, 90, 1);

  piece->SetEnabled(false);
  EXPECT_NEAR(piece->Velocity().x, 2, 1e-4) << "kept while the body is off";
  // A velocity set while the body is off replaces the kept one and takes effect on enabling, hence
  // 3 units up in the next second.
  piece->SetVelocity({0, 3});
  piece->SetEnabled(true);
  Run(1);
  EXPECT_NEAR(piece->GetNode().WorldPosition().y, 3, 0.05f);
}

TEST_F(PhysicsBodyTest, KinematicBodiesFollowTheirNodeAndSwitchTypesAtRunTime) {
  Ref<Rigidbody2D> piece = Piece({0, 5}, BodyType::Kinematic);
  Run(1);
  EXPECT_FLOAT_EQ(Y(piece), 5) << "no gravity for a kinematic body";
  // A kinematic body takes its place from the node, and the simulation must hand back exactly the
  // same position.
  piece->GetNode().SetLocalPosition({3, 4, 0});
  Run(0.1);
  EXPECT_EQ(piece->GetNode().WorldPosition(), glm::vec3(3, 4, 0));

  piece->SetType(BodyType::Dynamic);
  Run(0.5);
  EXPECT_LT(Y(piece), 3.5f) << "it falls once dynamic";
  piece->SetType(BodyType::Kinematic);
  // Clears the speed gained in the fall, so that the height can be compared exactly after another
  // half second.
  piece->SetVelocity({0, 0});
  const float held = Y(piece);
  Run(0.5);
  EXPECT_FLOAT_EQ(Y(piece), held);

  piece->SetType(BodyType::Dynamic);
  piece->GetNode().SetLocalPosition({0, 10, 0});  // Moving a dynamic body's node moves the body there.
  // Three frames from rest cost far less than 0.1 of height, so a result above 9.9 shows that the
  // body went to the new place instead of pulling its node back.
  Run(0.05);
  EXPECT_GT(Y(piece), 9.9f);
}

TEST_F(PhysicsBodyTest, CollisionsSwitchOffAndBackOnPerPair) {
  Ref<BoxCollider2D> ground = Ground();
  Ref<Rigidbody2D> through = Piece({-3, 3});
  Ref<Rigidbody2D> stopped = Piece({3, 3});
  Collider2D& falling = *through->GetNode().GetComponent<BoxCollider2D>();
  Physics2D::IgnoreCollision(falling, *ground);
  // The arguments are swapped on purpose: ignoring a pair has no direction.
  EXPECT_TRUE(Physics2D::IsCollisionIgnored(*ground, falling));
  Run(2);
  EXPECT_LT(Y(through), -2.0f) << "fell through the ground";
  EXPECT_NEAR(Y(stopped), 1.0f, 0.05f);

  // By now this piece has come to rest on the ground, so it falls only if the call also wakes it.
  Physics2D::IgnoreCollision(*stopped->GetNode().GetComponent<BoxCollider2D>(), *ground);
  Run(1);
  EXPECT_LT(Y(stopped), 0.0f) << "switching off wakes a body at rest";

  // Lifted back above the ground and stopped first; the piece is far below by now, where restoring
  // the collision alone would not make it land.
  through->GetNode().SetLocalPosition({-3, 3, 0});
  through->SetVelocity({0, 0});
  Physics2D::IgnoreCollision(falling, *ground, false);
  EXPECT_FALSE(Physics2D::IsCollisionIgnored(falling, *ground));
  Run(2);
  EXPECT_NEAR(Y(through), 1.0f, 0.05f) << "lands again";
}

TEST_F(PhysicsBodyTest, CollidersBelongToTheNearestBodyAboveWhenEverItComes) {
  Ref<Node> piece = Node::Create("piece");
  Ref<Node> sensor = Node::Create("sensor", piece);
  sensor->SetLocalPosition({0, 1, 0});
  Ref<CircleCollider2D> circle = sensor->AddComponent<CircleCollider2D>();
  EXPECT_FALSE(circle->AttachedRigidbody());
  // The circle sits on a child and existed before the body, so adding a body has to claim the
  // colliders already below it.
  Ref<Rigidbody2D> body = piece->AddComponent<Rigidbody2D>();
  EXPECT_EQ(circle->AttachedRigidbody(), body) << "the body came after its collider";
  Run(0.5);
  std::array<Ref<Collider2D>, 2> hits;
  // The array has room for two, so a count of 1 also shows that the circle was not left behind as
  // a second hit.
  EXPECT_EQ(Physics2D::OverlapPoint(glm::vec2(sensor->WorldPosition()), Layers::kEverything, hits), 1u)
      << "the collider fell with the body";
  EXPECT_LT(sensor->WorldPosition().y, 0.0f);

  body->SetEnabled(false);
  // A disabled body does not count as attached. The circle stays in the world where it was, no
  // longer falls, and queries still find it.
  EXPECT_FALSE(circle->AttachedRigidbody());
  const float stays = sensor->WorldPosition().y;
  Run(0.5);
  EXPECT_FLOAT_EQ(sensor->WorldPosition().y, stays);
  EXPECT_EQ(Physics2D::OverlapPoint(glm::vec2(sensor->WorldPosition()), Layers::kEverything, hits), 1u)
      << "still there, without a body";

  body->SetEnabled(true);
  Ref<BoxCollider2D> loose = Node::Create("loose")->AddComponent<BoxCollider2D>();
  EXPECT_FALSE(loose->AttachedRigidbody());
  // Attachment is worked out again on reparenting, without a frame in between.
  loose->GetNode().SetParent(piece);
  EXPECT_EQ(loose->AttachedRigidbody(), body) << "moved under the body";
}

}  // namespace
}  // namespace engine
