#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace engine {

class Component;

namespace detail {

/// The answers of one `ComponentCast<T>` on one thread: for each component class met, where the T lies in the
/// object, as bytes from the component, or `kNotA`. An open-addressed table of class identities, filled as they come.
struct CastCache {
  static constexpr size_t kSlots = 256;
  static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
  const std::type_info* classes[kSlots];
  std::ptrdiff_t offsets[kSlots];
  size_t used;
};

using CastProbe = std::ptrdiff_t (*)(Component&);

/// `Component`, named through `T` so that a template may ask `typeid` of it before the class is complete.
template <typename T>
struct Complete {
  using Type = Component;
};

/// The slow path: asks `probe` (the runtime's `dynamic_cast`) and remembers the answer while the table has room.
std::ptrdiff_t LearnCast(CastCache& cache, size_t slot, const std::type_info& type, Component& component,
                         CastProbe probe);

inline size_t CastSlot(const std::type_info& type) {
  return (reinterpret_cast<uintptr_t>(&type) >> 4) & (CastCache::kSlots - 1);
}

}  // namespace detail

/// `dynamic_cast<T*>` of a component, remembered for each component class. The answer, and where the T lies in the
/// object, depend only on the object's class, so each class asks the runtime once. The tree walks of every frame
/// (hit tests, the canvas walk, the renderers) ask the same few questions of thousands of components, and the
/// runtime's own search compares type names along the class graph every time.
template <typename T>
T* ComponentCast(Component* component) {
  if (!component) return nullptr;
  thread_local constinit detail::CastCache cache{};
  const std::type_info& type = typeid(static_cast<typename detail::Complete<T>::Type&>(*component));
  std::ptrdiff_t offset = detail::CastCache::kNotA;
  size_t slot = detail::CastSlot(type);
  for (;; slot = (slot + 1) & (detail::CastCache::kSlots - 1)) {
    if (cache.classes[slot] == &type) {
      offset = cache.offsets[slot];
      break;
    }
    if (!cache.classes[slot]) {
      offset = detail::LearnCast(cache, slot, type, *component, [](Component& probed) -> std::ptrdiff_t {
        T* cast = dynamic_cast<T*>(&probed);
        return cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(&probed)
                    : detail::CastCache::kNotA;
      });
      break;
    }
  }
  return offset == detail::CastCache::kNotA ? nullptr
                                            : reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
}

template <typename T>
const T* ComponentCast(const Component* component) {
  return ComponentCast<const T>(const_cast<Component*>(component));
}

}  // namespace engine
