#pragma once

#include <functional>
#include <string>

#include <glm/vec4.hpp>

#include "engine/anim/tween.h"
#include "framework/ui/base_ui_component.h"

namespace engine {
class Button;
class RawImage;
class RenderTarget;
class UIImage;
}  // namespace engine

namespace Tessary::UI {

/// The picture on the detail pages: a low and a high image of the finished picture, the replay image, and a button
/// over them. The part of the texture that shows (its scale and offset) can be changed, for the wallpaper's morph.
class DetailPicturePanel : public Game::UI::BaseUIComponent {
 public:
  void LoadPicture(const std::string& picName);
  void LoadLowPicture(const std::string& picName);
  void ReleasePicture();
  void ShowReplayPicture(const engine::Ref<engine::RenderTarget>& texture);
  /// The high image when it has its texture, else the low one; the replay image hides.
  void SetPictureActiveInLowOrHigh(bool active);
  void SetLowPictureActive(bool active);
  void SetHighPictureActive(bool active);
  void SetReplayPictureActive(bool active);
  bool HasHighPicture() const;
  void MarkImageDirty();
  /// (scale x, scale y, offset x, offset y) of the image that shows the picture now.
  glm::vec4 GetActiveTexSampleST() const;
  void SetActiveTexSampleST(glm::vec4 st);
  void ResetTexSampleST();
  engine::Tween DoPicTexScale(glm::vec4 start, glm::vec4 end, float seconds);
  const std::string& PicName() const { return m_picName; }

  bool isWallpaperPic = false;
  std::function<void()> btnHandler;

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  virtual void OnLoadPicture();
  virtual void OnLoadLowPicture();

 private:
  void OnClick();
  void SetActiveImage(const engine::Ref<engine::RawImage>& image) { m_activeImage = image; }

  engine::Ref<engine::Button> btn;
  engine::Ref<engine::UIImage> img_BgPic;
  engine::Ref<engine::RawImage> img_lowPic;
  engine::Ref<engine::RawImage> img_highPic;
  engine::Ref<engine::RawImage> img_replayPic;
  engine::Ref<engine::RawImage> m_activeImage;
  std::string m_picName;
  int m_loadTicket = 0;
};

}  // namespace Tessary::UI
