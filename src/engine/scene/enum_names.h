#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

/// The names of an enumeration's values, so that layouts can write `mode="WorldSpace"` for an enum field. Layouts
/// take the number as well. Register in the .cpp of the class that owns the enumeration:
///
///   ENGINE_ENUM(Canvas::RenderMode, {{"ScreenSpaceOverlay", Canvas::RenderMode::ScreenSpaceOverlay}, ...});
class EnumNames {
 public:
  template <typename E>
  static bool Register(std::initializer_list<std::pair<std::string_view, E>> values) {
    std::vector<std::pair<std::string, int>> table;
    for (const auto& [name, value] : values) table.emplace_back(name, static_cast<int>(value));
    return Add(typeid(E), std::move(table));
  }

  /// The value named `name`, or none when the enumeration has no such name or no names at all.
  static std::optional<int> Find(const std::type_info& type, std::string_view name);
  /// The names, in order of registration, for messages; empty when none were registered.
  static std::vector<std::string> NamesOf(const std::type_info& type);

 private:
  static bool Add(const std::type_info& type, std::vector<std::pair<std::string, int>> table);
};

}  // namespace engine

/// Registers the value names of an enumeration for layouts. Put it in a .cpp file, once per enumeration.
#define ENGINE_ENUM_CONCAT_INNER(a, b) a##b
#define ENGINE_ENUM_CONCAT(a, b) ENGINE_ENUM_CONCAT_INNER(a, b)
#define ENGINE_ENUM(Type, ...)                                                  \
  [[maybe_unused]] static const bool ENGINE_ENUM_CONCAT(kEnumNames, __LINE__) = \
      ::engine::EnumNames::Register<Type>(__VA_ARGS__)
