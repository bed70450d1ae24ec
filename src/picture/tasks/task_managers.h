#pragma once

#include <string>

#include "engine/core/object.h"
#include "picture/tasks/base_task_manager.h"

namespace Tessary {

/// A task manager that publishes itself as the one instance of its class while it lives.
template <typename Derived>
class PublishedTaskManager : public BaseTaskManager {
 public:
  /// Empty before the manager's node is made and after it is destroyed.
  static engine::Ref<Derived> Instance() { return instance_; }

  void Awake() override {
    BaseTaskManager::Awake();
    instance_ = engine::Ref<Derived>(static_cast<Derived*>(this));
  }
  void OnDestroy() override {
    BaseTaskManager::OnDestroy();
    if (instance_.Get() == this) instance_.Reset();
  }

 private:
  static inline engine::Ref<Derived> instance_;
};

/// Runs the picture analysis and the paint processor's fills, on "PT Thread".
class PaintTaskManager final : public PublishedTaskManager<PaintTaskManager> {
 public:
  static constexpr const char* kThreadName = "PT Thread";
  std::string GetThreadName() const override { return kThreadName; }
};

/// For region-data compression tasks; nothing queues any yet, so its thread never starts.
class CompressTaskManager final : public PublishedTaskManager<CompressTaskManager> {};

/// For texture creation through temporary files; nothing queues any yet, so its thread never starts.
class TextureCreatTaskManager final : public PublishedTaskManager<TextureCreatTaskManager> {};

}  // namespace Tessary
