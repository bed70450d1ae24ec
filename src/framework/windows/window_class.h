#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "framework/singleton/type_name.h"

namespace Game::UI {

class BaseWindow;

/// A window class as a value: what the window manager keys its windows by, where its template lies and how its
/// component is put on a copy of the template. `Of<T>()` gives the one value of each class.
class WindowClass {
 public:
  template <typename T>
  static const WindowClass* Of() {
    static const WindowClass kClass(
        typeid(T), ResPathOf<T>(),
        [](const engine::Component& component) { return dynamic_cast<const T*>(&component) != nullptr; },
        [](engine::Node& node) -> engine::Component* { return Add<T>(node); });
    return &kClass;
  }

  /// The id of a window's class, from its dynamic type; the same as `Of<T>()->Id()`.
  static int GenerateWindowId(const std::type_info& type);
  /// The class of an id, once `Of` has been asked for it; null before.
  static const WindowClass* Find(int id);
  /// The class of a name, once `Of` has been asked for it: the class name alone ("Panel_Setting"), or with its
  /// namespaces, split by "." or "::" ("Tessary.Panel_Setting"). Null when there is none.
  static const WindowClass* FindByName(std::string_view name);

  const std::type_info& Type() const { return *type_; }
  /// The class's name without namespaces, for messages.
  const std::string& Name() const { return name_; }
  /// The window id: a hash of the class.
  int Id() const { return id_; }
  const std::optional<std::string>& ResPath() const { return res_path_; }

  /// Whether the component is of this class.
  bool IsInstance(const engine::Component& component) const { return is_instance_(component); }
  /// The node's component of this class, added when it has none; empty when that component is no window.
  engine::Ref<BaseWindow> GetOrBindScript(engine::Node& node) const;

 private:
  using IsInstanceFn = bool (*)(const engine::Component&);
  using AddFn = engine::Component* (*)(engine::Node&);

  WindowClass(const std::type_info& type, std::optional<std::string> res_path, IsInstanceFn is_instance, AddFn add);

  template <typename T>
  static std::optional<std::string> ResPathOf() {
    if constexpr (requires { T::kUIResPath.path; }) {
      return std::string(T::kUIResPath.path);
    } else {
      return std::nullopt;
    }
  }
  template <typename T>
  static engine::Component* Add(engine::Node& node) {
    return node.AddComponent<T>().Get();
  }

  const std::type_info* type_;
  std::string name_;
  int id_;
  std::optional<std::string> res_path_;
  IsInstanceFn is_instance_;
  AddFn add_;
};

}  // namespace Game::UI
