/*
 * Lays a picture over given corners, fills it through an asynchronous load and then tweens it onto
 * a target node. The window does not sequence these steps itself: a caller shows it, places the
 * picture, loads it and starts the flight. The picture root and the background stay inactive until
 * FinishLoadPicture receives a texture, so a load that brings nothing shows nothing, while the
 * flight can still run and hide the window. Each Ref captured by a callback is tested before use.
 */
#include "ui/paint/panel_paint_view_transition.h"

#include "data/paths/path_define.h"
#include "data/records/picture_types.h"
#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/io/file.h"
#include "engine/io/image.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/ui_image.h"
#include "facades/player/data_helper.h"
#include "framework/windows/ui_manager.h"
#include "painting/playback/paint_playback_helper.h"
#include "picture/caches/data_cache_manager.h"
#include "picture/caches/texture_cache.h"
#include "picture/textures/cache_extension.h"

namespace Tessary::UI {
ENGINE_COMPONENT(Panel_PaintViewTransition);

// Gives an empty Ref when there is no UI manager, so test the result before using it.
engine::Ref<Panel_PaintViewTransition> Panel_PaintViewTransition::ShowView() {
  engine::Ref<Game::UI::UIManager> manager = Game::UI::UIManager::Instance();
  return manager ? manager->ShowWindow<Panel_PaintViewTransition>() : engine::Ref<Panel_PaintViewTransition>();
}

void Panel_PaintViewTransition::Bind(engine::Fields& fields) {
  fields("panel", panel)("img_bg", img_bg)("picRoot", picRoot)("rawImage", rawImage)("ease", ease);
}

void Panel_PaintViewTransition::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup2;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::Normal;
}

// A flight ends with the background faded to alpha 0, so it has to be set back to 1 before the
// window is shown again. Both parts wait inactive for FinishLoadPicture.
void Panel_PaintViewTransition::OnBeforeShow(const Game::UI::UIWindowContextData&) {
  if (img_bg) {
    img_bg->SetAlpha(1);
    img_bg->GetNode().SetActive(false);
  }
  if (picRoot) picRoot->SetActive(false);
}

// Turns the corners into the parent's local space and takes their midpoint as position and their
// difference as size. Local corners (-100, -50) and (300, 250) give position (100, 100) and size
// (400, 300).
void Panel_PaintViewTransition::SetPicPosAndSize(const CornerInfo& corners) {
  engine::Node* root = picRoot.Get();
  engine::Node* parent = root ? root->ParentPtr() : nullptr;
  if (!parent) return;
  const glm::vec3 bottomLeft = parent->InverseTransformPoint(corners.bottomLeft);
  const glm::vec3 topRight = parent->InverseTransformPoint(corners.topRight);
  // The anchors go first because the position and size set next are measured against them.
  root->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  root->SetAnchoredPosition((glm::vec2(bottomLeft) + glm::vec2(topRight)) * 0.5f);
  root->SetSizeDelta(glm::vec2(topRight) - glm::vec2(bottomLeft));
}

void Panel_PaintViewTransition::LoadPicture(const std::string& picName, std::function<void()> onFinish) {
  if (picName.empty()) return;
  // The load may end after the window is gone, so the callback tests this Ref; onFinish runs
  // either way.
  engine::Ref<Panel_PaintViewTransition> self(this);
  // A finished picture whose painted thumbnail is gone gets it back from the network.
  const PicAspectType aspect = DataHelper::IsWallpaperPic(picName) ? PicAspectType::Wallpaper : PicAspectType::Normal;
  CacheExtension::LoadPictureSmart(rawImage, picName, aspect, PicSourceType::Default, LoadPriority::High, true,
                                   [self, onFinish](engine::Ref<engine::Texture> texture, PictureLoadContextInfo) {
                                     if (self) self->FinishLoadPicture(texture);
                                     if (onFinish) onFinish();
                                   });
}

void Panel_PaintViewTransition::FinishLoadPicture(engine::Ref<engine::Texture> texture) {
  if (!texture) return;
  if (rawImage) rawImage->SetTexture(texture);
  if (picRoot) picRoot->SetActive(true);
  if (img_bg) img_bg->GetNode().SetActive(true);
}

void Panel_PaintViewTransition::PlayPicAnimation(engine::Ref<engine::Node> target, std::function<void()> onFinish) {
  engine::Node* root = picRoot.Get();
  engine::Node* parent = root ? root->ParentPtr() : nullptr;
  glm::vec2 position{0, 0}, size{0, 0};
  if (target && parent) {
    // One axis stands for the whole scale, so the target is taken to be scaled evenly: 200 by 200
    // at scale 0.5 lands as 100 by 100.
    const float scale = target->LocalScale().z;
    size = target->Size() * scale;
    const auto corners = target->WorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the target's centre wherever
    // its pivot is.
    position = glm::vec2(parent->InverseTransformPoint((corners[0] + corners[2]) * 0.5f));
    // Only the flying picture is seen landing in its place.
    target->SetActive(false);
  }
  // A name that matches no easing falls back to OutCubic.
  const engine::Ease easing = engine::EaseFromName(ease).value_or(engine::Ease::OutCubic);
  const engine::Ref<Panel_PaintViewTransition> self(this);
  // All three tweens are inserted at time 0, so fade, move and resize run together.
  engine::Sequence::Create(NodeRef())
      .Insert(0, engine::Tween::Fade(img_bg, 0, kFlightSeconds))
      .Insert(0, engine::Tween::AnchorMove(picRoot, position, kFlightSeconds))
      .Insert(0, engine::Tween::SizeDelta(picRoot, size, kFlightSeconds))
      .SetEase(easing)
      .OnComplete([self, target, onFinish = std::move(onFinish)] {
        // The target comes back before the window hides, so its place is not left empty when the
        // flying picture goes.
        if (target) target->SetActive(true);
        if (self) self->Hide(false);
        if (onFinish) onFinish();
      });
}

void Panel_PaintViewTransition::OnAfterHide(const Game::UI::UIWindowContextData&) {
  CacheExtension::SetTexture(rawImage, {});
}

}  // namespace Tessary::UI
