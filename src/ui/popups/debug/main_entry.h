#pragma once

#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"

namespace Tessary::UI {

/// An empty window for developers to start a screen from; it loads nothing.
class MainEntry final : public Game::UI::BaseWindow {
 public:
  UI_RES_PATH("UI/Prefabs/_Test/MainEntry");

  void LoadMainView() {}

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
};

}  // namespace Tessary::UI
