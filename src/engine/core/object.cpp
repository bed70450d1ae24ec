#include "engine/core/object.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

// Slots live in fixed blocks that never move, so that the main thread may resolve handles without a lock while
// another thread makes an object (a manager made on first use, say). Making and ending objects takes the lock.
constexpr uint32_t kSlotsPerBlock = 4096;
constexpr uint32_t kMostBlocks = 1 << 16;

struct Registry {
  std::mutex mutex;
  std::vector<std::unique_ptr<Slot[]>> blocks;
  std::atomic<uint32_t> slot_count{1};  // Slot 0 is never handed out, so a zeroed handle is always empty.
  std::vector<uint32_t> free;
  uint64_t next_instance_id = 1;
  std::unordered_map<Object*, std::unique_ptr<Object>> kept;
  std::vector<Ref<Object>> pending;

  Registry() {
    blocks.reserve(kMostBlocks);
    blocks.push_back(std::make_unique<Slot[]>(kSlotsPerBlock));
  }
  Slot& At(uint32_t index) { return blocks[index / kSlotsPerBlock][index % kSlotsPerBlock]; }
};

Registry& TheRegistry() {
  static Registry* registry = new Registry;  // Outlives every static object that might still hold a handle.
  return *registry;
}

}  // namespace

namespace detail {

Object* ResolveSlot(uint32_t index, uint32_t generation) {
  Registry& registry = TheRegistry();
  if (index == 0 || index >= registry.slot_count.load(std::memory_order_acquire)) return nullptr;
  const Slot& slot = registry.At(index);
  return slot.generation == generation ? slot.object : nullptr;
}

Object* Keep(std::unique_ptr<Object> object) {
  Object* raw = object.get();
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  registry.kept.emplace(raw, std::move(object));
  return raw;
}

}  // namespace detail

Object::Object() {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  if (registry.free.empty()) {
    index_ = registry.slot_count.load(std::memory_order_relaxed);
    if (index_ % kSlotsPerBlock == 0) {
      if (registry.blocks.size() == kMostBlocks) std::abort();  // Hundreds of millions of live objects: a leak.
      registry.blocks.push_back(std::make_unique<Slot[]>(kSlotsPerBlock));
    }
    registry.slot_count.store(index_ + 1, std::memory_order_release);
  } else {
    index_ = registry.free.back();
    registry.free.pop_back();
  }
  Slot& slot = registry.At(index_);
  slot.object = this;
  generation_ = slot.generation;
  instance_id_ = registry.next_instance_id++;
}

Object::~Object() {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  Slot& slot = registry.At(index_);
  slot.object = nullptr;
  ++slot.generation;
  if (slot.generation == 0) slot.generation = 1;
  registry.free.push_back(index_);
}

void Object::DestroyNow() {
  Registry& registry = TheRegistry();
  std::unique_ptr<Object> owned;
  {
    std::lock_guard lock(registry.mutex);
    auto kept = registry.kept.find(this);
    if (kept != registry.kept.end()) {
      owned = std::move(kept->second);
      registry.kept.erase(kept);
    }
  }
  if (!owned) LogError("Destroy: '{}' has no owner that can destroy it", Name());
  // `owned` goes here, outside the lock, since its destructor ends objects of its own.
}

void Destroy(Object* object) {
  if (!object || object->destroying_) return;
  object->destroying_ = true;
  TheRegistry().pending.emplace_back(object);
}

void DestroyImmediate(Object* object) {
  if (!object) return;
  object->destroying_ = true;
  object->DestroyNow();
}

void FlushDestroyed() {
  Registry& registry = TheRegistry();
  // Destruction hooks may ask for more destructions; those run in this same flush.
  while (!registry.pending.empty()) {
    std::vector<Ref<Object>> batch;
    batch.swap(registry.pending);
    for (const Ref<Object>& ref : batch) {
      if (Object* object = ref.Get()) object->DestroyNow();
    }
  }
}

void DestroyAllKept() {
  Registry& registry = TheRegistry();
  FlushDestroyed();
  for (;;) {
    std::unique_ptr<Object> owned;
    {
      std::lock_guard lock(registry.mutex);
      if (registry.kept.empty()) return;
      owned = std::move(registry.kept.begin()->second);
      registry.kept.erase(registry.kept.begin());
    }
  }
}

}  // namespace engine
