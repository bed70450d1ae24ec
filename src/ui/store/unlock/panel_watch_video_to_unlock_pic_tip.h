/*
 * Declares the popup together with the state of one showing: the video action and the nodes that
 * depend on ad availability. ShowView is the way in, since it also supplies the action; a window
 * shown without it has a video button that merely closes the tip.
 */
#pragma once

#include <functional>
#include <memory>

#include "framework/windows/popup_window.h"
#include "framework/windows/ui_res_path.h"

namespace engine {
class Node;
}

namespace Tessary {
struct PayFinishArgs;
}

namespace Tessary::UI {

class LocalizationAgent;

/// The first purchase guide, shown once before the first video unlock: watch a video, get tokens in the store, or
/// unlock everything with Premium.
class Panel_WatchVideoToUnlockPicTip final : public Game::UI::PopupWindow {
 public:
  UI_RES_PATH("UI/Prefabs/WatchVideoToUnlockPicTip/Panel_WatchVideoToUnlockPicTip");
  using Action = std::function<void()>;
  // Widest a row's label may be before it is wrapped and shrunk; a 400 wide text still keeps its
  // own width.
  static constexpr float kMaxRowTextWidth = 400;
  static constexpr float kRowGap = 10;

  static void ShowView(Action watchVideoAction);
  void RefreshAdStatus();

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitEnd() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnClickButton(engine::Ref<engine::Node> button) override;
  void OnAndroidBackDown() override;
  engine::Ref<engine::Node> PopupPanel() const override { return panel; }

 private:
  // The flag is ignored, as it tells of one ad kind; availability is asked afresh.
  void OnAdChanged(bool ready);
  void OnPayFinish(const std::shared_ptr<PayFinishArgs>& args);
  // The player's own way out, shared by the close button and the back key, so both report it.
  void Close();

  engine::Ref<engine::Node> panel;
  engine::Ref<engine::Node> btn_close;
  engine::Ref<LocalizationAgent> titleTxt;
  engine::Ref<engine::Node> btn_video;
  engine::Ref<engine::Node> hasAdPanel;
  engine::Ref<engine::Node> noAdPanel;
  engine::Ref<engine::Node> btn_store;
  engine::Ref<engine::Node> rect_storeBtnLayout;
  engine::Ref<engine::Node> btn_subscribe;
  engine::Ref<engine::Node> rect_subscribeBtnLayout;
  // Set by ShowView after the window was created and emptied in OnAfterHide.
  Action watchVideoHandler;
};

}  // namespace Tessary::UI
