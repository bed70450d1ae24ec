#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/object.h"
#include "engine/core/result.h"
#include "engine/scene/component.h"

namespace engine {

class Scene;
namespace detail {
class DetachedTree;
}  // namespace detail

/// A rectangle in some node's space, y up: `min` is the bottom-left corner.
struct Rect {
  glm::vec2 min{0, 0};
  glm::vec2 size{0, 0};

  glm::vec2 max() const { return min + size; }
  glm::vec2 center() const { return min + size * 0.5f; }
  bool Contains(glm::vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
  }
  bool operator==(const Rect&) const = default;
};

enum class Axis { Horizontal = 0, Vertical = 1 };

/// A node of the scene tree. It owns its children and components; sibling order is draw order.
///
/// Every node has a rectangle transform, y up: anchors (fractions of the parent's rectangle), a pivot (a fraction of
/// its own), an anchored position (of the pivot from the anchors' reference point) and a size delta (what the size
/// adds to the anchors' span). A node whose parent has no size simply has its position there. Reads are valid at
/// once after any change, also while inactive.
class Node final : public Object {
 public:
  /// A new, active node under `parent`, or at the top of the active scene.
  static Ref<Node> Create(std::string name, Ref<Node> parent = {});
  ~Node() override;

  // Hierarchy.
  Ref<Node> Parent() const { return Ref<Node>(parent_); }
  Node* ParentPtr() const { return parent_; }
  size_t ChildCount() const { return children_.size(); }
  Ref<Node> Child(size_t index) const;
  Node& ChildAt(size_t index) const { return *children_[index]; }
  /// Moves this node under `parent` (or to the top of its scene), last among its siblings. By default it keeps its
  /// place in the world; otherwise it keeps its local values.
  void SetParent(Ref<Node> parent, bool keep_world_position = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Node& ancestor) const;
  Node& Root();
  Scene* GetScene() const { return scene_; }
  /// The child at a path of names separated by '/', such as "top/btn_close".
  Ref<Node> FindChild(std::string_view path) const;
  /// The first descendant with this name: direct children first, then depth-first.
  Ref<Node> FindDescendant(std::string_view name) const;
  /// The path of names from the top of the scene, for messages.
  std::string Path() const;

  // Activity.
  bool ActiveSelf() const { return active_self_; }
  bool ActiveInHierarchy() const { return active_in_hierarchy_; }
  void SetActive(bool active);

  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  // Components.
  template <typename T, typename... Args>
  Ref<T> AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* added = component.get();
    Attach(std::move(component), true);
    return Ref<T>(added);
  }
  /// Adds a component made elsewhere, such as by `ComponentTypes::Make`, and runs its hooks.
  Component& AddComponent(std::unique_ptr<Component> component);

  /// The first component that is a T; T may be a base class or an interface.
  template <typename T>
  auto GetComponent() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get()); found && !component->IsDestroying()) return Wrap(found);
    }
    return Wrap(static_cast<T*>(nullptr));
  }
  template <typename T>
  auto GetComponents() const {
    std::vector<decltype(Wrap(static_cast<T*>(nullptr)))> found;
    for (const auto& component : components_) {
      if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->IsDestroying()) {
        found.push_back(Wrap(typed));
      }
    }
    return found;
  }
  /// This node's or its descendants', depth-first in hierarchy order.
  template <typename T>
  auto GetComponentInChildren(bool include_inactive = false) const {
    decltype(Wrap(static_cast<T*>(nullptr))) found{};
    Walk(include_inactive, [&found](const Node& node) {
      found = node.GetComponent<T>();
      return !static_cast<bool>(found);
    });
    return found;
  }
  template <typename T>
  auto GetComponentsInChildren(bool include_inactive = false) const {
    std::vector<decltype(Wrap(static_cast<T*>(nullptr)))> found;
    Walk(include_inactive, [&found](const Node& node) {
      for (auto& component : node.GetComponents<T>()) found.push_back(component);
      return true;
    });
    return found;
  }
  /// This node's or its nearest ancestor's.
  template <typename T>
  auto GetComponentInParent() const {
    for (const Node* node = this; node; node = node->parent_) {
      if (auto found = node->GetComponent<T>()) return found;
    }
    return Wrap(static_cast<T*>(nullptr));
  }
  size_t ComponentCount() const { return components_.size(); }
  Component& ComponentAt(size_t index) const { return *components_[index]; }

  // The rectangle transform, in the parent's space.
  glm::vec2 AnchorMin() const { return anchor_min_; }
  glm::vec2 AnchorMax() const { return anchor_max_; }
  glm::vec2 Pivot() const { return pivot_; }
  glm::vec2 AnchoredPosition() const { return anchored_position_; }
  glm::vec2 SizeDelta() const { return size_delta_; }
  void SetAnchorMin(glm::vec2 anchor);
  void SetAnchorMax(glm::vec2 anchor);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  /// Keeps the anchored position, so the rectangle moves around the new pivot.
  void SetPivot(glm::vec2 pivot);
  void SetAnchoredPosition(glm::vec2 position);
  void SetSizeDelta(glm::vec2 size_delta);
  /// The lower-left and upper-right corners' offsets from their anchors.
  glm::vec2 OffsetMin() const;
  glm::vec2 OffsetMax() const;
  void SetOffsetMin(glm::vec2 offset);
  void SetOffsetMax(glm::vec2 offset);
  /// Sets the size along one axis, whatever the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  /// The rectangle in this node's own space, around the pivot.
  Rect LocalRect() const;
  glm::vec2 Size() const { return LocalRect().size; }

  glm::vec3 LocalPosition() const;
  void SetLocalPosition(glm::vec3 position);
  /// In degrees, as set; rotations turn counter-clockwise about z for a positive angle, as y is up.
  glm::vec3 LocalEulerAngles() const { return euler_; }
  void SetLocalEulerAngles(glm::vec3 degrees);
  glm::quat LocalRotation() const { return rotation_; }
  void SetLocalRotation(glm::quat rotation);
  /// Scale z is kept and read back but changes neither drawing nor hit tests.
  glm::vec3 LocalScale() const { return scale_; }
  void SetLocalScale(glm::vec3 scale);

  // World space.
  const glm::mat4& LocalToWorld() const;
  const glm::mat4& WorldToLocal() const;
  glm::vec3 WorldPosition() const;
  void SetWorldPosition(glm::vec3 position);
  void SetWorldX(float x);
  void SetWorldY(float y);
  glm::vec3 LossyScale() const;
  glm::vec3 TransformPoint(glm::vec3 local) const;
  glm::vec3 InverseTransformPoint(glm::vec3 world) const;
  /// The rectangle's corners in the world: bottom-left, top-left, top-right, bottom-right.
  std::array<glm::vec3, 4> WorldCorners() const;

  /// Set whenever this node's or an ancestor's transform changes; whoever watches it clears it.
  bool HasChanged() const { return changed_; }
  void ClearChanged() { changed_ = false; }

  /// Copies this subtree, with its components and their fields, under `parent`. References inside the subtree point
  /// into the copy; the copy's name gets "(Clone)" appended.
  Ref<Node> Clone(Ref<Node> parent = {}, bool keep_world_position = false) const;

  /// Visits this node and its descendants depth-first, in hierarchy order, while `visit` answers true.
  template <typename F>
  bool Walk(bool include_inactive, F&& visit) const {
    if (!include_inactive && !active_in_hierarchy_) return true;
    if (!visit(*this)) return false;
    for (const auto& child : children_) {
      if (!child->Walk(include_inactive, visit)) return false;
    }
    return true;
  }

 protected:
  void DestroyNow() override;

 private:
  friend class Scene;
  friend class Scenes;
  friend class Component;
  friend struct NodeAccess;
  friend class NodeCopier;
  friend class detail::DetachedTree;

  template <typename T>
  static auto Wrap(T* pointer) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return Ref<T>(pointer);
    } else {
      return pointer;
    }
  }

  Node() = default;
  void Attach(std::unique_ptr<Component> component, bool run_hooks);
  void UpdateActivity(bool run_hooks);
  void CollectActivityChanges(std::vector<Ref<Node>>& changed);
  void ComponentBecame(Component& component, bool live);
  void TearDown();
  void Changed();
  Rect ParentRect() const;
  glm::vec2 AnchorReference() const;
  std::unique_ptr<Node> Detach();
  void Adopt(std::unique_ptr<Node> child, int index);
  void SetScene(Scene* scene);

  Node* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
  int layer_ = 0;
  std::string tag_;

  glm::vec2 anchor_min_{0.5f, 0.5f};
  glm::vec2 anchor_max_{0.5f, 0.5f};
  glm::vec2 pivot_{0.5f, 0.5f};
  glm::vec2 anchored_position_{0, 0};
  glm::vec2 size_delta_{0, 0};
  float position_z_ = 0;
  glm::vec3 euler_{0, 0, 0};
  glm::quat rotation_{1, 0, 0, 0};
  glm::vec3 scale_{1, 1, 1};

  mutable glm::mat4 local_to_world_{1};
  mutable uint64_t world_version_ = 0;  // The transform generation that `local_to_world_` was computed at.
  mutable glm::mat4 world_to_local_{1};
  mutable uint64_t inverse_version_ = 0;  // The same, of `world_to_local_`.
  bool changed_ = true;
};

/// A loaded scene: a list of top nodes. The persistent scene holds what survives loading another.
class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  const std::string& Name() const { return name_; }
  size_t RootCount() const { return roots_.size(); }
  Node& RootAt(size_t index) const { return *roots_[index]; }

 private:
  friend class Node;
  friend class Scenes;
  friend class detail::DetachedTree;
  std::string name_;
  std::vector<std::unique_ptr<Node>> roots_;
};

/// The loaded scenes, in draw order, with the persistent scene first.
class Scenes {
 public:
  /// Makes a new scene that becomes the active one, where new top nodes go.
  static Scene& Add(std::string name);
  /// Replaces every scene but the persistent one with the scene that the loader builds for `name`, at the end of
  /// this frame, since the caller may live in the scene that goes.
  static void Load(const std::string& name);
  /// The same, at once: for start-up and tests, outside any callback of the scenes that go.
  static Status LoadNow(const std::string& name);
  /// Runs a load asked for during the frame. The frame calls it last.
  static void RunPendingLoad();
  /// Builds the named scene's nodes into the active scene; layouts install it.
  using Loader = std::function<Status(const std::string& name)>;
  static void SetLoader(Loader loader);

  static Scene& Active();
  static Scene& Persistent();
  static size_t Count();
  static Scene& At(size_t index);
  /// Moves a top node into the persistent scene, so that it survives `Load`.
  static void KeepAcrossLoads(Node& node);

  /// An active node by name, or by a path of names from a top node, in any scene.
  static Ref<Node> Find(std::string_view name_or_path);
  /// The first active component that is a T, in any scene.
  template <typename T>
  static auto FindComponent() {
    for (size_t s = 0; s < Count(); ++s) {
      Scene& scene = At(s);
      for (size_t r = 0; r < scene.RootCount(); ++r) {
        if (auto found = scene.RootAt(r).GetComponentInChildren<T>()) return found;
      }
    }
    return decltype(std::declval<Node&>().GetComponent<T>()){};
  }
  /// Visits every top node of every scene, in draw order.
  template <typename F>
  static void ForEachRoot(F&& visit) {
    for (size_t s = 0; s < Count(); ++s) {
      Scene& scene = At(s);
      for (size_t r = 0; r < scene.RootCount(); ++r) visit(scene.RootAt(r));
    }
  }

  /// Destroys every scene and node. For the end of the program and of tests.
  static void Clear();
};

}  // namespace engine
