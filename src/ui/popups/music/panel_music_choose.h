#pragma once

#include "framework/windows/popup_window.h"
#include "framework/windows/ui_res_path.h"

namespace engine {
class Node;
}

namespace Tessary::UI {

/// The choice of painting music: no music or one of three tracks. A tap previews the entry; Confirm keeps it,
/// Close or back returns to the music that was playing.
class Panel_MusicChoose final : public Game::UI::PopupWindow {
 public:
  UI_RES_PATH("UI/Prefabs/MusicChoose/Panel_MusicChoose");

  static constexpr int kItemCount = 4;

  void ChooseItem(int index);
  void TryListen(int index);
  int ChoosingIndex() const { return choosingIndex; }

  void Bind(engine::Fields& fields) override;

 protected:
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnClickButton(engine::Ref<engine::Node> button) override;
  void OnAndroidBackDown() override { _ExitWindow(); }
  engine::Ref<engine::Node> PopupPanel() const override { return panel; }

 private:
  void Confirm();
  void _ExitWindow();

  engine::Ref<engine::Node> panel;
  engine::Ref<engine::Node> itemsSelectFrame;
  engine::Ref<engine::Node> itemsRoot;
  int choosingIndex = 0;
  int beforeShowChoosingIndex = 0;
  bool isHasTryListenMusic = false;
};

}  // namespace Tessary::UI
