/*
 * Follows trigger events from overlapping colliders to the handlers on their nodes. Listener
 * components write each enter and exit into one shared list, which the tests compare with the
 * expected events in order. Pieces are kinematic bodies with a small solid box and a larger
 * trigger on a child; tests move them by their nodes, run a few frames for the physics to notice,
 * and then read the list. Clearing the list between phases keeps earlier events out of the next
 * comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/shape_colliders2d.h"
#include "engine/physics/trigger_handler2d.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

std::vector<std::string> heard;

/// Writes down what its node hears, as "node+other" on entering and "node-other" on leaving.
class Listener : public Component, public TriggerHandler2D {
 public:
  void OnTriggerEnter2D(Ref<Collider2D> other) override { Note('+', other); }
  void OnTriggerExit2D(Ref<Collider2D> other) override { Note('-', other); }

 private:
  void Note(char what, const Ref<Collider2D>& other) {
    // The other collider may be destroyed by the time its exit is reported, so the reference is
    // tested before its name is read.
    heard.push_back(GetNode().Name() + what + (other ? other->GetNode().Name() : "(gone)"));
  }
};

/// Turns its piece dynamic on entering anything, as game code does from inside the callback.
class DropOnEnter : public Component, public TriggerHandler2D {
 public:
  // Must be set before the first event, since both callbacks use it unchecked.
  Ref<Rigidbody2D> body;
  void OnTriggerEnter2D(Ref<Collider2D>) override { body->SetType(BodyType::Dynamic); }
  void OnTriggerExit2D(Ref<Collider2D>) override { body->SetType(BodyType::Kinematic); }
};

class PhysicsTriggerTest : public testing::Test {
 protected:
  void SetUp() override {
    heard.clear();
    Time::SetFixedStep(1.0 / 60);
  }
  void TearDown() override {
    Scenes::Clear();
    Frame::Clear();
    DestroyAllKept();
  }
  // A physics step need not come with every frame: two frames are counted as one step further
  // down, so the default of three leaves room for it.
  static void Frames(int count = 3) {
    for (int i = 0; i < count; ++i) Frame::Run(0);
  }
  // Without the flag the node gets no body at all, which makes it a static collider.
  static Ref<Node> Solid(std::string name, glm::vec2 position, bool kinematic_body = false) {
    Ref<Node> node = Node::Create(std::move(name));
    node->SetLocalPosition(glm::vec3(position, 0));
    node->AddComponent<BoxCollider2D>();
    if (kinematic_body) node->AddComponent<Rigidbody2D>()->SetType(BodyType::Kinematic);
    return node;
  }
  /// A kinematic piece with a child sensor, as the cupboard's pieces are built.
  struct Piece {
    Ref<Node> node;
    Ref<Rigidbody2D> body;
    Ref<Node> sensor;
  };
  static Piece MakePiece(glm::vec2 position) {
    Piece piece;
    piece.node = Node::Create("piece");
    piece.node->SetLocalPosition(glm::vec3(position, 0));
    piece.body = piece.node->AddComponent<Rigidbody2D>();
    piece.body->SetType(BodyType::Kinematic);
    // The solid box reaches 0.25 from the centre and the sensor 0.5, so something can touch the
    // sensor alone. Only the sensor carries a Listener, so the solid box itself reports nothing.
    piece.node->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
    piece.sensor = Node::Create("sensor", piece.node);
    piece.sensor->AddComponent<BoxCollider2D>()->SetTrigger(true);
    piece.sensor->AddComponent<Listener>();
    return piece;
  }
  using Strings = std::vector<std::string>;
};

TEST_F(PhysicsTriggerTest, AKinematicSensorMeetsStaticAndKinematicCollidersOnBothSides) {
  Piece piece = MakePiece({10, 0});
  Ref<Node> ground = Solid("Env_Ground", {0, 0});
  ground->AddComponent<Listener>();
  Ref<Node> other = Solid("Link_6", {0, 5}, true);
  Frames();
  EXPECT_TRUE(heard.empty());

  piece.node->SetLocalPosition({0.5f, 0, 0});  // Moved by its node, as a held piece is.
  Frames();
  // The solid boxes overlap here too, but neither is a trigger, so that pair adds no events.
  EXPECT_EQ(heard, (Strings{"sensor+Env_Ground", "Env_Ground+sensor"})) << "both sides hear it, once";
  heard.clear();

  piece.node->SetLocalPosition({0, 4.5f, 0});
  Frames();
  // The sensor now spans y from 4 to 5 and meets Link_6, which begins at 4.5. Link_6 has no
  // Listener, so its side of the meeting is not in the list.
  EXPECT_EQ(heard, (Strings{"sensor-Env_Ground", "Env_Ground-sensor", "sensor+Link_6"}))
      << "leaving comes before entering";
  heard.clear();

  other->SetLocalPosition({0, 20, 0});
  Frames();
  EXPECT_EQ(heard, Strings{"sensor-Link_6"}) << "the kinematic one moved away";
}

TEST_F(PhysicsTriggerTest, SwitchingBodyTypesWhileOverlappingChangesNothing) {
  Piece piece = MakePiece({0, 0});
  // Without this the piece would fall out of both neighbours while dynamic, and real exits would
  // hide the ones being looked for.
  piece.body->SetGravityScale(0);
  // Both reach into the sensor but not the solid collider, which a dynamic body would be pushed out of.
  Solid("Cul_Shelf", {-0.9f, 0});
  // Spans x from 0.4 to 1.4, so it overlaps the sensor, which ends at 0.5, by 0.1 and stays clear
  // of the solid box, which ends at 0.25.
  Solid("Link_7", {0.9f, 0}, true);
  Frames();
  EXPECT_EQ(heard, (Strings{"sensor+Cul_Shelf", "sensor+Link_7"}));
  heard.clear();
  for (BodyType type : {BodyType::Dynamic, BodyType::Kinematic, BodyType::Dynamic, BodyType::Static}) {
    piece.body->SetType(type);
    Frames();
  }
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(heard.empty()) << heard.front();
}

TEST_F(PhysicsTriggerTest, HandlersMayChangeBodyTypesAndColliderLossIsAnExit) {
  Piece piece = MakePiece({0, 3});
  Ref<DropOnEnter> drop = piece.sensor->AddComponent<DropOnEnter>();
  // Set before the first frame, while the piece is still well above the area.
  drop->body = piece.body;
  Ref<Node> area = Solid("Match_3", {0, 0});
  area->GetComponent<BoxCollider2D>()->SetTrigger(true);  // A place's area: triggers meet triggers too.
  piece.node->SetLocalPosition({0, 0.5f, 0});
  Frames(2);  // One physics step.
  EXPECT_EQ(heard, Strings{"sensor+Match_3"});
  EXPECT_EQ(piece.body->Type(), BodyType::Dynamic) << "turned from inside the callback";
  // About a second of falling. The area is a trigger and does not hold the piece, so the sensor
  // drops out below, and the exit handler makes the body kinematic again.
  Frames(60);
  EXPECT_EQ(heard.back(), "sensor-Match_3") << "it fell out of the area";
  EXPECT_EQ(piece.body->Type(), BodyType::Kinematic);

  heard.clear();
  piece.node->SetLocalPosition({0, 0, 0});
  Frames(2);
  // Coming back into the area made the body dynamic again. Holding it still keeps it inside, so
  // that the next exit can come only from destroying the area.
  piece.body->SetType(BodyType::Kinematic);
  piece.body->SetVelocity({0, 0});
  heard.clear();
  DestroyImmediate(area);
  Frames(2);
  // The exit still arrives, but with an empty reference, which Listener writes as "(gone)".
  EXPECT_EQ(heard, Strings{"sensor-(gone)"}) << "a destroyed collider leaves";
}

TEST_F(PhysicsTriggerTest, PairsWithoutABodyOrOfOneBodyOrSwitchedOffStayQuiet) {
  Ref<Node> loose = Solid("loose trigger", {0, 0});
  loose->GetComponent<BoxCollider2D>()->SetTrigger(true);
  loose->AddComponent<Listener>();
  // Overlaps the loose trigger, but neither node has a body, so the pair gives no events.
  Solid("Cul_Wall", {0.2f, 0});
  Piece piece = MakePiece({10, 0});  // Its own solid collider lies inside its sensor.
  Frames();
  EXPECT_TRUE(heard.empty()) << heard.front();

  Ref<Node> wall = Solid("Cul_Far", {10, 0.2f});
  Collider2D& sensor = *piece.sensor->GetComponent<BoxCollider2D>();
  // Set before any frame has run, so the overlap is never reported as an enter.
  Physics2D::IgnoreCollision(sensor, *wall->GetComponent<BoxCollider2D>());
  Frames();
  EXPECT_TRUE(heard.empty()) << heard.front();
  // Nothing moves here: lifting the exclusion is enough for the existing overlap to be reported as
  // an enter.
  Physics2D::IgnoreCollision(sensor, *wall->GetComponent<BoxCollider2D>(), false);
  Frames();
  EXPECT_EQ(heard, Strings{"sensor+Cul_Far"});
}

}  // namespace
}  // namespace engine
