/*
 * Shows a picture through three stacked images, low, high and replay, and lets callers change
 * which part of the texture is visible. A load shows the low image first, then asks for the high
 * one and swaps when it arrives. m_loadTicket ties callbacks to the load that started them, so
 * late results are dropped. m_activeImage names the image that the texture scale and offset calls
 * act on, and it moves along with the switches between images.
 */
#include "ui/paint/detail/detail_picture_panel.h"

#include "engine/render/render_target.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/widgets/button.h"
#include "facades/player/data_helper.h"
#include "picture/textures/cache_extension.h"
#include "ui/widgets/core/set_shown.h"

namespace Tessary::UI {

ENGINE_COMPONENT(DetailPicturePanel);

namespace {

// Moves the offset to the front: scale (0.5, 1) with offset (0.25, 0) becomes the rect x 0.25, y
// 0, width 0.5, height 1. ToSampleST is the inverse.
glm::vec4 ToUvRect(glm::vec4 st) { return {st.z, st.w, st.x, st.y}; }

glm::vec4 ToSampleST(glm::vec4 uv) { return {uv.z, uv.w, uv.x, uv.y}; }

}  // namespace

void DetailPicturePanel::OnInit() {
  if (btn) btn->on_click.Add(this, &DetailPicturePanel::OnClick);
  // Gives the scale and offset calls a target before any picture is loaded.
  m_activeImage = img_lowPic;
}

void DetailPicturePanel::OnClick() {
  // Read at click time, so the owner may set or replace btnHandler after OnInit.
  if (btnHandler) btnHandler();
}

void DetailPicturePanel::LoadPicture(const std::string& picName) {
  m_picName = picName;
  OnLoadPicture();
}

void DetailPicturePanel::LoadLowPicture(const std::string& picName) {
  m_picName = picName;
  OnLoadLowPicture();
}

void DetailPicturePanel::OnLoadPicture() {
  SetShown(img_lowPic, true);
  SetShown(img_highPic, false);
  SetShown(img_replayPic, false);
  SetActiveImage(img_lowPic);
  const PicAspectType aspect = isWallpaperPic ? PicAspectType::Wallpaper : PicAspectType::Normal;
  const std::string name = m_picName;
  // If picture A takes ticket 1 and B then takes 2, A's callbacks find 2 instead of 1 and return
  // without touching B's images.
  const int ticket = ++m_loadTicket;
  engine::Ref<DetailPicturePanel> self(this);
  CacheExtension::LoadPicture(
      img_lowPic, name, PicTextureType::Paint_Low, aspect, PicSourceType::Default, LoadPriority::High,
      [self, name, aspect, ticket](engine::Ref<engine::Texture> low, PictureLoadContextInfo) {
        if (!self || self->m_loadTicket != ticket) return;
        // The result of the low load picks the high variant: without a painted low texture, the
        // unpainted high picture is requested. This is why the high load waits for the low one.
        const PicTextureType high = low ? PicTextureType::Paint_High : PicTextureType::NoPaint_High;
        CacheExtension::LoadPicture(self->img_highPic, name, high, aspect, PicSourceType::Default, LoadPriority::High,
                                    [self, ticket](engine::Ref<engine::Texture> texture, PictureLoadContextInfo) {
                                      // If the high texture fails to load, the low image simply
                                      // stays up.
                                      if (!self || self->m_loadTicket != ticket || !texture) return;
                                      // A running replay keeps its image; the high one waits behind it.
                                      const bool replaying =
                                          self->img_replayPic && self->img_replayPic->GetNode().ActiveSelf();
                                      SetShown(self->img_highPic, !replaying);
                                      if (!replaying) SetShown(self->img_lowPic, false);
                                      self->SetActiveImage(self->img_highPic);
                                    });
      });
}

void DetailPicturePanel::OnLoadLowPicture() {
  SetShown(img_lowPic, true);
  SetShown(img_highPic, false);
  SetShown(img_replayPic, false);
  SetActiveImage(img_lowPic);
  // This load has no callback of its own, but a full load still under way must not bring the high
  // image back.
  ++m_loadTicket;
  CacheExtension::LoadPictureSmart(img_lowPic, m_picName, LoadPriority::High, {});
}

void DetailPicturePanel::ReleasePicture() {
  // Makes callbacks of pending loads return early, so they can't switch images after the release.
  ++m_loadTicket;
  CacheExtension::SetTexture(img_lowPic, {});
  CacheExtension::SetTexture(img_highPic, {});
  if (img_replayPic) img_replayPic->SetTexture(engine::Ref<engine::Texture>());
}

void DetailPicturePanel::ShowReplayPicture(const engine::Ref<engine::RenderTarget>& texture) {
  // The texture is set before the image is shown, so an old frame doesn't appear. The low and high
  // images keep their state.
  if (img_replayPic) img_replayPic->SetTexture(texture);
  SetReplayPictureActive(true);
  SetActiveImage(img_replayPic);
}

bool DetailPicturePanel::HasHighPicture() const { return img_highPic && img_highPic->HasTexture(); }

// Passing false hides all three images, yet the active image is still chosen, so scale and offset
// calls keep a valid target.
void DetailPicturePanel::SetPictureActiveInLowOrHigh(bool active) {
  const bool high = HasHighPicture();
  SetShown(img_highPic, active && high);
  SetShown(img_lowPic, active && !high);
  SetShown(img_replayPic, false);
  SetActiveImage(high ? img_highPic : img_lowPic);
}

void DetailPicturePanel::SetLowPictureActive(bool active) { SetShown(img_lowPic, active); }

void DetailPicturePanel::SetHighPictureActive(bool active) { SetShown(img_highPic, active); }

void DetailPicturePanel::SetReplayPictureActive(bool active) { SetShown(img_replayPic, active); }

void DetailPicturePanel::MarkImageDirty() {
  if (engine::UIImage* frame = img_BgPic.Get()) frame->SetVerticesDirty();
  for (const auto& image : {img_lowPic, img_highPic, img_replayPic}) {
    if (engine::RawImage* raw = image.Get()) raw->SetVerticesDirty();
  }
}

glm::vec4 DetailPicturePanel::GetActiveTexSampleST() const {
  const engine::RawImage* raw = m_activeImage.Get();
  // Without an active image the answer is scale 1 and offset 0, the whole texture.
  return raw ? ToSampleST(raw->UvRect()) : glm::vec4(1, 1, 0, 0);
}

void DetailPicturePanel::SetActiveTexSampleST(glm::vec4 st) {
  if (engine::RawImage* raw = m_activeImage.Get()) raw->SetUvRect(ToUvRect(st));
}

void DetailPicturePanel::ResetTexSampleST() {
  // All three are reset, not just the active one, because the active image may have changed since
  // a crop was set.
  for (const auto& image : {img_lowPic, img_highPic, img_replayPic}) {
    if (engine::RawImage* raw = image.Get()) raw->SetUvRect({0, 0, 1, 1});
  }
}

// Blends all four components linearly: from (1, 1, 0, 0) to (0.5, 1, 0.25, 0), t = 0.5 gives
// (0.75, 1, 0.125, 0). The target is looked up at each step, so if the high image replaces the low
// one midway, the tween continues on the high one.
engine::Tween DetailPicturePanel::DoPicTexScale(glm::vec4 start, glm::vec4 end, float seconds) {
  engine::Ref<DetailPicturePanel> self(this);
  return engine::Tween::Float(engine::Ref<engine::Object>(this), 0, 1, seconds, [self, start, end](float t) {
    if (self) self->SetActiveTexSampleST(start + (end - start) * t);
  });
}

void DetailPicturePanel::Bind(engine::Fields& fields) {
  fields("btn", btn)("img_lowPic", img_lowPic)("img_highPic", img_highPic)("img_replayPic", img_replayPic);
  // A layout may lack img_BgPic, hence the check in MarkImageDirty.
  fields.Optional("img_BgPic", img_BgPic)("isWallpaperPic", isWallpaperPic);
}

}  // namespace Tessary::UI
