#pragma once

#include <array>
#include <atomic>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace SDK {

/// One receiver of a bridge answer, kept until the native side replies: a target's method, a function owned by an
/// object, or a function that always lives. It does nothing once its owner is gone, so no answer outlives the
/// window that asked. Copies are equal to each other and to a receiver made from the same target and method, which
/// is how the listener lists tell whether an action is already there.
template <typename... Args>
class Callback {
 public:
  using Function = std::function<void(Args...)>;

  Callback() = default;
  Callback(std::nullptr_t) {}
  /// A function that always lives; it must keep what it uses alive itself.
  template <typename F>
  requires(std::constructible_from<Function, F> && !std::same_as<std::decay_t<F>, Callback> &&
           !std::same_as<std::decay_t<F>, std::nullptr_t>) Callback(F&& function)
      : call_(std::forward<F>(function)), identity_{Serial()} {}
  /// Calls `function` while `owner` lives.
  Callback(const engine::Object* owner, Function function)
      : owner_(const_cast<engine::Object*>(owner)), owned_(true), call_(std::move(function)), identity_{Serial()} {}
  template <typename T>
  requires std::derived_from<T, engine::Object> Callback(T* target, void (T::*method)(Args...))
      : owner_(target), owned_(true), call_([target, method](Args... args) { (target->*method)(args...); }) {
    identity_.target = target;
    static_assert(sizeof(method) <= sizeof(identity_.method));
    std::memcpy(identity_.method.data(), &method, sizeof(method));
  }

  /// Whether a receiver was given, whether or not it still lives.
  explicit operator bool() const { return static_cast<bool>(call_); }
  bool Live() const { return call_ && (!owned_ || owner_); }

  /// Runs the receiver when it lives. A failing receiver is logged as an exception, as event handlers are.
  void operator()(Args... args) const {
    if (!Live()) return;
    try {
      call_(args...);
    } catch (const std::exception& failure) {
      engine::detail::LogHandlerFailure(&failure);
    } catch (...) {
      engine::detail::LogHandlerFailure(nullptr);
    }
  }

  bool operator==(const Callback& other) const { return call_ && other.call_ && identity_ == other.identity_; }

 private:
  struct Identity {
    uint64_t serial = 0;
    const void* target = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};
    bool operator==(const Identity&) const = default;
  };

  static uint64_t Serial() {
    static std::atomic<uint64_t> next{1};
    return next++;
  }

  engine::Ref<engine::Object> owner_;
  bool owned_ = false;
  Function call_;
  Identity identity_;
};

}  // namespace SDK
