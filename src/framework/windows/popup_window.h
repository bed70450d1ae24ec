#pragma once

#include "engine/core/object.h"
#include "framework/windows/base_window.h"
#include "framework/windows/window_animation.h"

namespace engine {
class Node;
}

namespace Game::UI {

/// The base of a dialog over a dark mask: it grows its panel in and shrinks it away with the second pop-up tween
/// while the mask fades, and hides on the back key. A pop-up names its panel in `PopupPanel` and, when it is not
/// in the Popup band, its band in the constructor; one whose tween, property or back key differs overrides that hook
/// alone, calling this one's `OnInitProperty` first when it only adds to it.
///
///   class HintAddedTip final : public PopupWindow {
///     engine::Ref<engine::Node> PopupPanel() const override { return panel; }
///     engine::Ref<engine::Node> panel;
///   };
class PopupWindow : public BaseWindow, public IWindowAnimation {
 public:
  void EnterAnimation(const UIWindowContextData& showData, Action onComplete) override;
  void ExitAnimation(const UIWindowContextData& hideData, Action onComplete) override;

 protected:
  explicit PopupWindow(UIWindowType windowType = UIWindowType::Popup) : m_WindowType(windowType) {}

  /// The band given to the constructor, over the black mask.
  void OnInitProperty(UIWindowProperty& property) override;
  void OnAndroidBackDown() override { Hide(); }
  /// The panel that the tweens scale: the card that the player sees.
  virtual engine::Ref<engine::Node> PopupPanel() const = 0;

 private:
  UIWindowType m_WindowType;
};

}  // namespace Game::UI
