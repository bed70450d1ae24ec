/*
 * Steps particle systems and a trail through fixed frames and compares particles, points and
 * vertices with values worked out by hand. Systems are set up while their node is inactive, since
 * activation can start them at once; frames then emit, move and age the particles. Graphic and
 * trail turn what is alive into a mesh, which the drawing tests read. Ranges with equal ends take
 * chance out of the numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/anim/particle_graphic.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/trail_renderer.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// A power of two, so ages and distances add up exactly: a life of 0.5 s is four steps.
constexpr double kStep = 0.125;

/// Sets one field by name, as a layout does.
class OneField final : public Fields {
 public:
  // Holds the name as a view, so its text has to outlive the object; SetField needs it just for
  // one call.
  OneField(std::string_view name, FieldValue value) : name_(name), value_(std::move(value)) {}
  bool done = false;

 protected:
  void Visit(std::string_view name, Need, const Access& access) override {
    // Bind passes all its fields through here, and those with other names are left alone. The flag
    // stays false when no field has the name and also when the setter refuses the kind of value.
    if (name == name_) done = access.set(value_);
  }

 private:
  std::string_view name_;
  FieldValue value_;
};

bool SetField(Component& component, std::string_view name, FieldValue value) {
  OneField field(name, std::move(value));
  component.Bind(field);
  return field.done;
}

class ParticleTest : public testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    Time::SetFixedStep(kStep);
  }
  void TearDown() override {
    Scenes::Clear();
    Frame::Clear();
    Routines::Clear();
    DestroyAllKept();
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame::Run(kStep);
  }
  /// A system set up before it becomes active, as layouts do.
  static Ref<ParticleSystem> MakeSystem(Ref<Node> node, void (*setup)(ParticleSettings&)) {
    const bool was_active = node->ActiveSelf();
    node->SetActive(false);
    Ref<ParticleSystem> system = node->AddComponent<ParticleSystem>();
    setup(system->Settings());
    // Puts back the state that was found, so a node that was inactive does not start its system
    // here.
    node->SetActive(was_active);
    return system;
  }
  // Twelve particles at time 0. A cone with angle 0 sends them straight up, and the equal ends of
  // lifetime and speed make their positions predictable.
  static void OneBurst(ParticleSettings& s) {
    s.looping = false;
    s.duration = 0.25f;
    s.rate = 0;
    s.bursts = {{0, 12}};
    s.lifetime = {0.5f, 0.5f};
    s.shape = ParticleShape::Cone;
    s.angle = 0;
    s.speed = {100, 100};
  }
};

TEST_F(ParticleTest, AOneShotBurstLivesOutItsParticlesAndThenStopsByItself) {
  Ref<ParticleSystem> system = MakeSystem(Node::Create("pop"), OneBurst);
  EXPECT_TRUE(system->IsPlaying()) << "plays when it becomes active";
  Frames(1);
  ASSERT_EQ(system->Particles().size(), 12u);
  EXPECT_EQ(system->Particles()[0].position, glm::vec3(0)) << "born at the node";
  Frames(1);
  EXPECT_FLOAT_EQ(system->Particles()[0].position.y, 12.5f) << "straight up at 100 a second";
  EXPECT_TRUE(system->IsAlive());
  // Born in the first frame at age 0, the particles reach 0.5 s in the fifth and die. The cycle of
  // 0.25 s is over by then, so the system stops too.
  Frames(3);
  EXPECT_TRUE(system->Particles().empty());
  EXPECT_FALSE(system->IsAlive());
  EXPECT_FALSE(system->IsPlaying());

  system->Settings().max_particles = 5;
  system->Play();
  Frames(1);
  EXPECT_EQ(system->Particles().size(), 5u) << "capped";
}

TEST_F(ParticleTest, RateGravityAndLoopsAddUp) {
  Ref<ParticleSystem> system = MakeSystem(Node::Create("fountain"), [](ParticleSettings& s) {
    s.rate = 10;
    s.duration = 0.5f;
    s.lifetime = {10, 10};
    s.bursts = {{0, 1}};
    s.speed = {0, 0};
    s.gravity = 80;
    s.shape = ParticleShape::Box;
    s.box = {100, 0};
  });
  Frames(8);  // Two cycles of 0.5 s: a burst and five a cycle.
  EXPECT_EQ(system->Particles().size(), 12u);
  for (const Particle& particle : system->Particles()) {
    EXPECT_LE(std::abs(particle.position.x), 50) << "within the box";
    EXPECT_LE(particle.position.y, 0) << "falling";
  }
  // Eight frames less the one of its birth leave seven steps, so the oldest particle falls at 80 *
  // 0.875 = 70 a second.
  EXPECT_FLOAT_EQ(system->Particles()[0].velocity.y, -80 * 7 * kStep) << "gravity since its birth";
}

TEST_F(ParticleTest, FrameStepsThatDoNotDivideTheCycleKeepEmittingAtTheRate) {
  // A 1/60 s step leaves rounding crumbs at the cycle's end; a cycle must never take them as another step.
  Ref<ParticleSystem> system = MakeSystem(Node::Create("snow"), [](ParticleSettings& s) {
    s.rate = 30;
    s.duration = 1;
    // Longer than the ten simulated seconds, and the cap below is far above 300, so the final
    // count is exactly what was emitted.
    s.lifetime = {100, 100};
    s.max_particles = 10000;
  });
  for (int i = 0; i < 600; ++i) system->Simulate(1.f / 60);
  EXPECT_NEAR(static_cast<double>(system->Particles().size()), 300, 1) << "ten seconds at 30 a second";
}

TEST_F(ParticleTest, PlayPauseStopAndClearReachTheChildrenWhenAsked) {
  Ref<Node> effect = Node::Create("effect");
  Ref<Node> sparks = Node::Create("sparks", effect);
  Ref<ParticleSystem> parent = MakeSystem(effect, [](ParticleSettings& s) {
    s.play_on_awake = false;
    s.rate = 8;
    s.lifetime = {1, 1};
  });
  Ref<ParticleSystem> child = MakeSystem(sparks, [](ParticleSettings& s) {
    s.play_on_awake = false;
    s.rate = 8;
    s.lifetime = {1, 1};
  });
  EXPECT_FALSE(parent->IsAlive());
  // Neither system plays on awake, so the child can have been started by this call alone.
  parent->Play();
  EXPECT_TRUE(child->IsPlaying());
  // Four frames are 0.5 s, which at 8 a second makes four particles, none of them near the end of
  // its 1 s life.
  Frames(4);
  EXPECT_EQ(child->Particles().size(), 4u);

  parent->Pause();
  const glm::vec3 held = child->Particles()[0].position;
  Frames(2);
  EXPECT_EQ(child->Particles()[0].position, held) << "paused with its parent";
  EXPECT_TRUE(child->IsPaused());

  parent->Stop();
  EXPECT_FALSE(child->IsPlaying());
  EXPECT_TRUE(parent->IsAlive()) << "stopped systems keep their particles until they die";
  // The argument false limits a call to this one system. The parent is now empty, while the child
  // still holds particles, so the two IsAlive calls below differ.
  parent->Clear(false);
  EXPECT_TRUE(parent->Particles().empty());
  EXPECT_FALSE(parent->IsAlive(false));
  EXPECT_TRUE(parent->IsAlive()) << "alive through its child";
  // 1.25 s is more than the 1 s a particle lives, so the stopped child runs empty as well.
  Frames(10);
  EXPECT_FALSE(parent->IsAlive());

  parent->Play(false);
  EXPECT_TRUE(parent->IsPlaying());
  EXPECT_FALSE(child->IsPlaying()) << "without its children";
  effect->SetActive(false);
  EXPECT_FALSE(parent->IsAlive()) << "deactivating stops and clears";
}

TEST_F(ParticleTest, ColoursAndSizesOverLifeDrawInUiOrder) {
  Ref<Node> node = Node::Create("splash");
  Ref<ParticleSystem> system = MakeSystem(node, OneBurst);
  system->SetStartColor(Color::Hex(0xFF74A8));
  ASSERT_TRUE(SetField(*system, "size_over_life", std::string("0 1; 1 0")));
  ASSERT_TRUE(SetField(*system, "color_over_life", std::string("0 #FFFFFF; 1 #FFFFFF00")));
  // Reads as time and count: two particles replace the twelve of OneBurst. No frame has run yet,
  // so the change still applies to the first burst and gives 2 * 4 = 8 vertices.
  ASSERT_TRUE(SetField(*system, "bursts", std::string("0 2")));
  Ref<ParticleGraphic> graphic = node->AddComponent<ParticleGraphic>();
  EXPECT_FALSE(graphic->RaycastTarget());
  graphic->SetAlpha(0.5f);
  Frames(3);  // The particles are 0.25 s, half their life, old.
  const UIMesh& mesh = graphic->Mesh();
  ASSERT_EQ(mesh.vertices.size(), 8u);
  EXPECT_FLOAT_EQ(mesh.vertices[0].color.r, 1);
  EXPECT_FLOAT_EQ(mesh.vertices[0].color.g, Color::Hex(0xFF74A8).g);
  EXPECT_FLOAT_EQ(mesh.vertices[0].color.a, 0.25f) << "half faded over its life, times the graphic's alpha";
  EXPECT_FLOAT_EQ(mesh.vertices[2].position.x - mesh.vertices[0].position.x, 10) << "20 at the start, half now";

  system->SetStartColorRandom(Color::kBlack, Color::kWhite);
  system->Play();
  // Two steps after birth at 100 a second make 25. After a restart the old particles would not be
  // there.
  EXPECT_EQ(system->Particles()[0].position.y, 25) << "playing on while its particles live: no restart";
  // A fresh start takes both calls: Stop leaves the live particles in place, and Play would go on
  // with them.
  system->Stop();
  system->Clear();
  system->Play();
  Frames(1);
  ASSERT_EQ(system->Particles().size(), 2u);
  EXPECT_NE(system->Particles()[0].color, system->Particles()[1].color);
  EXPECT_FALSE(SetField(*system, "bursts", 3)) << "a wrong kind of value is refused";
}

TEST_F(ParticleTest, WorldSpaceParticlesStayWhereTheyWereBorn) {
  Ref<Node> node = Node::Create("comet");
  Ref<ParticleSystem> system = MakeSystem(node, [](ParticleSettings& s) {
    // Takes over the burst and then overrides the speed, so that movement of the node is the one
    // thing that can shift the particles.
    OneBurst(s);
    s.speed = {0, 0};
    s.world_space = true;
  });
  Frames(1);
  node->SetLocalPosition({100, 0, 0});
  UIMesh mesh;
  // The mesh is in the node's own space. Seen from the node at 100, the birthplace lies at -100,
  // and half the size of 20 puts the left edge at -110.
  system->AddToMesh(mesh, Color::kWhite);
  ASSERT_FALSE(mesh.vertices.empty());
  EXPECT_FLOAT_EQ(mesh.vertices[0].position.x, -110) << "left behind at the origin, 10 across each side";
}

TEST_F(ParticleTest, ATrailFollowsItsNodeFadesByAgeAndClears) {
  Ref<Node> node = Node::Create("item");
  Ref<TrailRenderer> trail = node->AddComponent<TrailRenderer>();
  trail->SetTime(0.5f);
  trail->SetWidths(10, 0);
  trail->SetStartColor(Color::kWhite);
  trail->SetEndColor(Color::kBlack);
  for (int i = 1; i <= 8; ++i) {
    node->SetLocalPosition({10.f * i, 0, 0});
    Frames(1);
  }
  // One point is laid each frame, and a point that reaches 0.5 s is dropped: ages 0, 0.125, 0.25
  // and 0.375 remain.
  ASSERT_EQ(trail->Points().size(), 4u) << "0.5 s of points";
  EXPECT_EQ(trail->Points().back().position, glm::vec3(80, 0, 0));
  const UIMesh& mesh = trail->Mesh();
  // Four vertices for each of the three stretches between four points.
  ASSERT_EQ(mesh.vertices.size(), 12u);
  EXPECT_EQ(mesh.vertices[0].color, Color::kBlack) << "the oldest end has the end colour";
  EXPECT_EQ(mesh.vertices.back().color, Color::kWhite);
  EXPECT_FLOAT_EQ(mesh.vertices.back().position.y, -5) << "half the start width at the newest end";

  node->SetLocalPosition({81, 0, 0});
  Frames(1);
  EXPECT_EQ(trail->Points().back().position, glm::vec3(81, 0, 0));
  EXPECT_EQ(trail->Points().size(), 4u) << "close to the last point: the head moves instead";
  // Points and mesh are both empty at once, with no frame in between.
  trail->Clear();
  EXPECT_TRUE(trail->Points().empty());
  EXPECT_TRUE(trail->Mesh().vertices.empty());
}

}  // namespace
}  // namespace engine
