#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace Tessary {

/// A callback handed to a request, which may answer long after the caller has gone. A method of an engine object or a
/// function that an object owns is skipped once that object is gone, so no answer reaches a destroyed window. Two
/// callbacks are equal when they name the same free function, or the same method of the same object; owned and
/// unowned functions equal nothing else, as two closures are never the same callback.
///
///   loader->Load(url, LoadPriority::High, {this, &IconItem::OnLoaded}, nullptr, -1);
///   loader->Load(url, LoadPriority::High, {this, [this](NetLoadRequest& r, int, int) { Show(r); }}, nullptr, -1);
///
/// A callback that throws is logged as an exception and the caller goes on with the next one.
template <typename... Args>
class NetCallback {
 public:
  using Function = std::function<void(Args...)>;

  NetCallback() = default;
  NetCallback(std::nullptr_t) {}
  NetCallback(void (*function)(Args...)) : call_(function) {
    if (function) key_ = Bytes(function);
  }
  template <typename T>
  requires std::derived_from<T, engine::Object> NetCallback(T* target, void (T::*method)(Args...))
      : owner_(target),
        target_(target),
        key_(Bytes(method)),
        call_([target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); }) {}
  /// A function that lives as long as `owner`.
  NetCallback(const engine::Object* owner, Function function)
      : owner_(const_cast<engine::Object*>(owner)), target_(owner), call_(std::move(function)) {}

  /// A function bound to no object, for closures that hold only values and shared state.
  static NetCallback Unowned(Function function) {
    NetCallback callback;
    callback.call_ = std::move(function);
    return callback;
  }

  explicit operator bool() const { return static_cast<bool>(call_); }
  /// Whether calling would reach anyone: set, and its object, if any, still alive.
  bool Live() const { return call_ && (!target_ || owner_); }

  bool operator==(const NetCallback& other) const {
    if (!call_ || !other.call_) return !call_ && !other.call_;
    return key_ && other.key_ && target_ == other.target_ && *key_ == *other.key_;
  }

  /// Calls it when it is live; a failure is logged, never thrown.
  void operator()(Args... args) const {
    if (!Live()) return;
    try {
      call_(std::forward<Args>(args)...);
    } catch (const std::exception& failure) {
      engine::LogException("a network callback failed: {}", failure.what());
    } catch (...) {
      engine::LogException("a network callback failed");
    }
  }

 private:
  using Key = std::array<unsigned char, 2 * sizeof(void*)>;

  template <typename M>
  static Key Bytes(M method) {
    static_assert(sizeof(M) <= sizeof(Key));
    Key key{};
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
  }

  engine::Ref<engine::Object> owner_;
  const void* target_ = nullptr;
  std::optional<Key> key_;
  Function call_;
};

}  // namespace Tessary
