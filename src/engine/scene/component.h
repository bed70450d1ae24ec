#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class Fields;
class Node;

/// The base of everything that lives on a node and is called by the frame. The hooks run in this order:
/// `Awake` (once, when first both added and active), `OnEnable`, `Start` (before the first update), then
/// `Update` and `LateUpdate` every frame while active and enabled, `OnDisable`, and `OnDestroy` (once, if awake).
/// `OnApplicationPause` and `OnApplicationQuit` reach every awake component. A hook that throws is logged and the
/// frame goes on.
class Component : public Object {
 public:
  Component() = default;

  /// The node this lives on. Valid for the component's whole life.
  Node& GetNode() const { return *node_; }
  Ref<Node> NodeRef() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on a node that is active in the hierarchy.
  bool IsActiveAndEnabled() const;

  /// Starts a routine owned by this component: it stops when the node is deactivated or the component destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// The class name under which layouts know this component, or the C++ type name for an unregistered class.
  std::string ClassName() const;

  /// Lists the fields that layouts set and clones copy.
  virtual void Bind(Fields&) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  /// The app goes to the background (true) or comes back (false). Also sent, with true, before the app quits.
  virtual void OnApplicationPause(bool) {}
  virtual void OnApplicationQuit() {}

 protected:
  void DestroyNow() override;

 private:
  friend class Node;
  friend class Frame;
  friend struct ComponentAccess;
  friend class NodeCopier;

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool live_ = false;  // Among the components that the frame updates.
  size_t live_index_ = 0;
};

/// The classes that layouts and clones can make by name.
class ComponentTypes {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;

  template <typename T>
  static bool Register(std::string name) {
    return Add(std::move(name), typeid(T), [] { return std::make_unique<T>(); });
  }
  static std::unique_ptr<Component> Make(std::string_view name);
  static bool Has(std::string_view name);
  /// The registered name of a class, or empty.
  static std::string_view NameOf(const std::type_info& type);

 private:
  static bool Add(std::string name, const std::type_info& type, Factory factory);
};

}  // namespace engine

/// Registers a component class under its own name, for layouts and clones. Put it in the class's .cpp file.
#define ENGINE_COMPONENT(Type) \
  [[maybe_unused]] static const bool kRegistered##Type = ::engine::ComponentTypes::Register<Type>(#Type)
