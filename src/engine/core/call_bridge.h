#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "engine/core/result.h"

namespace engine {

/// An instance on the far side. Empty when a call answered none.
class BridgeObject {
 public:
  BridgeObject() = default;
  BridgeObject(std::string class_name, uint64_t id) : class_name_(std::move(class_name)), id_(id) {}
  explicit operator bool() const { return id_ != 0; }
  const std::string& ClassName() const { return class_name_; }
  bool operator==(const BridgeObject&) const = default;

  template <typename R = void, typename... A>
  Result<R> Call(std::string_view method, A&&... args) const;

 private:
  std::string class_name_;
  uint64_t id_ = 0;
};

/// What crosses the call bridge. Arguments are texts, booleans, ints, longs, floats, doubles and byte arrays;
/// answers are booleans, ints, longs, texts or objects, or nothing.
using BridgeValue = std::variant<std::monostate, std::string, bool, int32_t, int64_t, float, double,
                                 std::vector<uint8_t>, BridgeObject>;

namespace detail {

/// The name of a kind as the other side spells it in a signature; a kind that cannot cross has none.
template <typename T>
struct BridgeKindMissing;
template <typename T>
inline constexpr std::string_view kBridgeKind = BridgeKindMissing<T>::name;
template <>
inline constexpr std::string_view kBridgeKind<void> = "void";
template <>
inline constexpr std::string_view kBridgeKind<std::string> = "string";
template <>
inline constexpr std::string_view kBridgeKind<bool> = "boolean";
template <>
inline constexpr std::string_view kBridgeKind<int32_t> = "int";
template <>
inline constexpr std::string_view kBridgeKind<int64_t> = "long";
template <>
inline constexpr std::string_view kBridgeKind<float> = "float";
template <>
inline constexpr std::string_view kBridgeKind<double> = "double";
template <>
inline constexpr std::string_view kBridgeKind<std::vector<uint8_t>> = "byte[]";
template <>
inline constexpr std::string_view kBridgeKind<BridgeObject> = "object";

/// How a caller's argument crosses: literals become texts, spans of bytes become byte arrays.
inline std::string ToBridge(const char* text) { return text; }
inline std::string ToBridge(std::string_view text) { return std::string(text); }
inline std::string ToBridge(std::string text) { return text; }
inline bool ToBridge(bool value) { return value; }
inline int32_t ToBridge(int32_t value) { return value; }
inline int64_t ToBridge(int64_t value) { return value; }
inline int64_t ToBridge(long long value) { return static_cast<int64_t>(value); }
inline float ToBridge(float value) { return value; }
inline double ToBridge(double value) { return value; }
inline std::vector<uint8_t> ToBridge(std::span<const uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }
inline std::vector<uint8_t> ToBridge(std::vector<uint8_t> bytes) { return bytes; }

template <typename T>
struct IsResult : std::false_type {};
template <typename T>
struct IsResult<Result<T>> : std::true_type {
  using Value = T;
};

/// The answer and argument types of a handler.
template <typename F>
struct Signature : Signature<decltype(&F::operator())> {};
template <typename R, typename... A>
struct Signature<R (*)(A...)> {
  using Answer = R;
  using Args = std::tuple<std::decay_t<A>...>;
};
template <typename C, typename R, typename... A>
struct Signature<R (C::*)(A...) const> : Signature<R (*)(A...)> {};
template <typename C, typename R, typename... A>
struct Signature<R (C::*)(A...)> : Signature<R (*)(A...)> {};

/// What a handler answers, whether plainly or as a `Result`.
template <typename T>
struct AnswerOf {
  using type = T;
};
template <typename T>
struct AnswerOf<Result<T>> {
  using type = T;
};
template <typename T>
using AnswerValue = typename AnswerOf<T>::type;

template <typename R>
Result<R> FromBridge(Result<BridgeValue> answer) {
  if (!answer) return answer.error();
  if constexpr (std::is_void_v<R>) {
    return {};
  } else {
    return std::get<R>(std::move(*answer));
  }
}

}  // namespace detail

/// The call-by-name bridge to the native side: classes with static and instance methods, each found by its name
/// and its argument kinds, so one name may have several argument lists. The native side (on the desktop, the
/// companion) registers handlers; the game calls through `BridgeClass` and `BridgeObject`. A call that finds no
/// method, asks for the wrong kind of answer or fails inside its handler is an `Error`, whose caller answers the
/// type's default.
class CallBridge {
 public:
  using Handler = std::function<Result<BridgeValue>(std::span<const BridgeValue> args)>;

  /// Registers `function` for the instances of `class_name`; its parameter and answer types give its argument
  /// kinds and its answer kind. It may answer a plain value or a `Result`, or throw to fail.
  template <typename F>
  static void Register(std::string class_name, std::string method, F function) {
    Add(std::move(class_name), std::move(method), false, Wrap(std::move(function)));
  }
  template <typename F>
  static void RegisterStatic(std::string class_name, std::string method, F function) {
    Add(std::move(class_name), std::move(method), true, Wrap(std::move(function)));
  }
  /// A new instance of a registered class, as a static factory answers it.
  static BridgeObject NewObject(std::string class_name);
  static bool HasClass(std::string_view class_name);
  /// Forgets every class, for tests.
  static void Clear();

  /// The untyped call that the typed ones come down to; `answer_kind` is the kind the caller expects.
  static Result<BridgeValue> Invoke(std::string_view class_name, bool is_static, std::string_view method,
                                    std::span<const BridgeValue> args, std::string_view answer_kind);

 private:
  struct Wrapped {
    std::vector<std::string_view> kinds;
    std::string_view answer;
    Handler handler;
  };

  static void Add(std::string class_name, std::string method, bool is_static, Wrapped wrapped);

  template <typename F>
  static Wrapped Wrap(F function) {
    using Traits = detail::Signature<F>;
    using Args = typename Traits::Args;
    using Answer = detail::AnswerValue<typename Traits::Answer>;
    return Wrapped{Kinds<Args>(std::make_index_sequence<std::tuple_size_v<Args>>{}), detail::kBridgeKind<Answer>,
                   [function = std::move(function)](std::span<const BridgeValue> args) -> Result<BridgeValue> {
                     return Apply<Args>(function, args, std::make_index_sequence<std::tuple_size_v<Args>>{});
                   }};
  }
  template <typename Args, size_t... I>
  static std::vector<std::string_view> Kinds(std::index_sequence<I...>) {
    return {detail::kBridgeKind<std::tuple_element_t<I, Args>>...};
  }
  template <typename Args, typename F, size_t... I>
  static Result<BridgeValue> Apply(const F& function, std::span<const BridgeValue> args, std::index_sequence<I...>) {
    using Answer = decltype(function(std::get<std::tuple_element_t<I, Args>>(args[I])...));
    if constexpr (std::is_void_v<Answer>) {
      function(std::get<std::tuple_element_t<I, Args>>(args[I])...);
      return BridgeValue{};
    } else if constexpr (detail::IsResult<Answer>::value) {
      Answer answer = function(std::get<std::tuple_element_t<I, Args>>(args[I])...);
      if (!answer) return answer.error();
      if constexpr (std::is_void_v<typename detail::IsResult<Answer>::Value>) {
        return BridgeValue{};
      } else {
        return BridgeValue(std::move(*answer));
      }
    } else {
      return BridgeValue(function(std::get<std::tuple_element_t<I, Args>>(args[I])...));
    }
  }
};

/// A class on the far side, found by its full name.
class BridgeClass {
 public:
  /// Fails when nobody registered the class.
  static Result<BridgeClass> Find(std::string name);
  const std::string& Name() const { return name_; }

  template <typename R = void, typename... A>
  Result<R> CallStatic(std::string_view method, A&&... args) const {
    const BridgeValue values[] = {BridgeValue{}, BridgeValue(detail::ToBridge(std::forward<A>(args)))...};
    return detail::FromBridge<R>(
        CallBridge::Invoke(name_, true, method, std::span(values).subspan(1), detail::kBridgeKind<R>));
  }

 private:
  explicit BridgeClass(std::string name) : name_(std::move(name)) {}
  std::string name_;
};

template <typename R, typename... A>
Result<R> BridgeObject::Call(std::string_view method, A&&... args) const {
  if (!*this) return Error{fmt::format("call of '{}' on an empty object", method)};
  const BridgeValue values[] = {BridgeValue{}, BridgeValue(detail::ToBridge(std::forward<A>(args)))...};
  return detail::FromBridge<R>(
      CallBridge::Invoke(class_name_, false, method, std::span(values).subspan(1), detail::kBridgeKind<R>));
}

}  // namespace engine
