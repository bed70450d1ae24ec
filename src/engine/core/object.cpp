#include "engine/core/object.h"

#include <unordered_map>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

struct Registry {
  // Slot 0 is never handed out, so a zeroed handle is always empty.
  std::vector<Slot> slots{Slot{}};
  std::vector<uint32_t> free;
  uint64_t next_instance_id = 1;
  std::unordered_map<Object*, std::unique_ptr<Object>> kept;
  std::vector<Ref<Object>> pending;
};

Registry& TheRegistry() {
  static Registry* registry = new Registry;  // Outlives every static object that might still hold a handle.
  return *registry;
}

}  // namespace

namespace detail {

Object* ResolveSlot(uint32_t index, uint32_t generation) {
  const Registry& registry = TheRegistry();
  if (index == 0 || index >= registry.slots.size()) return nullptr;
  const Slot& slot = registry.slots[index];
  return slot.generation == generation ? slot.object : nullptr;
}

Object* Keep(std::unique_ptr<Object> object) {
  Object* raw = object.get();
  TheRegistry().kept.emplace(raw, std::move(object));
  return raw;
}

}  // namespace detail

Object::Object() {
  Registry& registry = TheRegistry();
  if (registry.free.empty()) {
    index_ = static_cast<uint32_t>(registry.slots.size());
    registry.slots.emplace_back();
  } else {
    index_ = registry.free.back();
    registry.free.pop_back();
  }
  Slot& slot = registry.slots[index_];
  slot.object = this;
  generation_ = slot.generation;
  instance_id_ = registry.next_instance_id++;
}

Object::~Object() {
  Registry& registry = TheRegistry();
  Slot& slot = registry.slots[index_];
  slot.object = nullptr;
  ++slot.generation;
  if (slot.generation == 0) slot.generation = 1;
  registry.free.push_back(index_);
}

void Object::DestroyNow() {
  Registry& registry = TheRegistry();
  auto kept = registry.kept.find(this);
  if (kept == registry.kept.end()) {
    LogError("Destroy: '{}' has no owner that can destroy it", Name());
    return;
  }
  auto owned = std::move(kept->second);
  registry.kept.erase(kept);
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
  while (!registry.kept.empty()) {
    auto owned = std::move(registry.kept.begin()->second);
    registry.kept.erase(registry.kept.begin());
  }
}

}  // namespace engine
