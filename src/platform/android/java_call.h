#pragma once

// How `SDK_Android` reaches the Java singleton; only the binding's own sources include this.

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "platform/android/java_side.h"
#include "platform/android/sdk_android.h"

namespace SDK::detail {

template <typename T>
constexpr std::string_view JavaKindOf() {
  if constexpr (std::is_void_v<T>) {
    return "void";
  } else if constexpr (std::is_same_v<T, std::string>) {
    return "string";
  } else if constexpr (std::is_same_v<T, bool>) {
    return "boolean";
  } else if constexpr (std::is_same_v<T, int32_t>) {
    return "int";
  } else if constexpr (std::is_same_v<T, int64_t>) {
    return "long";
  } else {
    static_assert(sizeof(T) == 0, "Java answers booleans, ints, longs and texts");
  }
}

inline JavaValue ToJava(const std::string& text) { return text; }
inline JavaValue ToJava(std::string_view text) { return std::string(text); }
inline JavaValue ToJava(const char* text) { return std::string(text); }
inline JavaValue ToJava(bool value) { return value; }
inline JavaValue ToJava(int32_t value) { return value; }
inline JavaValue ToJava(int64_t value) { return value; }
inline JavaValue ToJava(float value) { return value; }
inline JavaValue ToJava(double value) { return value; }
inline JavaValue ToJava(std::span<const uint8_t> bytes) { return std::vector<uint8_t>(bytes.begin(), bytes.end()); }

/// Calls an instance method and reads its answer as T; the default of T, after a log line, on any failure.
template <typename T, typename... A>
T CallJava(const JavaObject& object, std::string_view method, A&&... args) {
  const std::shared_ptr<JavaSide> side = JavaSide::Installed();
  const JavaValue values[] = {JavaValue{}, ToJava(std::forward<A>(args))...};
  engine::Result<JavaValue> answer =
      side ? side->Invoke(object.class_name, false, method, std::span(values).subspan(1), JavaKindOf<T>())
           : engine::Result<JavaValue>(engine::Error{"no Java side"});
  if (!answer) {
    engine::LogError("Call android failed, method = {}, caused: {}", method, answer.message());
    return T();
  }
  if constexpr (!std::is_void_v<T>) {
    if (const T* value = std::get_if<T>(&*answer)) return *value;
    engine::LogError("Call android failed, method = {}, caused: the answer is no {}", method, JavaKindOf<T>());
    return T{};
  }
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
