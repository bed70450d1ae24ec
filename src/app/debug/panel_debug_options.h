#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace Tessary {

class DebugOptions;

/// The developer options panel: every option of `DebugOptions` as a button, the group id as a stepped field, and
/// the information blocks, under their categories.
class Panel_DebugOptions final : public Game::UI::BaseWindow {
 public:
  UI_RES_PATH("UI/Debug/Panel_DebugOptions");

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInit() override;
  void OnAfterShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnClickButton(engine::Ref<engine::Node> button) override;
  void OnAndroidBackDown() override { Hide(); }

 private:
  void OnPropertyChanged(DebugOptions& options, std::string_view property);
  void ShowInfo(std::string_view property);

  engine::Ref<engine::Node> content;
  struct InfoBlock {
    engine::Ref<engine::Label> label;
    std::string displayName;
  };
  std::map<std::string, InfoBlock, std::less<>> infoLabels_;
  engine::Ref<engine::Label> groupIdLabel_;
};

/// The small button above everything that opens the developer options, while the developer setting is on.
class Panel_DebugEntry final : public Game::UI::BaseWindow {
 public:
  UI_RES_PATH("UI/Debug/Panel_DebugEntry");

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnClickButton(engine::Ref<engine::Node> button) override;
};

}  // namespace Tessary
