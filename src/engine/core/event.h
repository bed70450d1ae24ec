#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {

namespace detail {
void LogHandlerFailure(const std::exception* failure);
}  // namespace detail

/// A multicast callback. Handlers run in the order they were added, on a snapshot: adding or removing during a raise
/// changes only later raises, and a nested raise of the same event is fine. A handler added twice runs twice; removal
/// takes out the last equal one. A handler whose target object is gone is skipped and later dropped, so no callback
/// outlives its owner. A failing handler is logged as an exception and the others still run.
template <typename... Args>
class Event {
 public:
  using Function = std::function<void(Args...)>;

  template <typename T>
  requires std::derived_from<T, Object>
  void Add(T* target, void (T::*method)(Args...)) {
    Edit().push_back(Handler{Ref<Object>(target), target, Bytes(method),
                             [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); }});
  }
  template <typename T>
  requires std::derived_from<T, Object>
  void Remove(T* target, void (T::*method)(Args...)) { RemoveLast(target, Bytes(method)); }
  template <typename T>
  requires std::derived_from<T, Object>
  bool Contains(T* target, void (T::*method)(Args...)) const { return Find(target, Bytes(method)) != nullptr; }

  void Add(void (*function)(Args...)) { Edit().push_back(Handler{{}, nullptr, Bytes(function), function}); }
  void Remove(void (*function)(Args...)) { RemoveLast(nullptr, Bytes(function)); }
  bool Contains(void (*function)(Args...)) const { return Find(nullptr, Bytes(function)) != nullptr; }

  /// A handler that lives as long as `owner` and is removed with `RemoveAll(owner)`.
  void Add(const Object* owner, Function function) {
    Edit().push_back(Handler{Ref<Object>(const_cast<Object*>(owner)), owner, {}, std::move(function)});
  }
  /// Removes every handler of `target`, whether added with a method or as a function it owns.
  void RemoveAll(const Object* target) {
    auto& list = Edit();
    std::erase_if(list, [target](const Handler& handler) { return handler.target == target; });
  }
  void Clear() { handlers_.reset(); }

  /// Whether any handler would run.
  bool HasHandlers() const {
    if (!handlers_) return false;
    for (const Handler& handler : *handlers_) {
      if (handler.Live()) return true;
    }
    return false;
  }

  void Raise(Args... args) const {
    const std::shared_ptr<const std::vector<Handler>> snapshot = handlers_;
    if (!snapshot) return;
    for (const Handler& handler : *snapshot) {
      if (!handler.Live()) continue;
      try {
        handler.call(args...);
      } catch (const std::exception& failure) {
        detail::LogHandlerFailure(&failure);
      } catch (...) {
        detail::LogHandlerFailure(nullptr);
      }
    }
  }
  void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

 private:
  using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

  struct Handler {
    Ref<Object> owner;  // Empty for free functions, which always live.
    const void* target;
    MethodBytes method;
    Function call;

    bool Live() const { return !target || owner; }
  };

  template <typename M>
  static MethodBytes Bytes(M method) {
    static_assert(sizeof(M) <= sizeof(MethodBytes));
    MethodBytes bytes{};
    std::memcpy(bytes.data(), &method, sizeof(M));
    return bytes;
  }

  std::vector<Handler>& Edit() {
    // Copy on write, so that a raise in progress keeps its snapshot. Dead handlers go at the same time.
    auto copy = std::make_shared<std::vector<Handler>>();
    if (handlers_) {
      for (const Handler& handler : *handlers_) {
        if (handler.Live()) copy->push_back(handler);
      }
    }
    handlers_ = copy;
    return *copy;
  }

  const Handler* Find(const void* target, const MethodBytes& method) const {
    if (!handlers_) return nullptr;
    for (auto it = handlers_->rbegin(); it != handlers_->rend(); ++it) {
      if (it->target == target && it->method == method && it->Live()) return &*it;
    }
    return nullptr;
  }

  void RemoveLast(const void* target, const MethodBytes& method) {
    if (!Find(target, method)) return;
    auto& list = Edit();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
      if (it->target == target && it->method == method) {
        list.erase(std::next(it).base());
        return;
      }
    }
  }

  std::shared_ptr<const std::vector<Handler>> handlers_;
};

}  // namespace engine
