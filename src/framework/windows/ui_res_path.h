#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Game::UI {

class WindowClass;

/// What the kinds of class attribute that name a resource path share.
struct IPathAttribute {
  std::string_view path;
};

/// The resource path of a window class's template, declared in the class with `UI_RES_PATH`.
struct UIResPathAttribute : IPathAttribute {};

/// Declares the resource path of a window class's template, inside the class:
///
///   class Panel_MessageBox final : public BaseWindow {
///    public:
///     UI_RES_PATH("UI/Prefabs/Common/Panel_MessageBox");
#define UI_RES_PATH(text)                                      \
  static constexpr ::Game::UI::UIResPathAttribute kUIResPath { \
    { text }                                                   \
  }

class UIAttributeTools {
 public:
  /// The class's resource path, or none when there is no class or it declares none.
  static std::optional<std::string> GetResourcePathFromAttribute(const WindowClass* type);
};

/// How the window manager finds templates.
struct UIResourceDefine {
  /// Templates are found through each class's `UI_RES_PATH`.
  static constexpr bool usePathAttribute = true;
  /// Tags of root canvases that are never taken for the UI root; none.
  static constexpr std::array<std::string_view, 0> excludeTagsForUIRoot{};
  static constexpr std::string_view uiRootPrefabPath = "UI/Prefabs/Common/UI Root";
};

}  // namespace Game::UI
