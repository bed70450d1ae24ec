#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/result.h"
#include "framework/json/json_value.h"
#include "framework/text/number_text.h"
#include "framework/time/date_time.h"

/// The record mapper: a record lists its fields once, and both directions of its JSON come from that list.
///
///   struct GiftInfo {
///     int id = 0;
///     GiftStatus status = GiftStatus::Locked;
///     std::optional<std::string> note;  // null apart from ""
///     VEYRIN_JSON_FIELDS(GiftInfo, id, status, note)
///   };
///   std::string text = Game::ToJsonText(gift);              // {"id":0,"status":0,"note":null}
///   engine::Result<GiftInfo> back = Game::FromJsonText<GiftInfo>(text);
///
/// Keys come out in the listed order. Enumerations are their numbers, 64-bit integers stay exact, dates are
/// "MM/dd/yyyy HH:mm:ss", `std::optional` is null when empty. Reading starts from the constructor's values: a
/// missing key keeps them, an unknown key is ignored, and a null leaves a field that cannot be null as it was. A value
/// of the wrong kind is an error that names its key. Where the key is not the member's name, write the list by hand:
///
///   static constexpr auto Fields() { return std::make_tuple(Game::Field("IsOpne", &EasterData::isOpen)); }
///
/// A type with a form of its own specialises `Game::JsonAdapter` with `ToJson` and `FromJson`.
namespace Game {

template <typename Owner, typename T>
struct JsonField {
  std::string_view key;
  T Owner::*member;
};

/// A value reached through a getter and a setter, such as a mask that stands for a list.
template <typename Owner, typename T>
struct JsonProperty {
  std::string_view key;
  T (Owner::*get)() const;
  void (Owner::*set)(T);
};

template <typename Owner, typename T>
constexpr JsonField<Owner, T> Field(std::string_view key, T Owner::*member) {
  return {key, member};
}

template <typename Owner, typename T>
constexpr JsonProperty<Owner, T> Property(std::string_view key, T (Owner::*get)() const, void (Owner::*set)(T)) {
  return {key, get, set};
}

template <typename T>
concept JsonRecord = requires {
  T::Fields();
};

/// Specialise with `static JsonValue ToJson(const T&)` and `static engine::Status FromJson(const JsonValue&, T&)`.
template <typename T>
struct JsonAdapter;

template <typename T>
concept HasJsonAdapter = requires(const T& value, T& target, const JsonValue& json) {
  { JsonAdapter<T>::ToJson(value) } -> std::same_as<JsonValue>;
  { JsonAdapter<T>::FromJson(json, target) } -> std::same_as<engine::Status>;
};

namespace detail {

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
struct IsTextMap : std::false_type {};
template <typename T, typename C, typename A>
struct IsTextMap<std::map<std::string, T, C, A>> : std::true_type {};
template <typename T, typename H, typename E, typename A>
struct IsTextMap<std::unordered_map<std::string, T, H, E, A>> : std::true_type {};

engine::Error KindError(std::string_view expected, const JsonValue& found);
engine::Error InKey(std::string_view key, const engine::Error& error);
engine::Error InItem(size_t index, const engine::Error& error);
engine::Status ReadDate(const JsonValue& json, YTime::DateTime& value);

template <typename... Fields>
constexpr auto DropFirst(int, Fields... fields) {
  return std::make_tuple(fields...);
}

}  // namespace detail

template <typename T>
JsonValue ToJsonValue(const T& value);
template <typename T>
engine::Status FromJsonValue(const JsonValue& json, T& value);

template <typename T>
JsonValue ToJsonValue(const T& value) {
  if constexpr (HasJsonAdapter<T>) {
    return JsonAdapter<T>::ToJson(value);
  } else if constexpr (std::same_as<T, JsonValue>) {
    return value;
  } else if constexpr (std::same_as<T, bool>) {
    return JsonValue(value);
  } else if constexpr (std::is_enum_v<T>) {
    return ToJsonValue(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::integral<T>) {
    if constexpr (std::is_signed_v<T>) {
      return JsonValue(static_cast<long long>(value));
    } else {
      return JsonValue(static_cast<unsigned long long>(value));
    }
  } else if constexpr (std::same_as<T, float>) {
    return JsonValue(WidenAsWritten(value));
  } else if constexpr (std::same_as<T, double>) {
    return JsonValue(value);
  } else if constexpr (std::same_as<T, std::string>) {
    return JsonValue(value);
  } else if constexpr (std::same_as<T, YTime::DateTime>) {
    return JsonValue(value.ToString());
  } else if constexpr (detail::IsOptional<T>::value) {
    return value ? ToJsonValue(*value) : JsonValue();
  } else if constexpr (detail::IsVector<T>::value) {
    JsonValue::Array items;
    items.reserve(value.size());
    for (const auto& item : value) items.push_back(ToJsonValue<typename T::value_type>(item));
    return JsonValue(std::move(items));
  } else if constexpr (detail::IsTextMap<T>::value) {
    JsonValue object = JsonValue::MakeObject();
    for (const auto& [key, item] : value) object.Add(key, ToJsonValue(item));
    return object;
  } else if constexpr (JsonRecord<T>) {
    JsonValue object = JsonValue::MakeObject();
    std::apply(
        [&](const auto&... fields) {
          auto write = [&](const auto& field) {
            if constexpr (requires { field.member; }) {
              object.Add(std::string(field.key), ToJsonValue(value.*(field.member)));
            } else {
              object.Add(std::string(field.key), ToJsonValue((value.*(field.get))()));
            }
          };
          (write(fields), ...);
        },
        T::Fields());
    return object;
  } else {
    static_assert(sizeof(T) == 0, "no JSON form: give the type Fields() or a JsonAdapter");
  }
}

template <typename T>
engine::Status FromJsonValue(const JsonValue& json, T& value) {
  if constexpr (HasJsonAdapter<T>) {
    return JsonAdapter<T>::FromJson(json, value);
  } else if constexpr (std::same_as<T, JsonValue>) {
    value = json;
    return {};
  } else if constexpr (detail::IsOptional<T>::value) {
    if (json.IsNull()) {
      value.reset();
      return {};
    }
    typename T::value_type item{};
    if (auto status = FromJsonValue(json, item); !status) return status;
    value = std::move(item);
    return {};
  } else {
    if (json.IsNull()) return {};
    if constexpr (std::same_as<T, bool>) {
      auto flag = json.GetBool();
      if (!flag) return detail::KindError("true or false", json);
      value = *flag;
    } else if constexpr (std::is_enum_v<T>) {
      std::underlying_type_t<T> number{};
      if (auto status = FromJsonValue(json, number); !status) return status;
      value = static_cast<T>(number);
    } else if constexpr (std::integral<T>) {
      if constexpr (std::is_signed_v<T>) {
        auto number = json.GetInt64();
        if (!number || *number < std::numeric_limits<T>::min() || *number > std::numeric_limits<T>::max()) {
          return detail::KindError("a whole number that fits", json);
        }
        value = static_cast<T>(*number);
      } else {
        auto number = json.GetUInt64();
        if (!number || *number > std::numeric_limits<T>::max()) {
          return detail::KindError("a whole number that fits", json);
        }
        value = static_cast<T>(*number);
      }
    } else if constexpr (std::floating_point<T>) {
      auto number = json.GetDouble();
      if (!number) return detail::KindError("a number", json);
      value = static_cast<T>(*number);
    } else if constexpr (std::same_as<T, std::string>) {
      const std::string* text = json.GetString();
      if (!text) return detail::KindError("a text", json);
      value = *text;
    } else if constexpr (std::same_as<T, YTime::DateTime>) {
      return detail::ReadDate(json, value);
    } else if constexpr (detail::IsVector<T>::value) {
      if (!json.IsArray()) return detail::KindError("an array", json);
      T items;
      items.reserve(json.size());
      for (size_t i = 0; i < json.items().size(); ++i) {
        typename T::value_type item{};
        if (auto status = FromJsonValue(json.items()[i], item); !status) return detail::InItem(i, status.error());
        items.push_back(std::move(item));
      }
      value = std::move(items);
    } else if constexpr (detail::IsTextMap<T>::value) {
      if (!json.IsObject()) return detail::KindError("an object", json);
      T map;
      for (const JsonMember& member : json.members()) {
        typename T::mapped_type item{};
        if (auto status = FromJsonValue(member.value, item); !status) return detail::InKey(member.key, status.error());
        map.insert_or_assign(member.key, std::move(item));
      }
      value = std::move(map);
    } else if constexpr (JsonRecord<T>) {
      if (!json.IsObject()) return detail::KindError("an object", json);
      engine::Status result;
      std::apply(
          [&](const auto&... fields) {
            auto read = [&](const auto& field) {
              if (!result) return;
              const JsonValue* member = json.Find(field.key);
              if (!member) return;
              engine::Status status;
              if constexpr (requires { field.member; }) {
                status = FromJsonValue(*member, value.*(field.member));
              } else {
                std::remove_cvref_t<decltype((value.*(field.get))())> item = (value.*(field.get))();
                status = FromJsonValue(*member, item);
                if (status) (value.*(field.set))(std::move(item));
              }
              if (!status) result = detail::InKey(field.key, status.error());
            };
            (read(fields), ...);
          },
          T::Fields());
      return result;
    } else {
      static_assert(sizeof(T) == 0, "no JSON form: give the type Fields() or a JsonAdapter");
    }
    return {};
  }
}

/// Compact JSON text of a value, or indented by `indent` blanks a level.
template <typename T>
std::string ToJsonText(const T& value, int indent = -1) {
  return ToJsonValue(value).Dump(indent);
}

/// Reads `text` onto a default-constructed `T`; damaged text or a value of the wrong kind is an error.
template <typename T>
engine::Result<T> FromJsonText(std::string_view text) {
  auto json = JsonValue::Parse(text);
  if (!json) return json.error();
  T value{};
  if (auto status = FromJsonValue(*json, value); !status) return status.error();
  return value;
}

}  // namespace Game

#define VEYRIN_JSON_PARENS ()
// Each level rescans four times, so a list may hold up to 256 members.
#define VEYRIN_JSON_EXPAND(...) \
  VEYRIN_JSON_EXPAND3(VEYRIN_JSON_EXPAND3(VEYRIN_JSON_EXPAND3(VEYRIN_JSON_EXPAND3(__VA_ARGS__))))
#define VEYRIN_JSON_EXPAND3(...) \
  VEYRIN_JSON_EXPAND2(VEYRIN_JSON_EXPAND2(VEYRIN_JSON_EXPAND2(VEYRIN_JSON_EXPAND2(__VA_ARGS__))))
#define VEYRIN_JSON_EXPAND2(...) \
  VEYRIN_JSON_EXPAND1(VEYRIN_JSON_EXPAND1(VEYRIN_JSON_EXPAND1(VEYRIN_JSON_EXPAND1(__VA_ARGS__))))
#define VEYRIN_JSON_EXPAND1(...) __VA_ARGS__
#define VEYRIN_JSON_EACH(type, ...) __VA_OPT__(VEYRIN_JSON_EXPAND(VEYRIN_JSON_EACH_STEP(type, __VA_ARGS__)))
#define VEYRIN_JSON_EACH_STEP(type, member, ...) \
  , ::Game::Field(#member, &type::member) __VA_OPT__(VEYRIN_JSON_EACH_AGAIN VEYRIN_JSON_PARENS(type, __VA_ARGS__))
#define VEYRIN_JSON_EACH_AGAIN() VEYRIN_JSON_EACH_STEP

/// Lists a record's members for the mapper, each under its own name as key.
#define VEYRIN_JSON_FIELDS(type, ...) \
  static constexpr auto Fields() { return ::Game::detail::DropFirst(0 VEYRIN_JSON_EACH(type, __VA_ARGS__)); }
