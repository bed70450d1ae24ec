#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "framework/windows/popup_window.h"
#include "framework/windows/ui_res_path.h"

namespace Tessary::UI {

/// The little bubble beside a share or save button that offers the picture as a photo or as a video. It reports the
/// choice to its opener and counts the share for the daily tasks.
class Panel_ShareTip final : public Game::UI::PopupWindow {
 public:
  UI_RES_PATH("UI/Prefabs/Common/Panel_ShareTip");

  using Action = std::function<void()>;

  /// The context entry with the bubble's place in the world, a `glm::vec3`.
  static constexpr const char* kWorldPos = "worldPos";
  /// The context entry that marks a bubble opened by a save button, a `bool`: its rows then say that they save.
  static constexpr const char* kSaving = "saving";

  /// Opens the bubble at `worldPos` with the two handlers; a missing handler leaves its button doing nothing. A bubble
  /// opened by a save button (`saving`) names its rows after saving to the album rather than sharing.
  static void ShowView(Action onSharePic, Action onShareVideo, glm::vec3 worldPos, bool saving = false);
  /// The same bubble for a window's buttons: the window hears `photo` or `video` through `hear`, while it lives.
  template <typename Window, typename Choice>
  static void ShowView(engine::Ref<Window> window, void (Window::*hear)(Choice), Choice photo, Choice video,
                       glm::vec3 worldPos, bool saving = false) {
    auto tell = [window, hear](Choice choice) {
      return [window, hear, choice] {
        if (Window* live = window.Get()) (live->*hear)(choice);
      };
    };
    ShowView(tell(photo), tell(video), worldPos, saving);
  }

  Action shareVideoHandler;
  Action sharePhotoHandler;

  void Bind(engine::Fields& fields) override;

 protected:
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnClickButton(engine::Ref<engine::Node> button) override;
  void OnClickBgMask() override;
  void OnAndroidBackDown() override;
  engine::Ref<engine::Node> PopupPanel() const override { return panel; }

 private:
  void OnShare(const Action& handler);
  void OnClickClose();
  void SetRowTexts(bool saving);

  engine::Ref<engine::Node> panel;
  engine::Ref<engine::Node> btn_sharePhoto;
  engine::Ref<engine::Node> btn_shareVideo;
};

}  // namespace Tessary::UI
