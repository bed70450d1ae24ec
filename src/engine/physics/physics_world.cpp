/*
 * Keeps a Box2D world in step with the engine's nodes. One shared `WorldState` lists the
 * registered bodies and colliders; registering a collider only records it, and `Sync` later picks
 * the body it hangs on, moves bodies whose nodes moved and builds fixtures. `Simulate` turns frame
 * time into fixed steps, each of which syncs, steps the library, writes poses back to nodes, finds
 * trigger overlaps and tells the handlers. Queries sync first, take candidates from the library's
 * broad phase and then test the shapes themselves. The lists hold raw pointers, so a component
 * must be removed before it dies.
 */
#include "engine/physics/physics_world.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <map>
#include <set>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/convex_split.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/trigger_handler2d.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kDensity = 1;
constexpr float kFriction = 0.4f;
constexpr float kSame = 1e-6f;             // Poses and transforms closer than this have not moved.
constexpr float kTouch = 10 * b2_epsilon;  // Shapes nearer than this overlap, as the library's own test has it.

using PairKey = std::pair<uint64_t, uint64_t>;

// The smaller id goes first, so colliders 7 and 3 give the key (3, 7) whichever of them asks.
PairKey KeyOf(const Collider2D& a, const Collider2D& b) {
  const uint64_t x = a.InstanceId(), y = b.InstanceId();
  return x < y ? PairKey{x, y} : PairKey{y, x};
}

// `Build` puts the collider's address into the user data of every fixture it makes, which is what
// this cast relies on.
Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

/// The library's own filter plus the pairs switched off by `IgnoreCollision`.
class PairFilter final : public b2ContactFilter {
 public:
  // The library asks when a contact would form and again after `Refilter`, so a change to
  // `ignored` reaches existing contacts only through `Refilter`.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return b2ContactFilter::ShouldCollide(a, b) && !ignored.contains(KeyOf(*ColliderOf(a), *ColliderOf(b)));
  }
  // Keyed by instance id and left alone by `RemoveCollider`, so a pair stays ignored while either
  // collider is disabled; `Forget` drops it.
  std::set<PairKey> ignored;
};

/// Owns the frame system that steps the world.
class PhysicsPump final : public Object {};

struct Overlap {
  Ref<Collider2D> a;
  Ref<Collider2D> b;
};

struct TriggerEvent {
  bool enter;
  Ref<Collider2D> a;
  Ref<Collider2D> b;
};

struct WorldState {
  b2World world{b2Vec2(0, -9.81f)};
  PairFilter filter;
  // Exactly the components whose `body_` is set: `AddBody` and `RemoveBody` change both together,
  // so loops over this list use `body_` without a null test.
  std::vector<Rigidbody2D*> bodies;
  std::vector<Collider2D*> colliders;
  std::map<PairKey, Overlap> overlaps;  // Trigger pairs that overlap now.
  // Filled by `FindOverlaps` and `RemoveCollider`, emptied by `Deliver`.
  std::vector<TriggerEvent> pending;
  // Game seconds not yet turned into steps, carried from frame to frame.
  double accumulated = 0;
  Ref<PhysicsPump> pump;

  // The library keeps just the pointer, so the filter has to live as long as the world.
  WorldState() { world.SetContactFilter(&filter); }
};

WorldState& State() {
  static WorldState* state = new WorldState;  // Components may go after static destruction.
  return *state;
}

struct Pose {
  glm::vec2 position{0, 0};
  float angle = 0;
};

// The angle is that of the transformed x axis, in radians from -pi to pi, so scale drops out: a
// quarter turn at scale 2 has the first column (0, 2) and gives pi/2. A node mirrored in x reads
// as turned by pi, and the flip that remains ends up in the collider's `into_body`.
Pose PoseOf(const glm::mat4& world) { return {glm::vec2(world[3]), std::atan2(world[0][1], world[0][0])}; }

bool Same(const Pose& a, const Pose& b) {
  return std::abs(a.position.x - b.position.x) <= kSame && std::abs(a.position.y - b.position.y) <= kSame &&
         std::abs(a.angle - b.angle) <= kSame;
}

bool Same(const glm::mat4& a, const glm::mat4& b) {
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) {
      if (std::abs(a[column][row] - b[column][row]) > kSame) return false;
    }
  }
  return true;
}

glm::mat4 Rigid(const Pose& pose) {
  const glm::mat4 moved = glm::translate(glm::mat4(1), glm::vec3(pose.position, 0));
  return glm::rotate(moved, pose.angle, glm::vec3(0, 0, 1));
}

glm::vec2 Apply(const glm::mat4& transform, glm::vec2 point) { return glm::vec2(transform * glm::vec4(point, 0, 1)); }

b2BodyType ToLibrary(BodyType type) {
  switch (type) {
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Static:
      return b2_staticBody;
    case BodyType::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

// Visits fixtures whose broad-phase boxes meet `box`. Those boxes are padded, so a visited fixture
// may be merely near, and a collider with several fixtures can come up several times; callers test
// the shape and weed out repeats.
template <typename F>
void Query(const b2AABB& box, F&& visit) {
  struct Visitor final : b2QueryCallback {
    F* visit = nullptr;
    bool ReportFixture(b2Fixture* fixture) override {
      (*visit)(fixture);
      // True keeps the library going to the next fixture; false would end the query.
      return true;
    }
  } visitor;
  visitor.visit = &visit;
  State().world.QueryAABB(&visitor, box);
}

/// Whether two shapes overlap, without the skin that the library adds around polygons.
bool Touch(const b2Shape& a, const b2Transform& at, const b2Shape& b, const b2Transform& bt) {
  b2DistanceInput input;
  input.proxyA.Set(&a, 0);
  input.proxyB.Set(&b, 0);
  input.transformA = at;
  input.transformB = bt;
  input.useRadii = false;
  b2SimplexCache cache;
  // The library reads the count on entry; zero makes the search start afresh instead of from an
  // earlier result.
  cache.count = 0;
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  // With `useRadii` off a circle counts as its center point, so its radius is added back here.
  // Circles of radius 1 and 0.5 with centers 1.5 apart measure 1.5 against 1.5 + `kTouch` and
  // overlap: mere contact is enough.
  const float radii =
      (a.GetType() == b2Shape::e_circle ? a.m_radius : 0) + (b.GetType() == b2Shape::e_circle ? b.m_radius : 0);
  return output.distance < radii + kTouch;
}

bool Touch(const b2Fixture& a, const b2Fixture& b) {
  return Touch(*a.GetShape(), a.GetBody()->GetTransform(), *b.GetShape(), b.GetBody()->GetTransform());
}

bool InMask(const Collider2D& collider, uint32_t mask) {
  return (mask & Layers::MaskOf(collider.GetNode().Layer())) != 0;
}

}  // namespace

namespace detail {

bool PhysicsWorld::HasBody(const Rigidbody2D& body) { return body.body_ != nullptr; }

const std::vector<b2Fixture*>& PhysicsWorld::Fixtures(const Collider2D& collider) { return collider.fixtures_; }

Rigidbody2D* PhysicsWorld::BodyFor(const Collider2D& collider) {
  // Walks from the collider's own node to the root, and the nearest body wins. A disabled body or
  // one being destroyed is passed over, so the collider may land on a body further up; null means
  // it needs a static body of its own.
  for (const Node* node = &collider.GetNode(); node; node = node->ParentPtr()) {
    for (size_t i = 0; i < node->ComponentCount(); ++i) {
      auto* body = dynamic_cast<Rigidbody2D*>(&node->ComponentAt(i));
      if (body && !body->IsDestroying() && HasBody(*body)) return body;
    }
  }
  return nullptr;
}

void PhysicsWorld::EnsurePump() {
  WorldState& state = State();
  // The pump doubles as the flag that the frame system is already registered, so repeated calls
  // from `AddBody` and `AddCollider` add it once.
  if (state.pump) return;
  state.pump = New<PhysicsPump>();
  Frame::AddSystem(Frame::Phase::Input, state.pump, [] { Physics2D::Simulate(Time::DeltaTime()); });
}

void PhysicsWorld::DestroyFixtures(Collider2D& collider) {
  // Each fixture is destroyed through the body it sits on, so this has to run before that body is
  // destroyed; the library frees a body's fixtures with it and would leave these pointers
  // dangling.
  for (b2Fixture* fixture : collider.fixtures_) fixture->GetBody()->DestroyFixture(fixture);
  collider.fixtures_.clear();
}

void PhysicsWorld::Build(Collider2D& collider, b2Body& body, const glm::mat4& into_body) {
  DestroyFixtures(collider);
  std::vector<ColliderShape> shapes;
  collider.Shapes(shapes);
  // A circle cannot become an ellipse, so under uneven scale it takes the larger axis: radius 0.5
  // at scale (2, 3) becomes 1.5.
  const float scale = std::max(glm::length(glm::vec2(into_body[0])), glm::length(glm::vec2(into_body[1])));
  b2FixtureDef def;
  def.density = kDensity;
  def.friction = kFriction;
  def.isSensor = collider.trigger_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
  for (const ColliderShape& shape : shapes) {
    if (shape.corners.empty()) {
      b2CircleShape circle;
      // The offset is added before the transform, so it turns and scales with the node.
      const glm::vec2 center = Apply(into_body, shape.center + collider.offset_);
      circle.m_p.Set(center.x, center.y);
      circle.m_radius = shape.radius * scale;
      // Written as a negated test so that a NaN radius is skipped along with zero.
      if (!(circle.m_radius > 0)) continue;
      def.shape = &circle;
      // The library clones the shape, so the local `circle` may go out of scope.
      collider.fixtures_.push_back(body.CreateFixture(&def));
      continue;
    }
    if (shape.corners.size() < 3 || shape.corners.size() > b2_maxPolygonVertices) continue;
    std::array<b2Vec2, b2_maxPolygonVertices> corners;
    std::vector<glm::vec2> placed;
    for (glm::vec2 corner : shape.corners) placed.push_back(Apply(into_body, corner + collider.offset_));
    // The library cannot take a piece that its welding would flatten: scaled too small, or to nothing.
    if (std::abs(TwiceSignedArea(placed)) <= 1e-6f) continue;
    bool welded = false;
    // Each corner is compared with the next, the last one with the first, so the closing edge is
    // checked too.
    for (size_t i = 0; i < placed.size(); ++i) {
      corners[i].Set(placed[i].x, placed[i].y);
      welded = welded || glm::length(placed[i] - placed[(i + 1) % placed.size()]) < 0.5f * b2_linearSlop;
    }
    if (welded) continue;
    b2PolygonShape polygon;
    polygon.Set(corners.data(), static_cast<int32>(placed.size()));
    def.shape = &polygon;
    collider.fixtures_.push_back(body.CreateFixture(&def));
  }
  // Recorded even if every shape was skipped, so a collider scaled to nothing is not rebuilt at
  // each sync, only once its transform changes or it is marked dirty again.
  collider.built_ = into_body;
  collider.shape_dirty_ = false;
}

void PhysicsWorld::Sync() {
  WorldState& state = State();
  {
    // Bodies come and go and nodes change parents, so each collider looks for its body every time.
    for (Collider2D* collider : state.colliders) {
      Rigidbody2D* wanted = BodyFor(*collider);
      if (wanted == collider->attached_) continue;
      // The old fixtures go first, while the body that holds them still exists; the dirty flag
      // below then has the last loop build them on the new one.
      DestroyFixtures(*collider);
      // A collider has either an attached body or its own static one, never both. If it lost its
      // body instead, the last loop makes the static one.
      if (wanted && collider->own_body_) {
        state.world.DestroyBody(collider->own_body_);
        collider->own_body_ = nullptr;
      }
      collider->attached_ = wanted;
      collider->shape_dirty_ = true;
    }
  }
  // A node moved by code takes its body along, whatever the body's type.
  for (Rigidbody2D* body : state.bodies) {
    // `pose_` is the node pose that body and node last agreed on. A difference means that code
    // moved the node, whereas motion from the simulation has already been recorded by `WriteBack`.
    const Pose pose = PoseOf(body->GetNode().LocalToWorld());
    const Pose known{glm::vec2(body->pose_), body->pose_.z};
    if (Same(pose, known)) continue;
    body->body_->SetTransform(b2Vec2(pose.position.x, pose.position.y), pose.angle);
    body->pose_ = glm::vec3(pose.position, pose.angle);
  }
  // Runs after the bodies were matched and moved, since it needs the final `attached_` and places
  // shapes relative to that body.
  for (Collider2D* collider : state.colliders) {
    const glm::mat4& world = collider->GetNode().LocalToWorld();
    b2Body* body = nullptr;
    Pose pose;
    if (collider->attached_) {
      pose = PoseOf(collider->attached_->GetNode().LocalToWorld());
      body = collider->attached_->body_;
    } else {
      pose = PoseOf(world);
      if (!collider->own_body_) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(pose.position.x, pose.position.y);
        def.angle = pose.angle;
        collider->own_body_ = state.world.CreateBody(&def);
        collider->shape_dirty_ = true;
      } else {
        const b2Vec2 at = collider->own_body_->GetPosition();
        if (!Same(pose, Pose{glm::vec2(at.x, at.y), collider->own_body_->GetAngle()})) {
          collider->own_body_->SetTransform(b2Vec2(pose.position.x, pose.position.y), pose.angle);
        }
      }
      body = collider->own_body_;
    }
    // What is left of the node's transform once the body's position and turn are taken out: scale,
    // plus any offset from the body's node. A collider on its body's own node at (3, 0) with scale
    // 2 gets a plain scale of 2, so moving or turning the node leaves this unchanged and needs no
    // rebuild.
    const glm::mat4 into_body = glm::inverse(Rigid(pose)) * world;
    if (collider->shape_dirty_ || !Same(into_body, collider->built_)) Build(*collider, *body, into_body);
  }
}

void PhysicsWorld::WriteBack() {
  for (Rigidbody2D* body : State().bodies) {
    // Static and sleeping bodies have not been moved by the step, so their nodes are left alone.
    if (body->type_ == BodyType::Static || !body->body_->IsAwake()) continue;
    Node& node = body->GetNode();
    const b2Vec2 at = body->body_->GetPosition();
    const Pose now{glm::vec2(at.x, at.y), body->body_->GetAngle()};
    // A drift too small to write is not lost: it stays in the library's body and is written once
    // it adds up to more than `kSame`.
    if (Same(now, PoseOf(node.LocalToWorld()))) continue;
    // The simulation knows only x and y, so the node keeps its depth.
    node.SetWorldPosition(glm::vec3(now.position, node.WorldPosition().z));
    const float parent_angle = node.ParentPtr() ? PoseOf(node.ParentPtr()->LocalToWorld()).angle : 0;
    glm::vec3 euler = node.LocalEulerAngles();
    // The body's angle is in world terms and the node's is relative to its parent: a body at 90
    // degrees under a parent turned by 30 gets 60.
    euler.z = glm::degrees(now.angle - parent_angle);
    node.SetLocalEulerAngles(euler);
    // Records the pose as it reads back from the node, not as the library has it. A body's angle
    // may run past pi, where 3.2 reads back as about -3.08; storing 3.2 would make the next `Sync`
    // take that for a move by code.
    const Pose written = PoseOf(node.LocalToWorld());
    body->pose_ = glm::vec3(written.position, written.angle);
  }
}

// At least one side needs a body, so two pieces of body-less scenery never trigger each other, and
// neither do two colliders of the same body.
bool PhysicsWorld::MayMeet(const Collider2D& trigger, const Collider2D& other) {
  if (&trigger == &other || other.fixtures_.empty()) return false;
  if (!trigger.attached_ && !other.attached_) return false;
  if (trigger.attached_ && trigger.attached_ == other.attached_) return false;
  return !State().filter.ignored.contains(KeyOf(trigger, other));
}

void PhysicsWorld::FindOverlaps() {
  // The library's sensors miss a kinematic body against static and kinematic ones, so triggers are found here,
  // from the shapes alone, the same way whatever the bodies' types.
  WorldState& state = State();
  // Built from nothing at each step and then compared with `state.overlaps`; the difference
  // between the two is the list of events.
  std::map<PairKey, Overlap> now;
  std::vector<Collider2D*> tested;
  for (Collider2D* trigger : state.colliders) {
    if (!trigger->trigger_ || trigger->fixtures_.empty()) continue;
    // Child index 0 is enough, as circles and polygons have a single child. The box is grown over
    // all fixtures so that one query covers the whole collider.
    b2AABB box = trigger->fixtures_.front()->GetAABB(0);
    for (const b2Fixture* fixture : trigger->fixtures_) box.Combine(fixture->GetAABB(0));
    tested.clear();
    Query(box, [&](b2Fixture* fixture) {
      Collider2D* other = ColliderOf(fixture);
      // The first visit already compares all fixtures of both colliders, so later fixtures of the
      // same collider have nothing to add.
      if (std::find(tested.begin(), tested.end(), other) != tested.end()) return;
      tested.push_back(other);
      const PairKey key = KeyOf(*trigger, *other);
      // Two overlapping triggers find each other from both sides; the shared key keeps that to one
      // entry.
      if (now.contains(key) || !MayMeet(*trigger, *other)) return;
      for (const b2Fixture* mine : trigger->fixtures_) {
        for (const b2Fixture* theirs : other->fixtures_) {
          if (Touch(*mine, *theirs)) {
            now.emplace(key, Overlap{trigger, other});
            return;
          }
        }
      }
    });
  }
  for (const auto& [key, pair] : state.overlaps) {
    if (!now.contains(key)) state.pending.push_back({false, pair.a, pair.b});
  }
  for (const auto& [key, pair] : now) {
    if (!state.overlaps.contains(key)) state.pending.push_back({true, pair.a, pair.b});
  }
  state.overlaps = std::move(now);
}

void PhysicsWorld::Tell(const Ref<Collider2D>& self, const Ref<Collider2D>& other, bool enter) {
  Collider2D* collider = self.Get();
  if (!collider) return;
  // Handlers are collected before any is called, because a handler may add or remove components
  // and upset a loop over the node.
  std::vector<Ref<Component>> handlers;
  auto gather = [&handlers](const Node& node) {
    for (size_t i = 0; i < node.ComponentCount(); ++i) {
      Component& component = node.ComponentAt(i);
      if (dynamic_cast<TriggerHandler2D*>(&component) && component.IsActiveAndEnabled())
        handlers.emplace_back(&component);
    }
  };
  gather(collider->GetNode());
  // Handlers on the body's node hear about its colliders too; the node test keeps them from being
  // told twice when both share a node.
  if (collider->attached_ && &collider->attached_->GetNode() != &collider->GetNode()) {
    gather(collider->attached_->GetNode());
  }
  for (const Ref<Component>& ref : handlers) {
    Component* component = ref.Get();
    auto* handler = dynamic_cast<TriggerHandler2D*>(component);
    // An earlier handler may have destroyed this one, so it is looked up and checked again just
    // before the call.
    if (!handler || component->IsDestroying()) continue;
    try {
      if (enter) {
        handler->OnTriggerEnter2D(other);
      } else {
        handler->OnTriggerExit2D(other);
      }
    } catch (const std::exception& failure) {
      LogException("{}.{} on '{}' failed: {}", component->ClassName(), enter ? "OnTriggerEnter2D" : "OnTriggerExit2D",
                   component->GetNode().Path(), failure.what());
    }
  }
}

void PhysicsWorld::Deliver() {
  // The queue is taken out first, so events that handlers cause, such as by disabling a collider,
  // wait for the next step instead of changing the list being walked.
  std::vector<TriggerEvent> events = std::move(State().pending);
  State().pending.clear();
  // Leaving comes before entering, so that a collider that moves from one trigger to the next is never in both.
  std::stable_partition(events.begin(), events.end(), [](const TriggerEvent& event) { return !event.enter; });
  for (const TriggerEvent& event : events) {
    Tell(event.a, event.b, event.enter);
    Tell(event.b, event.a, event.enter);
  }
}

// The order matters: handlers run last, when nodes already stand at their new poses and the
// library is no longer stepping, which is when it allows bodies and fixtures to be created or
// destroyed.
void PhysicsWorld::Step() {
  Sync();
  State().world.Step(Physics2D::kFixedStep, kVelocityIterations, kPositionIterations);
  WriteBack();
  FindOverlaps();
  Deliver();
}

void PhysicsWorld::AddBody(Rigidbody2D& body) {
  if (body.body_) return;
  WorldState& state = State();
  const Pose pose = PoseOf(body.GetNode().LocalToWorld());
  b2BodyDef def;
  def.type = ToLibrary(body.type_);
  def.position.Set(pose.position.x, pose.position.y);
  def.angle = pose.angle;
  // Settings and velocities given while the component had no body take effect here.
  def.gravityScale = body.gravity_scale_;
  def.fixedRotation = body.freeze_rotation_;
  def.linearVelocity.Set(body.velocity_.x, body.velocity_.y);
  def.angularVelocity = glm::radians(body.angular_velocity_);
  body.body_ = state.world.CreateBody(&def);
  // Starts out equal to the node's pose, so the first `Sync` sees no move.
  body.pose_ = glm::vec3(pose.position, pose.angle);
  state.bodies.push_back(&body);
  EnsurePump();
}

void PhysicsWorld::RemoveBody(Rigidbody2D& body) {
  if (!body.body_) return;
  WorldState& state = State();
  // Colliders must let go before the body is destroyed. They keep no fixtures until the next
  // `Sync` finds them another body or makes a static one.
  for (Collider2D* collider : state.colliders) {
    if (collider->attached_ != &body) continue;
    DestroyFixtures(*collider);
    collider->attached_ = nullptr;
    collider->shape_dirty_ = true;
  }
  // Saved so that enabling the component again resumes the same motion; the angular part is kept
  // in degrees and `AddBody` turns it back to radians.
  const b2Vec2 velocity = body.body_->GetLinearVelocity();
  body.velocity_ = glm::vec2(velocity.x, velocity.y);
  body.angular_velocity_ = glm::degrees(body.body_->GetAngularVelocity());
  state.world.DestroyBody(body.body_);
  body.body_ = nullptr;
  std::erase(state.bodies, &body);
}

void PhysicsWorld::ApplySettings(Rigidbody2D& body) {
  // Without a body there is nothing to do: the values wait in the component's fields for
  // `AddBody`.
  if (!body.body_) return;
  body.body_->SetType(ToLibrary(body.type_));
  body.body_->SetGravityScale(body.gravity_scale_);
  body.body_->SetFixedRotation(body.freeze_rotation_);
  // A sleeping body would not feel the new settings until something else woke it.
  body.body_->SetAwake(true);
}

void PhysicsWorld::AddCollider(Collider2D& collider) {
  if (collider.registered_) return;
  WorldState& state = State();
  collider.registered_ = true;
  // No fixtures yet; the next `Sync` chooses the body and builds them.
  collider.shape_dirty_ = true;
  state.colliders.push_back(&collider);
  EnsurePump();
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
  if (!collider.registered_) return;
  WorldState& state = State();
  DestroyFixtures(collider);
  if (collider.own_body_) state.world.DestroyBody(collider.own_body_);
  collider.own_body_ = nullptr;
  collider.attached_ = nullptr;
  collider.registered_ = false;
  std::erase(state.colliders, &collider);
  // Whatever it overlapped hears it leave, at the next step.
  const Ref<Collider2D> gone(&collider);
  for (auto it = state.overlaps.begin(); it != state.overlaps.end();) {
    if (it->second.a == gone || it->second.b == gone) {
      state.pending.push_back({false, it->second.a, it->second.b});
      // Erased as well as queued, or `FindOverlaps` would report the same leave again. A collider
      // disabled and enabled between two steps is thus told to leave and then to enter.
      it = state.overlaps.erase(it);
    } else {
      ++it;
    }
  }
}

void PhysicsWorld::Forget(Collider2D& collider) {
  const uint64_t id = collider.InstanceId();
  std::erase_if(State().filter.ignored, [id](const PairKey& key) { return key.first == id || key.second == id; });
}

// Marks only, so several changes between two syncs cost one rebuild.
void PhysicsWorld::Refresh(Collider2D& collider) { collider.shape_dirty_ = true; }

}  // namespace detail

glm::vec2 Physics2D::Gravity() {
  const b2Vec2 gravity = State().world.GetGravity();
  return {gravity.x, gravity.y};
}

void Physics2D::SetGravity(glm::vec2 gravity) {
  State().world.SetGravity(b2Vec2(gravity.x, gravity.y));
  // Gravity does not wake sleeping bodies by itself; applying the unchanged settings does.
  for (Rigidbody2D* body : State().bodies) detail::PhysicsWorld::ApplySettings(*body);
}

void Physics2D::Simulate(float seconds) {
  WorldState& state = State();
  state.accumulated += std::max(0.0f, seconds);
  int steps = 0;
  // A frame of 0.05 s runs two steps and carries about 0.01 s over to the next.
  while (state.accumulated >= kFixedStep && steps < kMostStepsPerFrame) {
    detail::PhysicsWorld::Step();
    state.accumulated -= kFixedStep;
    ++steps;
  }
  // After 0.5 s, eight steps use 0.16 s and the remaining 0.34 s is cut to one step's worth. A
  // remainder already below that is kept.
  if (steps == kMostStepsPerFrame) state.accumulated = std::min<double>(state.accumulated, kFixedStep);
}

void Physics2D::SyncTransforms() { detail::PhysicsWorld::Sync(); }

size_t Physics2D::OverlapPoint(glm::vec2 point, uint32_t layer_mask, std::span<Ref<Collider2D>> hits) {
  detail::PhysicsWorld::Sync();
  static std::vector<Collider2D*> found;  // Reused, so that a query allocates nothing once warm.
  found.clear();
  const b2Vec2 at(point.x, point.y);
  b2AABB box;
  box.lowerBound = at - b2Vec2(kSame, kSame);
  box.upperBound = at + b2Vec2(kSame, kSame);
  Query(box, [&](b2Fixture* fixture) {
    Collider2D* collider = ColliderOf(fixture);
    if (!InMask(*collider, layer_mask) || std::find(found.begin(), found.end(), collider) != found.end()) return;
    if (fixture->TestPoint(at)) found.push_back(collider);
  });
  // Sorted before the cut to `hits.size()`, so a short span gets the colliders made first, not
  // whichever the library visited first.
  std::sort(found.begin(), found.end(),
            [](const Collider2D* a, const Collider2D* b) { return a->InstanceId() < b->InstanceId(); });
  const size_t count = std::min(found.size(), hits.size());
  for (size_t i = 0; i < count; ++i) hits[i] = Ref<Collider2D>(found[i]);
  return count;
}

std::vector<Ref<Collider2D>> Physics2D::OverlapBoxAll(glm::vec2 center, glm::vec2 size, float angle_degrees,
                                                      uint32_t layer_mask) {
  detail::PhysicsWorld::Sync();
  constexpr float kThinnest = 1e-4f;  // A box of no width still finds what it lies on.
  b2PolygonShape box;
  // Half extents, in world coordinates: a size of (2, 0) gives 1 by 0.0001, and negative sizes
  // count by their magnitude.
  box.SetAsBox(std::max(std::abs(size.x) * 0.5f, kThinnest), std::max(std::abs(size.y) * 0.5f, kThinnest),
               b2Vec2(center.x, center.y), glm::radians(angle_degrees));
  b2Transform identity;
  identity.SetIdentity();
  b2AABB bounds;
  box.ComputeAABB(&bounds, identity, 0);
  std::vector<Collider2D*> found;
  Query(bounds, [&](b2Fixture* fixture) {
    Collider2D* collider = ColliderOf(fixture);
    if (!InMask(*collider, layer_mask) || std::find(found.begin(), found.end(), collider) != found.end()) return;
    if (Touch(box, identity, *fixture->GetShape(), fixture->GetBody()->GetTransform())) found.push_back(collider);
  });
  std::sort(found.begin(), found.end(),
            [](const Collider2D* a, const Collider2D* b) { return a->InstanceId() < b->InstanceId(); });
  return {found.begin(), found.end()};
}

void Physics2D::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
  auto& ignored = State().filter.ignored;
  const PairKey key = KeyOf(a, b);
  if (ignored.contains(key) == ignore) return;
  if (ignore) {
    ignored.insert(key);
  } else {
    ignored.erase(key);
  }
  for (Collider2D* collider : {&a, &b}) {
    // Existing contacts are filtered again only when flagged, and only while a body is awake, so
    // both are needed for the change to take hold. Trigger pairs need neither, as `MayMeet` reads
    // the set at each step.
    for (b2Fixture* fixture : detail::PhysicsWorld::Fixtures(*collider)) {
      fixture->Refilter();
      fixture->GetBody()->SetAwake(true);
    }
  }
}

bool Physics2D::IsCollisionIgnored(const Collider2D& a, const Collider2D& b) {
  return State().filter.ignored.contains(KeyOf(a, b));
}

}  // namespace engine
