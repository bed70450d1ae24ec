#pragma once

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "framework/singleton/type_name.h"

namespace Game {

/// The base of manager components, which need frame updates or routines. The instance is the first component of the
/// class that the engine creates, whether placed in a scene or made on first use on a new object "[ClassName]".
/// Every use belongs to the main thread.
///
///   class TimeManager final : public Game::EngineSingleton<TimeManager> {
///     void OnInit() override { ... }
///   };
///   if (auto manager = TimeManager::Instance()) manager->StartTimeChecker();
///
/// Once the instance has been destroyed, `Instance` stays empty for the rest of the run: callers that may run during
/// the app's end test for that. A second component of the class stays inert and never runs `OnInit`.
template <typename T>
class EngineSingleton : public engine::Component {
 public:
  /// The instance: the adopted one, else the first active one in the loaded scenes, else a new one on a new object.
  /// Empty once the instance has been destroyed.
  static engine::Ref<T> Instance() {
    if (isDestroyed) return {};
    if (instance) return instance;
    if (engine::Ref<T> found = engine::Scenes::FindComponent<T>()) {
      instance = found;
      found->Init();
      return instance;
    }
    engine::Ref<engine::Node> node = engine::Node::Create("[" + ShortTypeName(typeid(T)) + "]");
    engine::Ref<T> added = node->template AddComponent<T>();  // Its creation hook adopts and initialises it.
    if (!instance) instance = added;
    return instance;
  }

  /// The adopted instance or empty; never searches or creates.
  static engine::Ref<T> InstanceNotAutoCreate() { return instance; }

  /// Runs the initialisation once: marks the object persistent across scene loads when the class wants it, then
  /// `OnInit`. Later calls do nothing.
  void Init() {
    if (IsSingletonInit) return;
    IsSingletonInit = true;
    if (ShouldAutoMarkDontDestroyOnLoad()) engine::Scenes::KeepAcrossLoads(GetNode());
    OnInit();
  }

 protected:
  EngineSingleton() = default;

  virtual void OnInit() = 0;
  /// Whether `Init` moves the object into the persistent scene. Scene-bound controllers answer false.
  virtual bool ShouldAutoMarkDontDestroyOnLoad() const { return true; }

  /// The creation hook: the first component of the class becomes the instance. Subclasses that override it call
  /// the base first.
  void Awake() override {
    if (instance) return;
    instance = engine::Ref<T>(static_cast<T*>(this));
    Init();
  }

  /// The destruction hook: the instance's end makes `Instance` empty for good. Subclasses call the base first.
  void OnDestroy() override {
    if (instance.Get() != this) return;  // An inert second component leaves the instance alone.
    isDestroyed = true;
    IsSingletonInit = false;
    instance.Reset();
  }

 private:
  static inline bool isDestroyed = false;
  static inline engine::Ref<T> instance;
  bool IsSingletonInit = false;
};

}  // namespace Game
