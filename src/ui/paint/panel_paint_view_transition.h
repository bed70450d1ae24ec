#pragma once

#include <functional>
#include <string>

#include <memory>
#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"

namespace engine {
class Node;
class RawImage;
class Texture;
class UIImage;
}  // namespace engine

namespace Tessary {
struct CornerInfo;
}

namespace Tessary::UI {

/// Carries the picture from the canvas back to its cell in the list the player came from, when the player leaves a
/// picture with the back button: shown over the canvas picture's corners, it loads the painted thumbnail, then the
/// navigation flies it into the cell (or the screen centre when the cell is gone) and it hides by itself.
class Panel_PaintViewTransition : public Game::UI::BaseWindow {
 public:
  UI_RES_PATH("UI/Prefabs/Paint/Panel_PaintViewTransition");

  /// Seconds of the flight.
  static constexpr float kFlightSeconds = 0.5f;

  static engine::Ref<Panel_PaintViewTransition> ShowView();

  void SetPicPosAndSize(const CornerInfo& corners);
  /// Loads the picture's painted thumbnail; `onFinish` runs when loading ends, also when nothing came. An empty
  /// name loads nothing and never calls back.
  void LoadPicture(const std::string& picName, std::function<void()> onFinish);
  /// Flies the picture into `target` (or the centre at size zero without one), then hides the window.
  void PlayPicAnimation(engine::Ref<engine::Node> target, std::function<void()> onFinish);

  engine::Ref<engine::Node> PicRoot() const { return picRoot; }
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  virtual void FinishLoadPicture(engine::Ref<engine::Texture> texture);

  engine::Ref<engine::Node> panel;
  engine::Ref<engine::UIImage> img_bg;
  engine::Ref<engine::Node> picRoot;
  engine::Ref<engine::RawImage> rawImage;
  /// The easing of the flight by name, as the layout gives it ("InOutCubic").
  std::string ease = "OutCubic";
};

}  // namespace Tessary::UI
