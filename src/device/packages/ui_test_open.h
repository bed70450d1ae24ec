#pragma once

#include <string>

#include "engine/core/input.h"
#include "engine/scene/component.h"

namespace Game::UI {
class WindowClass;
}  // namespace Game::UI

namespace Tessary {

/// A developer aid placed in a scene: opens a window, found by its class name, on one key and closes it on another.
class UITestOpen final : public engine::Component {
 public:
  std::string namespaceName;
  std::string windowClass;
  engine::Key openKeyCode = engine::Key::A;
  engine::Key closeKeyCode = engine::Key::D;

  void Bind(engine::Fields& fields) override;
  void Open();
  void Close();
  /// The window class named by `namespaceName` and `windowClass`, with or without "Panel_" before the class; null,
  /// after a warning, when there is none.
  const Game::UI::WindowClass* FindWindowClass() const;

 private:
  void Update() override;
};

}  // namespace Tessary
