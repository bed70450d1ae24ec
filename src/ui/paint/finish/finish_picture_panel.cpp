/*
 * Shows a finished picture in two ways: as a two-sided framed image whose sides share one texture,
 * and as a full-screen wallpaper that closes on a tap. Both load through CacheExtension and hand
 * the texture back in ReleasePicture. The full view loads only while its image is empty, so it has
 * to be released before it can show another wallpaper.
 */
#include "ui/paint/finish/finish_picture_panel.h"

#include "engine/core/screen.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/widgets/button.h"
#include "picture/textures/cache_extension.h"

namespace Tessary::UI {

ENGINE_COMPONENT(FinishPicturePanel);
ENGINE_COMPONENT(WallpaperFullViewPanel);

void FinishPicturePanel::OnInit() {
  if (btn) btn->on_click.Add(this, &FinishPicturePanel::OnClick);
  SwitchToFront();
}

void FinishPicturePanel::OnClick() {
  if (btnHandler) btnHandler();
}

void FinishPicturePanel::LoadPicture(const std::string& picName, std::function<void()> onFinish) {
  const PicAspectType aspect = isWallpaperPic ? PicAspectType::Wallpaper : PicAspectType::Normal;
  engine::Ref<FinishPicturePanel> self(this);
  // The cache loads into the back image alone, and the callback copies the result to the front.
  // onFinish runs even when no texture arrived or the panel has gone, so a caller waiting on it
  // can go on.
  CacheExtension::LoadPicture(img_backPic, picName, PicTextureType::Paint_High, aspect, PicSourceType::Default,
                              LoadPriority::High,
                              [self, onFinish](engine::Ref<engine::Texture> texture, PictureLoadContextInfo) {
                                if (self && texture && self->img_frontPic) self->img_frontPic->SetTexture(texture);
                                if (onFinish) onFinish();
                              });
}

void FinishPicturePanel::SetTexture(engine::Ref<engine::Texture> texture) {
  if (img_frontPic) img_frontPic->SetTexture(texture);
  if (img_backPic) img_backPic->SetTexture(texture);
}

void FinishPicturePanel::ReleasePicture() {
  // The back image was filled through the cache and is cleared through it; the front one merely
  // borrowed the texture and just drops it.
  CacheExtension::SetTexture(img_backPic, {});
  if (img_frontPic) img_frontPic->SetTexture(engine::Ref<engine::Texture>());
}

void FinishPicturePanel::SwitchToFront() {
  if (rect_frontPic) rect_frontPic->SetActive(true);
  if (rect_backPic) rect_backPic->SetActive(false);
  img_curPic = img_frontPic;
}

void FinishPicturePanel::SwitchToBack() {
  if (rect_frontPic) rect_frontPic->SetActive(false);
  if (rect_backPic) rect_backPic->SetActive(true);
  img_curPic = img_backPic;
}

void FinishPicturePanel::Bind(engine::Fields& fields) {
  fields("rect_frontPic", rect_frontPic)("rect_backPic", rect_backPic)("img_frontPic", img_frontPic);
  fields("img_backPic", img_backPic)("btn", btn)("isWallpaperPic", isWallpaperPic);
}

// The full view.

void WallpaperFullViewPanel::OnInit() {
  if (btn_exitFullView) btn_exitFullView->on_click.Add(this, &WallpaperFullViewPanel::OnExit);
  engine::RawImage* image = img_fullView.Get();
  if (!image) return;
  engine::Node& node = image->GetNode();
  if (auto button = node.AddComponent<engine::Button>()) {
    button->SetTransition(engine::Selectable::Transition::None);
    button->on_click.Add(this, &WallpaperFullViewPanel::OnExit);
  }
  // The wallpaper keeps its 1:2 shape and fills the panel across or up and down, whichever it meets first.
  const glm::vec2 panel = rectTransform().Size();
  const glm::vec2 screen = engine::Screen::Size();
  // The picture covers the panel and may run past its edges. A 1080 by 1920 screen has ratio
  // 0.5625, so a panel of that size gets 1080 by 2160; at 1080 by 2400 the ratio is 0.45 and it
  // gets 1200 by 2400.
  if (screen.y > 0 && screen.x / screen.y > 0.5f) {
    node.SetSizeDelta({panel.x, panel.x * 2});
  } else {
    node.SetSizeDelta({panel.y / 2, panel.y});
  }
}

void WallpaperFullViewPanel::OnExit() { Hide(false); }

void WallpaperFullViewPanel::LoadPicture(const std::string& picName) {
  // Opening the view again for the same wallpaper finds the texture in place and skips the load.
  if (picName.empty() || !img_fullView || img_fullView->HasTexture()) return;
  CacheExtension::LoadPicture(img_fullView, picName, PicTextureType::Paint_High, PicAspectType::Wallpaper,
                              PicSourceType::Default, LoadPriority::High, {});
}

void WallpaperFullViewPanel::ReleasePicture() { CacheExtension::SetTexture(img_fullView, {}); }

void WallpaperFullViewPanel::Bind(engine::Fields& fields) {
  fields("img_fullView", img_fullView)("btn_exitFullView", btn_exitFullView);
}

}  // namespace Tessary::UI
