#include "engine/scene/component_cast.h"

namespace engine::detail {

std::ptrdiff_t LearnCast(CastCache& cache, size_t slot, const std::type_info& type, Component& component,
                         CastProbe probe) {
  const std::ptrdiff_t offset = probe(component);
  // A table kept at most three quarters full always has an empty slot to end a search; past that the runtime
  // answers each time, which is only slower.
  if (cache.used < CastCache::kSlots * 3 / 4) {
    cache.classes[slot] = &type;
    cache.offsets[slot] = offset;
    ++cache.used;
  }
  return offset;
}

}  // namespace engine::detail
