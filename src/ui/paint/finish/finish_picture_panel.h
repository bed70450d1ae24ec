#pragma once

#include <functional>
#include <string>

#include "framework/ui/base_ui_component.h"

namespace engine {
class Button;
class Node;
class RawImage;
class Texture;
}  // namespace engine

namespace Tessary::UI {

/// The finished picture on the finish screens: two sides that always carry the same texture, the back one with
/// rounded corners, and a button over it.
class FinishPicturePanel final : public Game::UI::BaseUIComponent {
 public:
  void LoadPicture(const std::string& picName, std::function<void()> onFinish = {});
  void SetTexture(engine::Ref<engine::Texture> texture);
  void ReleasePicture();
  void SwitchToFront();
  void SwitchToBack();

  bool isWallpaperPic = false;
  std::function<void()> btnHandler;

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;

 private:
  void OnClick();

  engine::Ref<engine::Node> rect_frontPic;
  engine::Ref<engine::Node> rect_backPic;
  engine::Ref<engine::RawImage> img_frontPic;
  engine::Ref<engine::RawImage> img_backPic;
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::RawImage> img_curPic;
};

/// The full-screen view of a finished wallpaper; a tap anywhere closes it.
class WallpaperFullViewPanel final : public Game::UI::BaseUIComponent {
 public:
  void LoadPicture(const std::string& picName);
  void ReleasePicture();

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;

 private:
  void OnExit();

  engine::Ref<engine::RawImage> img_fullView;
  engine::Ref<engine::Button> btn_exitFullView;
};

}  // namespace Tessary::UI
