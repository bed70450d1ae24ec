#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "engine/core/object.h"

namespace Tessary::UI {

template <typename Signature>
class Handler;

/// One callback slot of a widget that its owner sets, such as a list's pull-up trigger. It belongs to an object and
/// reads as unset once that object is gone, so a widget that outlives its owner calls nothing.
///
///   pull->pullUpSetting.triggerHandler.Set(this, &GalleryPage::OnPullUp);
///   if (handler) started = handler();
template <typename R, typename... Args>
class Handler<R(Args...)> {
 public:
  using Function = std::function<R(Args...)>;

  Handler() = default;

  /// A function that lives as long as `owner`.
  void Set(const engine::Object* owner, Function function) {
    owner_ = engine::Ref<engine::Object>(const_cast<engine::Object*>(owner));
    function_ = std::move(function);
    free_ = false;
  }
  template <typename T>
  requires std::derived_from<T, engine::Object>
  void Set(T* target, R (T::*method)(Args...)) {
    Set(target, [target, method](Args... args) { return (target->*method)(std::forward<Args>(args)...); });
  }
  /// A function that belongs to nobody, for tests and free functions.
  void SetFree(Function function) {
    owner_.Reset();
    function_ = std::move(function);
    free_ = true;
  }
  void Clear() {
    owner_.Reset();
    function_ = nullptr;
    free_ = false;
  }

  /// Set, by an owner that still lives.
  explicit operator bool() const { return function_ && (free_ || owner_); }

  /// Calls the function; a default answer when unset.
  R operator()(Args... args) const {
    if (!*this) return R();
    return function_(std::forward<Args>(args)...);
  }

 private:
  engine::Ref<engine::Object> owner_;
  Function function_;
  bool free_ = false;
};

}  // namespace Tessary::UI
