#pragma once

#include <atomic>
#include <mutex>

#include "engine/core/object.h"

namespace Game {

/// The base of plain-object managers: one instance per class, made on first use from any thread and never destroyed.
///
///   class DeepLinkManager final : public Game::Singleton<DeepLinkManager> {
///     friend class Game::Singleton<DeepLinkManager>;
///     void OnInit() override { ... }
///   };
///   DeepLinkManager::Instance()->Init();
///
/// The instance is stored before `OnInit` runs, so `OnInit` may itself use `Instance`. Creation and `OnInit` run
/// under a per-class re-entrant lock, on the thread that first asks; another thread that asks meanwhile may already
/// see the instance. Deriving from `engine::Object` lets event handlers target a manager.
template <typename T>
class Singleton : public engine::Object {
 public:
  /// The instance, made (and initialised) on first use. Never null.
  static T* Instance() {
    if (T* existing = instance.load(std::memory_order_acquire)) return existing;
    std::lock_guard guard(lock);
    T* made = instance.load(std::memory_order_relaxed);
    if (!made) {
      made = new T();  // Lives as long as the process.
      instance.store(made, std::memory_order_release);
      made->Init();
    }
    return made;
  }

  /// The instance, or null before its first use.
  static T* InstanceNotAutoCreate() { return instance.load(std::memory_order_acquire); }

  /// Runs `OnInit` once; later calls do nothing. The start-up order calls it only to fix the moment of creation.
  void Init() {
    std::lock_guard guard(lock);
    if (IsSingletonInit) return;
    IsSingletonInit = true;
    OnInit();
  }

 protected:
  Singleton() = default;
  virtual void OnInit() {}

 private:
  static inline std::atomic<T*> instance{nullptr};
  static inline std::recursive_mutex lock;
  bool IsSingletonInit = false;
};

}  // namespace Game
