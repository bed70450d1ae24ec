#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace Game::UI {

/// The layer bands of windows; the value is also the band's lowest sorting order.
enum class UIWindowType {
  Bottom = 2,
  Fixed = 10,
  Normal = 100,
  Normal2 = 200,
  Popup = 300,
  SpecialEffect = 400,
  Popup2 = 500,
  Top = 800,
  Top2 = 1000,
  Top3 = 2000,
  Debug = 5000,
};

/// Every band with its name, in ascending order.
inline constexpr std::array<std::pair<UIWindowType, std::string_view>, 11> kUIWindowTypes = {{
    {UIWindowType::Bottom, "Bottom"},
    {UIWindowType::Fixed, "Fixed"},
    {UIWindowType::Normal, "Normal"},
    {UIWindowType::Normal2, "Normal2"},
    {UIWindowType::Popup, "Popup"},
    {UIWindowType::SpecialEffect, "SpecialEffect"},
    {UIWindowType::Popup2, "Popup2"},
    {UIWindowType::Top, "Top"},
    {UIWindowType::Top2, "Top2"},
    {UIWindowType::Top3, "Top3"},
    {UIWindowType::Debug, "Debug"},
}};

/// The band's name, or empty for a value that is no band.
constexpr std::string_view UIWindowTypeName(UIWindowType type) {
  for (const auto& [value, name] : kUIWindowTypes) {
    if (value == type) return name;
  }
  return {};
}

/// The background mask a window asks for while shown.
enum class UIWindowBgMaskMode {
  None = 0,    ///< No mask.
  Normal = 1,  ///< A fully transparent mask that catches the clicks meant for what lies behind.
  Black = 2,   ///< A black mask of the window's `bgMaskAlpha`.
};

}  // namespace Game::UI
