#pragma once

#include <functional>
#include <string_view>

#include "framework/windows/popup_window.h"
#include "framework/windows/ui_res_path.h"

namespace engine {
class Node;
}

namespace Tessary::UI {

/// Offers a video to take the watermark off a finished picture, and removes it once the video was watched.
class Panel_RemoveWaterMarkTip final : public Game::UI::PopupWindow {
 public:
  UI_RES_PATH("UI/Prefabs/Panel_WatchAdVideoTip/Panel_RemoveWaterMarkTip");
  Panel_RemoveWaterMarkTip() : PopupWindow(Game::UI::UIWindowType::Popup2) {}
  using Action = std::function<void()>;
  static constexpr float kOkContentGap = 26;

  static engine::Ref<Panel_RemoveWaterMarkTip> ShowView(Action action);
  /// A jigsaw piece's watermark goes for its whole group; nothing happens without a name.
  static void SendRemoveWaterMark(std::string_view picName, std::string_view jigsawId);

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitEnd() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnBeforeHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnClickButton(engine::Ref<engine::Node> button) override;
  /// The tip is answered with its buttons; the back key leaves it up.
  void OnAndroidBackDown() override {}
  engine::Ref<engine::Node> PopupPanel() const override { return panel; }

 private:
  void OnVideoStateChanged(bool ready);

  engine::Ref<engine::Node> panel;
  engine::Ref<engine::Node> btn_close;
  engine::Ref<engine::Node> btn_ok;
  Action m_clickAct;
};

}  // namespace Tessary::UI
