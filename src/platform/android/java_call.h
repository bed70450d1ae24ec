#pragma once

// How `SDK_Android` reaches the Java singleton; only the binding's own sources include this.

#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/call_bridge.h"
#include "engine/core/log.h"
#include "platform/android/sdk_android.h"

namespace SDK::detail {

/// Calls an instance method and reads its answer as T; the default of T, after a log line, on any failure.
template <typename T, typename... A>
T CallJava(const engine::BridgeObject& object, std::string_view method, A&&... args) {
  engine::Result<T> answer = object.Call<T>(method, std::forward<A>(args)...);
  if (!answer) {
    engine::LogError("Call android failed, method = {}, caused: {}", method, answer.message());
    return T();
  }
  if constexpr (!std::is_void_v<T>) return std::move(*answer);
}

}  // namespace SDK::detail

namespace SDK {

template <typename T, typename... A>
T SDK_Android::Call(std::string_view method, A&&... args) {
  if (!jo) jo = GetAndroidJavaObject();
  if (!jo) {
    engine::LogError("Init AndroidJavaObject Failed");
    return T();
  }
  return detail::CallJava<T>(jo, method, std::forward<A>(args)...);
}

template <typename... A>
bool SDK_Android::CallWhenStarted(std::string_view method, A&&... args) {
  if (!Started()) return false;
  detail::CallJava<void>(jo, method, std::forward<A>(args)...);
  return true;
}

}  // namespace SDK
