#pragma once

#include <functional>

#include "framework/windows/popup_window.h"
#include "framework/windows/ui_res_path.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace Tessary::UI {

/// The choice for a locked picture between spending a video token and watching a video. While no ad is ready, an
/// inactive loading button stands in for the video button.
class Window_UseVideoTokenTip final : public Game::UI::PopupWindow {
 public:
  UI_RES_PATH("UI/Prefabs/Window_UseVideoTokenTip");
  Window_UseVideoTokenTip() : PopupWindow(Game::UI::UIWindowType::Popup2) {}
  using Action = std::function<void()>;
  static constexpr int kMaxShownTokens = 99;

  static void ShowView(Action act_useToken, Action act_watchAD, Action act_close);
  void RefreshAdStatus();

  void Bind(engine::Fields& fields) override;

 protected:
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnBeforeHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnClickButton(engine::Ref<engine::Node> button) override;
  void OnClickBgMask() override { Run(act_close); }
  void OnAndroidBackDown() override { Run(act_close); }
  engine::Ref<engine::Node> PopupPanel() const override { return panel; }

 private:
  void OnAdChanged(bool ready);
  void Run(const Action& action);

  engine::Ref<engine::Node> panel;
  engine::Ref<engine::Node> btn_close;
  engine::Ref<engine::Node> btn_cancel;
  engine::Ref<engine::Node> btn_skip;
  engine::Ref<engine::Node> btn_loadingAd;
  Action act_skip;
  Action act_close;
  Action act_watchAd;
  engine::Ref<engine::Label> txt_tokenCount;
};

}  // namespace Tessary::UI
