#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/color.h"
#include "engine/core/object.h"

namespace engine {

class Node;
class Component;

/// What a field holds, as layouts write it and clones copy it. A reference arrives as an object, or as an asset
/// path in `std::string`, which the asset resolver turns into the object.
using FieldValue = std::variant<std::monostate, bool, int, float, std::string, glm::vec2, glm::vec3, glm::vec4, Color,
                                Ref<Object>, std::vector<Ref<Object>>>;

template <typename V>
concept PlainFieldValue =
    std::same_as<V, bool> || std::same_as<V, int> || std::same_as<V, float> || std::same_as<V, std::string> ||
    std::same_as<V, glm::vec2> || std::same_as<V, glm::vec3> || std::same_as<V, glm::vec4> || std::same_as<V, Color>;

namespace detail {
/// Turns an asset path into the asset, or null. The asset store installs itself here.
using AssetResolver = std::function<Object*(std::string_view path, const std::type_info& type)>;
void SetAssetResolver(AssetResolver resolver);
Object* ResolveAsset(std::string_view path, const std::type_info& type);
/// The node of an object that is a node or a component, else null.
Object* NodeOf(Object* object);
/// The first component of `node` (a node) that `matches`, else null.
Object* FindComponentOn(Object* node, const std::function<bool(Object*)>& matches);

template <typename T>
bool AssignRef(Ref<T>& field, const FieldValue& value) {
  Object* object = nullptr;
  if (const auto* ref = std::get_if<Ref<Object>>(&value)) {
    object = ref->Get();
    if (!object) {
      field.Reset();
      return true;
    }
  } else if (const auto* path = std::get_if<std::string>(&value)) {
    if (path->empty()) {
      field.Reset();
      return true;
    }
    object = ResolveAsset(*path, typeid(T));
  } else {
    return false;
  }
  if (T* exact = dynamic_cast<T*>(object)) {
    field = Ref<T>(exact);
    return true;
  }
  // A node stands for its component of the wanted class, and a component for its node.
  if (Object* node = NodeOf(object)) {
    if (T* as_node = dynamic_cast<T*>(node)) {
      field = Ref<T>(as_node);
      return true;
    }
    if (Object* component = FindComponentOn(node, [](Object* c) { return dynamic_cast<T*>(c) != nullptr; })) {
      field = Ref<T>(dynamic_cast<T*>(component));
      return true;
    }
  }
  return false;
}
}  // namespace detail

/// The fields of a component that layouts set and clones copy, listed once in `Component::Bind`:
///
///   void Bind(engine::Fields& fields) override {
///     fields("lb_count", lb_count)("speed", speed_);
///     fields.Optional("img_icon", img_icon);
///     fields.Property("text", this, &Label::Text, &Label::SetText);
///   }
///
/// Values are optional in a layout and keep the constructor's value when absent; references are required unless
/// given with `Optional`.
class Fields {
 public:
  enum class Need { Required, Optional };

  /// How a visitor reads and writes one field.
  struct Access {
    std::function<FieldValue()> get;
    /// Answers false when the value has the wrong kind or names nothing suitable.
    std::function<bool(const FieldValue&)> set;
    bool is_reference = false;
    /// The enumeration that an `int` field holds, so that layouts can name its values; null for plain numbers.
    const std::type_info* enum_type = nullptr;
  };

  virtual ~Fields() = default;

  template <typename V>
  requires PlainFieldValue<V> Fields& operator()(std::string_view name, V& member) {
    Visit(name, Need::Optional,
          Access{[&member] { return FieldValue(member); },
                 [&member](const FieldValue& value) {
                   const V* typed = std::get_if<V>(&value);
                   if (typed) member = *typed;
                   return typed != nullptr;
                 }});
    return *this;
  }

  template <typename E>
  requires std::is_enum_v<E> Fields& operator()(std::string_view name, E& member) {
    Visit(name, Need::Optional,
          Access{[&member] { return FieldValue(static_cast<int>(member)); },
                 [&member](const FieldValue& value) {
                   const int* typed = std::get_if<int>(&value);
                   if (typed) member = static_cast<E>(*typed);
                   return typed != nullptr;
                 },
                 false, &typeid(E)});
    return *this;
  }

  template <typename T>
  Fields& operator()(std::string_view name, Ref<T>& member) {
    return Reference(name, Need::Required, member);
  }
  template <typename T>
  Fields& Optional(std::string_view name, Ref<T>& member) {
    return Reference(name, Need::Optional, member);
  }
  /// An optional reference read and written through functions, so that setting it has its effect: an image keeps
  /// the atlas page of the sprite that it is given.
  ///
  ///   fields.Optional("sprite", this, &UIImage::GetSprite, &UIImage::SetSprite);
  ///   fields.Optional<Sprite>("pressed_sprite", [this] { return pressed_; }, [this](Ref<Sprite> s) { ... });
  template <typename T>
  Fields& Optional(std::string_view name, std::function<Ref<T>()> get, std::function<void(Ref<T>)> set) {
    Visit(name, Need::Optional,
          Access{[get] { return FieldValue(Ref<Object>(get())); },
                 [set](const FieldValue& value) {
                   Ref<T> ref;
                   if (!detail::AssignRef(ref, value)) return false;
                   set(ref);
                   return true;
                 },
                 true});
    return *this;
  }
  template <typename C, typename T>
  Fields& Optional(std::string_view name, C* owner, Ref<T> (C::*get)() const, void (C::*set)(Ref<T>)) {
    return Optional<T>(
        name, [owner, get] { return (owner->*get)(); }, [owner, set](Ref<T> ref) { (owner->*set)(ref); });
  }

  template <typename T>
  Fields& operator()(std::string_view name, std::vector<Ref<T>>& member) {
    Visit(name, Need::Optional,
          Access{[&member] { return FieldValue(std::vector<Ref<Object>>(member.begin(), member.end())); },
                 [&member](const FieldValue& value) {
                   const auto* list = std::get_if<std::vector<Ref<Object>>>(&value);
                   if (!list) return false;
                   std::vector<Ref<T>> result(list->size());
                   for (size_t i = 0; i < list->size(); ++i) {
                     if (!detail::AssignRef(result[i], FieldValue((*list)[i]))) return false;
                   }
                   member = std::move(result);
                   return true;
                 },
                 true});
    return *this;
  }

  /// A value read and written through the component's own functions, so that setting it has its effect.
  template <typename C, typename G, typename S>
  Fields& Property(std::string_view name, C* owner, G (C::*get)() const, void (C::*set)(S)) {
    using V = std::remove_cvref_t<G>;
    Visit(name, Need::Optional,
          Access{[owner, get] { return ToValue<V>((owner->*get)()); },
                 [owner, set](const FieldValue& value) {
                   if constexpr (std::is_enum_v<V>) {
                     const int* typed = std::get_if<int>(&value);
                     if (typed) (owner->*set)(static_cast<V>(*typed));
                     return typed != nullptr;
                   } else {
                     const V* typed = std::get_if<V>(&value);
                     if (typed) (owner->*set)(*typed);
                     return typed != nullptr;
                   }
                 },
                 false, EnumType<V>()});
    return *this;
  }

 protected:
  virtual void Visit(std::string_view name, Need need, const Access& access) = 0;

 private:
  template <typename V>
  static const std::type_info* EnumType() {
    if constexpr (std::is_enum_v<V>) {
      return &typeid(V);
    } else {
      return nullptr;
    }
  }
  template <typename V>
  static FieldValue ToValue(const V& value) {
    if constexpr (std::is_enum_v<V>) {
      return FieldValue(static_cast<int>(value));
    } else {
      return FieldValue(value);
    }
  }

  template <typename T>
  Fields& Reference(std::string_view name, Need need, Ref<T>& member) {
    Visit(name, need,
          Access{[&member] { return FieldValue(Ref<Object>(member)); },
                 [&member](const FieldValue& value) { return detail::AssignRef(member, value); }, true});
    return *this;
  }
};

}  // namespace engine
