/*
 * Keeps the tree of nodes, runs the life-cycle hooks of their components and works out where each
 * node lies. A parent or a scene's root list owns a node, while the parent and scene pointers only
 * look back. Edits to the tree end in two steps: Changed makes cached matrices stale, and
 * UpdateActivity settles which nodes are active before it runs hooks. Matrices are then computed
 * when read, by comparing version numbers. The version counters are plain globals without a lock.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/core/log.h"
#include "engine/core/logged_call.h"
#include "engine/scene/frame.h"
#include "engine/scene/tree_version.h"

namespace engine {
namespace {

// Any transform change anywhere makes every cached world matrix stale; they are recomputed lazily when read.
uint64_t transform_version = 1;
// Any change of the tree's shape, activity or components; see `TreeVersion`.
uint64_t tree_version = 1;

template <typename F>
void Guarded(const Component& component, const char* hook, F&& call) {
  RunLogged(std::forward<F>(call),
            [&] { return fmt::format("{}.{} on '{}'", component.ClassName(), hook, component.GetNode().Path()); });
}

}  // namespace

// Both counters only go up, so the sum changes whenever either does.
uint64_t TreeVersion() { return tree_version + transform_version; }
uint64_t StructureVersion() { return tree_version; }

void NoteTreeChange() { ++tree_version; }

// Runs component hooks in one place, so that every state change keeps the flags in step.
struct ComponentAccess {
  // Awake runs once, on the first activation, even for a disabled component. The conditions for
  // OnEnable are read after it, because Awake may itself disable or destroy the component or
  // switch off its node.
  static void Activate(Component& component) {
    if (!component.created_) {
      component.created_ = true;
      Guarded(component, "Awake", [&] { component.Awake(); });
    }
    if (component.enabled_ && !component.live_ && !component.IsDestroying() &&
        component.GetNode().ActiveInHierarchy()) {
      Frame::SetLive(component, true);
      Guarded(component, "OnEnable", [&] { component.OnEnable(); });
    }
  }
  static void Deactivate(Component& component) {
    // Routines stop even when the component is not live, so this comes before the early return.
    Routines::StopAll(&component);
    if (!component.live_) return;
    Frame::SetLive(component, false);
    Guarded(component, "OnDisable", [&] { component.OnDisable(); });
  }
  static void TearDown(Component& component) {
    Deactivate(component);
    // A component that never had Awake gets no OnDestroy. Clearing the flag before the hook keeps
    // a second teardown from running it again.
    if (component.created_) {
      component.created_ = false;
      Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
    }
  }
};

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
  std::unique_ptr<Node> node(new Node);
  node->SetName(std::move(name));
  Node* raw = node.get();
  if (Node* target = parent.Get()) {
    target->Adopt(std::move(node), -1);
  } else {
    Scene& scene = Scenes::Active();
    scene.roots_.push_back(std::move(node));
    raw->SetScene(&scene);
    raw->UpdateActivity(true);
  }
  return Ref<Node>(raw);
}

Node::~Node() = default;

Ref<Node> Node::Child(size_t index) const {
  return index < children_.size() ? Ref<Node>(children_[index].get()) : Ref<Node>();
}

void Node::SetScene(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetScene(scene);
}

// Hands ownership to the caller, or null when neither a parent nor a scene holds the node;
// children_ then only stands in to give the reference something to bind to. The scene pointer and
// activity flags stay as they were until the node is placed again.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = parent_ ? parent_->children_ : scene_ ? scene_->roots_ : children_;
  std::unique_ptr<Node> self;
  if (&siblings != &children_) {
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& node) { return node.get() == this; });
    if (it != siblings.end()) {
      self = std::move(*it);
      siblings.erase(it);
    }
  }
  parent_ = nullptr;
  ++tree_version;
  return self;
}

// A negative index appends and a large one is cut to the end: with three children, 7 becomes 3.
// The parent and scene must be set before UpdateActivity, which reads them to decide whether the
// subtree is active.
void Node::Adopt(std::unique_ptr<Node> child, int index) {
  Node* raw = child.get();
  const size_t at = index < 0 ? children_.size() : std::min<size_t>(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(at), std::move(child));
  raw->parent_ = this;
  raw->SetScene(scene_);
  raw->Changed();
  raw->UpdateActivity(true);
}

void Node::SetParent(Ref<Node> parent, bool keep_world_position) {
  Node* target = parent.Get();
  if (target == parent_ && (target || scene_)) return;
  // A move under itself or a descendant would make a loop that no root owns.
  if (target && (target == this || target->IsChildOf(*this))) {
    LogError("SetParent: '{}' cannot go under its own descendant '{}'", Path(), target->Path());
    return;
  }
  // Copied before Detach, which clears the parent that this matrix depends on.
  const glm::mat4 world = LocalToWorld();
  std::unique_ptr<Node> self = Detach();
  if (!self) return;
  if (target) {
    target->children_.push_back(std::move(self));
    parent_ = target;
    SetScene(target->scene_);
  } else {
    Scene& scene = scene_ ? *scene_ : Scenes::Active();
    scene.roots_.push_back(std::move(self));
    SetScene(&scene);
  }
  // The new local matrix undoes the new parent's: with plain translations, a node at world x 130
  // under a parent at 100 gets local x 30. Only position, rotation and scale are carried over; the
  // size still follows the new parent's rectangle when the anchors are apart. If the matrix cannot
  // be decomposed, the old local values stay.
  if (keep_world_position) {
    const glm::mat4 local = target ? glm::inverse(target->LocalToWorld()) * world : world;
    glm::vec3 scale, translation, skew;
    glm::vec4 perspective;
    glm::quat rotation;
    if (glm::decompose(local, scale, rotation, translation, skew, perspective)) {
      // World matrices leave out the z scale, so the decomposed z says nothing about it and the
      // node's own value is kept.
      scale.z = scale_.z;
      scale_ = scale;
      SetLocalRotation(rotation);
      SetLocalPosition(translation);
    }
  }
  Changed();
  UpdateActivity(true);
}

// Needs a parent or a scene to look in.
int Node::SiblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

void Node::SetSiblingIndex(int index) {
  auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  const int from = SiblingIndex();
  if (from < 0) return;
  const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == to) return;
  // The target is the final index, counted after removal. Moving A to 2 in A B C D leaves B C D,
  // and inserting at 2 gives B C A D.
  auto self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + to, std::move(self));
  ++tree_version;
  Changed();
}

void Node::SetAsLastSibling() {
  const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  SetSiblingIndex(static_cast<int>(siblings.size()) - 1);
}

// A node counts as a child of itself, since the walk starts there.
bool Node::IsChildOf(const Node& ancestor) const {
  for (const Node* node = this; node; node = node->parent_) {
    if (node == &ancestor) return true;
  }
  return false;
}

Node& Node::Root() {
  Node* node = this;
  while (node->parent_) node = node->parent_;
  return *node;
}

// Takes the first child of the given name at each level and does not go back to try a later one.
// For "panel/title" the first round looks for "panel" and leaves "title", and the second leaves an
// empty path and ends. An empty path finds nothing.
Ref<Node> Node::FindChild(std::string_view path) const {
  const Node* node = this;
  while (!path.empty() && node) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Node* next = nullptr;
    for (const auto& child : node->children_) {
      if (child->Name() == name) {
        next = child.get();
        break;
      }
    }
    node = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return Ref<Node>(const_cast<Node*>(node == this ? nullptr : node));
}

// Direct children win over deeper nodes, but after that each child's subtree is searched in full
// before the next. A deep match under the first child therefore beats a shallower one under the
// second.
Ref<Node> Node::FindDescendant(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->Name() == name) return Ref<Node>(child.get());
  }
  for (const auto& child : children_) {
    if (Ref<Node> found = child->FindDescendant(name)) return found;
  }
  return {};
}

std::string Node::Path() const { return parent_ ? parent_->Path() + "/" + Name() : Name(); }

void Node::SetActive(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  UpdateActivity(true);
}

void Node::CollectActivityChanges(std::vector<Ref<Node>>& changed) {
  // A root is active only while it belongs to a scene, so a detached tree stays inactive.
  const bool parent_active = parent_ ? parent_->active_in_hierarchy_ : scene_ != nullptr;
  const bool now = parent_active && active_self_ && !IsDestroying();
  // Descendants depend on this node only through its state, so the walk can stop where that is
  // unchanged.
  if (now == active_in_hierarchy_) return;
  active_in_hierarchy_ = now;
  changed.emplace_back(this);
  for (auto& child : children_) child->CollectActivityChanges(changed);
}

void Node::UpdateActivity(bool run_hooks) {
  // The whole subtree takes its new state before any hook runs, so that a hook sees its children as they will be.
  std::vector<Ref<Node>> changed;
  CollectActivityChanges(changed);
  if (!changed.empty()) ++tree_version;
  if (!run_hooks) return;
  // Parents were collected before their children, so their hooks run first. A hook may destroy a
  // node further down the list, which is why references are held and checked.
  for (const Ref<Node>& ref : changed) {
    Node* node = ref.Get();
    if (!node) continue;
    // Hooks may add or destroy components, so walk by index and take a fresh look each time.
    for (size_t i = 0; i < node->components_.size(); ++i) {
      // The state is read now, not as collected, since an earlier hook may have switched the node
      // again. Repeating a step is harmless: Activate passes over live components and Deactivate
      // over those that are not.
      if (node->active_in_hierarchy_) {
        ComponentAccess::Activate(*node->components_[i]);
      } else {
        ComponentAccess::Deactivate(*node->components_[i]);
      }
    }
  }
}

Component& Node::AddComponent(std::unique_ptr<Component> component) {
  Component& added = *component;
  Attach(std::move(component), true);
  return added;
}

void Node::Attach(std::unique_ptr<Component> component, bool run_hooks) {
  // Hooks reach the node through this pointer, so it is set before any can run.
  component->node_ = this;
  Component& added = *component;
  components_.push_back(std::move(component));
  ++tree_version;
  if (run_hooks && active_in_hierarchy_) ComponentAccess::Activate(added);
}

void Node::TearDown() {
  // Children go first, last to first, so their hooks still find the parent's components in place.
  for (size_t i = children_.size(); i-- > 0;) children_[i]->TearDown();
  for (size_t i = 0; i < components_.size(); ++i) ComponentAccess::TearDown(*components_[i]);
  active_in_hierarchy_ = false;
}

void Node::DestroyNow() {
  // Hooks run while the node is still in the tree, so they can read its path and parents. The node
  // is gone once this returns.
  TearDown();
  std::unique_ptr<Node> self = Detach();
  // `self` goes here, with the subtree.
}

void Component::DestroyNow() {
  ComponentAccess::TearDown(*this);
  auto& list = node_->components_;
  auto it = std::find_if(list.begin(), list.end(), [this](const auto& c) { return c.get() == this; });
  if (it != list.end()) {
    // Ownership moves to a local, so the destructor runs only after the list no longer holds the
    // component. Nothing may touch this object after the block.
    std::unique_ptr<Component> self = std::move(*it);
    list.erase(it);
    ++tree_version;
  }
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  ++tree_version;
  // Under an inactive node only the flag changes, and Activate reads it when the node becomes
  // active.
  if (!node_ || !node_->ActiveInHierarchy()) return;
  if (enabled) {
    ComponentAccess::Activate(*this);
  } else if (live_) {
    // Unlike Deactivate, this path makes no call to stop the component's routines.
    Frame::SetLive(*this, false);
    Guarded(*this, "OnDisable", [&] { OnDisable(); });
  }
}

// Transform.

void Node::Changed() {
  // One step here outdates the cached matrices of the whole tree. The walk below is for the
  // changed mark, which descendants need because they move along.
  ++transform_version;
  changed_ = true;
  for (auto& child : children_) child->Changed();
}

Rect Node::ParentRect() const { return parent_ ? parent_->LocalRect() : Rect{}; }

Rect Node::LocalRect() const {
  // The anchors take a share of the parent's size and size_delta_ is added. With a parent 400
  // wide, anchors at 0.25 and 0.75 and a delta of 20, the width is 220; a pivot of 0.5 then puts
  // the left edge at -110, as the pivot is the local origin.
  const glm::vec2 size = ParentRect().size * (anchor_max_ - anchor_min_) + size_delta_;
  return Rect{-pivot_ * size, size};
}

glm::vec2 Node::AnchorReference() const {
  const Rect parent = ParentRect();
  return parent.min + parent.size * (anchor_min_ + (anchor_max_ - anchor_min_) * pivot_);
}

void Node::SetAnchorMin(glm::vec2 anchor) {
  anchor_min_ = anchor;
  Changed();
}
void Node::SetAnchorMax(glm::vec2 anchor) {
  anchor_max_ = anchor;
  Changed();
}
void Node::SetAnchors(glm::vec2 min, glm::vec2 max) {
  anchor_min_ = min;
  anchor_max_ = max;
  Changed();
}
void Node::SetPivot(glm::vec2 pivot) {
  pivot_ = pivot;
  Changed();
}
void Node::SetAnchoredPosition(glm::vec2 position) {
  anchored_position_ = position;
  Changed();
}
void Node::SetSizeDelta(glm::vec2 size_delta) {
  size_delta_ = size_delta;
  Changed();
}

glm::vec2 Node::OffsetMin() const { return anchored_position_ - size_delta_ * pivot_; }
glm::vec2 Node::OffsetMax() const { return anchored_position_ + size_delta_ * (glm::vec2(1) - pivot_); }

// Moves one edge and leaves the other. With delta 20, pivot 0.5 and position 5 the offsets are -5
// and 15; setting the minimum to -15 makes the delta 30 and the position 0, so the maximum is
// still 15.
void Node::SetOffsetMin(glm::vec2 offset) {
  const glm::vec2 change = offset - OffsetMin();
  size_delta_ -= change;
  anchored_position_ += change * (glm::vec2(1) - pivot_);
  Changed();
}

void Node::SetOffsetMax(glm::vec2 offset) {
  const glm::vec2 change = offset - OffsetMax();
  size_delta_ += change;
  anchored_position_ += change * pivot_;
  Changed();
}

void Node::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  // LocalRect solved for the delta: a width of 300 in a parent of 400 with anchors 0.5 apart needs
  // 100.
  size_delta_[i] = size - ParentRect().size[i] * (anchor_max_[i] - anchor_min_[i]);
  Changed();
}

glm::vec3 Node::LocalPosition() const { return glm::vec3(AnchorReference() + anchored_position_, position_z_); }

void Node::SetLocalPosition(glm::vec3 position) {
  // Stored relative to the anchors, so the node shifts with them when the parent is resized later.
  anchored_position_ = glm::vec2(position) - AnchorReference();
  position_z_ = position.z;
  Changed();
}

void Node::SetLocalEulerAngles(glm::vec3 degrees) {
  // The angles are kept as given, so 450 is not folded to 90 as it would be when read back from a
  // rotation.
  euler_ = degrees;
  // Applied z, then x, then y, as the usual convention for UI and sprites.
  rotation_ = glm::angleAxis(glm::radians(degrees.y), glm::vec3(0, 1, 0)) *
              glm::angleAxis(glm::radians(degrees.x), glm::vec3(1, 0, 0)) *
              glm::angleAxis(glm::radians(degrees.z), glm::vec3(0, 0, 1));
  Changed();
}

void Node::SetLocalRotation(glm::quat rotation) {
  rotation_ = glm::normalize(rotation);
  // Readback in the same z-x-y order as SetLocalEulerAngles.
  const glm::mat4 m = glm::mat4_cast(rotation_);
  // This matrix entry is minus the sine of x. Rounding can push it just past 1, where asin would
  // give NaN, hence the clamp.
  const float x = std::asin(std::clamp(-m[2][1], -1.f, 1.f));
  float y, z;
  if (std::abs(m[2][1]) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // With x near 90 degrees either way, y and z turn about the same axis and cannot be told
    // apart, so y takes the whole turn.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  euler_ = glm::degrees(glm::vec3(x, y, z));
  Changed();
}

void Node::SetLocalScale(glm::vec3 scale) {
  scale_ = scale;
  Changed();
}

// Returns a reference to the cache, which a later read may overwrite after a change; copy it to
// keep an old placement. A stale node brings its ancestors up to date first.
const glm::mat4& Node::LocalToWorld() const {
  if (world_version_ != transform_version) {
    glm::mat4 local = glm::translate(glm::mat4(1), LocalPosition()) * glm::mat4_cast(rotation_) *
                      glm::scale(glm::mat4(1), glm::vec3(scale_.x, scale_.y, 1));
    local_to_world_ = parent_ ? parent_->LocalToWorld() * local : local;
    world_version_ = transform_version;
  }
  return local_to_world_;
}

const glm::mat4& Node::WorldToLocal() const {
  // Hit tests ask it of every graphic under the pointer, frame after frame while a list moves.
  if (inverse_version_ != transform_version) {
    world_to_local_ = glm::inverse(LocalToWorld());
    inverse_version_ = transform_version;
  }
  return world_to_local_;
}

glm::vec3 Node::WorldPosition() const { return glm::vec3(LocalToWorld()[3]); }

void Node::SetWorldPosition(glm::vec3 position) {
  // A root has no parent space, so its world and local positions are the same.
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Node::SetWorldX(float x) {
  glm::vec3 position = WorldPosition();
  position.x = x;
  SetWorldPosition(position);
}

void Node::SetWorldY(float y) {
  glm::vec3 position = WorldPosition();
  position.y = y;
  SetWorldPosition(position);
}

glm::vec3 Node::LossyScale() const {
  const glm::mat4& m = LocalToWorld();
  // The lengths of the matrix columns give x and y. The matrix holds no z scale, so z is
  // multiplied up the parents instead: 3 under a parent of 2 gives 6.
  glm::vec3 scale(glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), scale_.z);
  for (const Node* node = parent_; node; node = node->parent_) scale.z *= node->scale_.z;
  // A mirrored axis reads as negative, as set.
  if (glm::determinant(glm::mat3(m)) < 0) scale.x = -scale.x;
  return scale;
}

glm::vec3 Node::TransformPoint(glm::vec3 local) const { return glm::vec3(LocalToWorld() * glm::vec4(local, 1)); }

glm::vec3 Node::InverseTransformPoint(glm::vec3 world) const { return glm::vec3(WorldToLocal() * glm::vec4(world, 1)); }

// The corners go round the rectangle from its minimum, through minimum x with maximum y, so
// entries 0 and 2 are opposite.
std::array<glm::vec3, 4> Node::WorldCorners() const {
  const Rect rect = LocalRect();
  const glm::vec2 lo = rect.min, hi = rect.max();
  return {TransformPoint({lo.x, lo.y, 0}), TransformPoint({lo.x, hi.y, 0}), TransformPoint({hi.x, hi.y, 0}),
          TransformPoint({hi.x, lo.y, 0})};
}

}  // namespace engine
