#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class Object;

namespace detail {
Object* ResolveSlot(uint32_t index, uint32_t generation);
}  // namespace detail

/// Thrown by `Ref::operator->` on an empty or dead handle. Every callback runner catches it and logs it as an
/// exception, so the frame goes on.
class NullRefError final : public std::exception {
 public:
  const char* what() const noexcept override { return "use of an empty or destroyed reference"; }
};

/// A generation-checked handle to an `Object`. It reads as empty once the object is gone, so it may be kept anywhere,
/// for any time. Objects may be made on any thread, but handles are tested and objects ended on the main thread.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object);
  Ref(T& object) : Ref(&object) {}
  template <typename U>
  requires std::derived_from<U, T> Ref(const Ref<U>& other) : index_(other.index_), generation_(other.generation_) {}

  /// The object, or null once it is gone.
  T* Get() const { return static_cast<T*>(detail::ResolveSlot(index_, generation_)); }
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  explicit operator bool() const { return Get() != nullptr; }

  /// Two handles are equal when they were made from the same object, whether it lives or not.
  template <typename U>
  bool operator==(const Ref<U>& other) const {
    return index_ == other.index_ && generation_ == other.generation_;
  }
  bool operator==(std::nullptr_t) const { return !*this; }
  void Reset() { index_ = generation_ = 0; }

 private:
  template <typename U>
  friend class Ref;
  T* Checked() const {
    T* object = Get();
    if (!object) throw NullRefError();
    return object;
  }

  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

/// The base of everything that others refer to: nodes, components, assets and the managers. Not copyable; each
/// instance has an id that is never reused.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint64_t InstanceId() const { return instance_id_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// True once `Destroy` has been asked for; the object still lives until the end of the frame.
  bool IsDestroying() const { return destroying_; }

 protected:
  /// Takes the object out of whatever owns it and deletes it. The default deletes an object made by `New`.
  virtual void DestroyNow();

 private:
  template <typename T>
  friend class Ref;
  friend void Destroy(Object* object);
  friend void DestroyImmediate(Object* object);
  friend void FlushDestroyed();

  uint32_t index_;
  uint32_t generation_;
  uint64_t instance_id_;
  std::string name_;
  bool destroying_ = false;
};

template <typename T>
Ref<T>::Ref(T* object) {
  if (object) {
    const Object* base = object;
    index_ = base->index_;
    generation_ = base->generation_;
  }
}

/// The handle as a `Ref<T>`, empty when the object is not a T.
template <typename T, typename U>
Ref<T> Cast(const Ref<U>& ref) {
  return Ref<T>(dynamic_cast<T*>(ref.Get()));
}

namespace detail {
Object* Keep(std::unique_ptr<Object> object);
}  // namespace detail

/// Makes an object that belongs to nobody in particular (an asset, a manager) and lives until it is destroyed.
template <typename T, typename... Args>
Ref<T> New(Args&&... args) {
  auto object = std::make_unique<T>(std::forward<Args>(args)...);
  T* kept = object.get();
  detail::Keep(std::move(object));
  return Ref<T>(kept);
}

/// Destroys the object at the end of the frame. Harmless for an empty handle or an object already on its way.
void Destroy(Object* object);
template <typename T>
void Destroy(const Ref<T>& ref) {
  Destroy(static_cast<Object*>(ref.Get()));
}
/// Destroys the object now. Prefer `Destroy` inside callbacks: the caller may still be running on it.
void DestroyImmediate(Object* object);
template <typename T>
void DestroyImmediate(const Ref<T>& ref) {
  DestroyImmediate(static_cast<Object*>(ref.Get()));
}

/// Runs the destructions asked for this frame, including those asked for by the destroyed. The frame calls it last.
void FlushDestroyed();
/// Destroys every object that `New` made. For the end of the program and of tests.
void DestroyAllKept();

}  // namespace engine
