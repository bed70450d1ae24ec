/*
 * Drives three pop-up windows of the tidy activity on a shared base that sets the mask and the
 * pop-up tweens. Two of them show a single picture with an OK and a close button; the third shows
 * the rule pictures of one variant and replaces the pop-up tweens with its own fades. Its variant
 * travels in the context data from ShowView to OnBeforeShow, which picks the card groups into
 * `current`; the enter steps work on that list and the hide step empties it. Pictures are loaded
 * before a window shows and let go after it hides.
 */
#include "ui/activities/tidy/tidy_tip_views.h"

#include <algorithm>

#include "activities/tidy/tidy_activity_statistics_ctrl.h"
#include "common/util/game_util.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/raw_image.h"
#include "framework/ui/scale_button.h"
#include "framework/ui/ui_tween_helper.h"
#include "framework/windows/ui_manager.h"
#include "ui/activities/tidy/tidy_ui_logic_ctrl.h"

namespace Tessary::UI {
namespace {

// ShowView stores the variant under this key and OnBeforeShow looks it up by the same key and
// type, so the two must change together.
constexpr const char* kTypeKey = "type";

}  // namespace

ENGINE_COMPONENT(Panel_TidyNewTipView);
ENGINE_COMPONENT(Panel_TidyUnlockAvatarTipView);
ENGINE_COMPONENT(Panel_TidyInfoView);

// ---- TidyPopupWindow ----------------------------------------------------------------------------------------------

void TidyPopupWindow::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::Black;
  property.bgMaskAlpha = maskAlpha_;
}

void TidyPopupWindow::EnterAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::PopupOpen(content, BgMask(), maskAlpha_, std::move(onComplete));
}

void TidyPopupWindow::ExitAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::PopupClose(content, BgMask(), std::move(onComplete));
}

void TidyPopupWindow::HideUnlessLocked() {
  // The back key, the close buttons and the mask taps handled in this module end here, so a locked
  // window stays open whichever is used.
  if (!IsLock()) Hide();
}

// ---- the picture tips ---------------------------------------------------------------------------------------------

void TidyPictureTipWindow::Bind(engine::Fields& fields) {
  fields("content", content)("okBtn", okBtn)("closeBtn", closeBtn)("icon", icon);
}

void TidyPictureTipWindow::OnInit() {
  // The lambda calls the virtual OnOk, so a derived tip can replace the plain closing.
  okBtn->on_click.Add(this, [this] { OnOk(); });
  closeBtn->on_click.Add(this, [this] { HideUnlessLocked(); });
}

void TidyPictureTipWindow::OnBeforeShow(const Game::UI::UIWindowContextData&) {
  // Load gives an empty reference when the package lacks the picture; the icon then keeps what it
  // has.
  if (engine::Ref<engine::Texture> texture = iconTexture.Load(texture_)) icon->SetTexture(texture);
}

void TidyPictureTipWindow::OnAfterHide(const Game::UI::UIWindowContextData&) {
  iconTexture.Release();
  // Clearing the image too keeps it from referring to a texture whose handle has been let go.
  icon->SetTexture(engine::Ref<engine::Texture>{});
}

void Panel_TidyNewTipView::OnOk() {
  // The lock is tested before both steps; testing it at the hide alone would open the activity and
  // leave the tip standing.
  if (IsLock()) return;
  TidyUILogicCtrl::Instance()->OpenTidyActivityFromEntrance(EntranceType::tip);
  Hide();
}

void Panel_TidyUnlockAvatarTipView::ShowView() {
  if (auto manager = Game::UI::UIManager::Instance()) manager->ShowWindow<Panel_TidyUnlockAvatarTipView>();
}

// ---- Panel_TidyInfoView -------------------------------------------------------------------------------------------

void Panel_TidyInfoView::ShowView(TidyActivityAbType type) {
  auto manager = Game::UI::UIManager::Instance();
  if (!manager) return;
  Game::UI::UIWindowContextData data;
  data.Add(kTypeKey, type);
  manager->ShowWindow<Panel_TidyInfoView>(std::move(data));
}

// The index is a card position, not the number in the name: position 1 gives gameinfo_img3 by day
// and gameinfoB_img2 by keys, and position 2 gives gameinfo_img2 for both. A variant other than
// unlockByKeys uses the day row.
std::string Panel_TidyInfoView::PictureOf(TidyActivityAbType type, size_t index) {
  static constexpr const char* kDay[] = {"gameinfo_img1", "gameinfo_img3", "gameinfo_img2"};
  static constexpr const char* kKey[] = {"gameinfoB_img1", "gameinfoB_img2", "gameinfo_img2"};
  if (index >= 3) return {};
  return type == TidyActivityAbType::unlockByKeys ? kKey[index] : kDay[index];
}

void Panel_TidyInfoView::Bind(engine::Fields& fields) {
  fields("content", content)("topPanel", topPanel)("bottomPanel", bottomPanel)("closeBtn", closeBtn)(
      "listDay", listDay)("listKey", listKey)("dayCanvasList", dayCanvasList)("keyCanvasList", keyCanvasList)(
      "dayIamges", dayIamges)("keyIamges", keyIamges);
}

void Panel_TidyInfoView::OnInit() {
  if (GameUtil::IsIPhoneX()) {
    for (const auto& panel : {topPanel, bottomPanel}) {
      // This adds to the present height, so it belongs in the one-time setup; running it on each
      // show would grow the panels by 88 again and again.
      if (panel) panel->SetSizeWithCurrentAnchors(engine::Axis::Vertical, panel->Size().y + kNotch);
    }
  }
  closeBtn->on_click.Add(this, &Panel_TidyInfoView::OnCloseBtnClick);
}

void Panel_TidyInfoView::FitListsBetweenPanels() {
  if (!topPanel || !bottomPanel) return;
  for (const auto& list : {listDay, listKey}) {
    if (!list) continue;
    // The cards hang from the list's top edge, which follows the title bar as it grows for a notch.
    list->SetPivot({0.5f, 1});
    // With a title bar 200 high the upper offset is -(200 + 24) = -224; a button row 100 high
    // makes the lower one 124.
    list->SetOffsetMax({list->OffsetMax().x, -(topPanel->Size().y + kListMargin)});
    list->SetOffsetMin({list->OffsetMin().x, bottomPanel->Size().y + kListMargin});
    float needed = 0;
    for (size_t i = 0; i < list->ChildCount(); ++i) {
      const engine::Ref<engine::Node> card = list->Child(i);
      // Positions run downwards as negative y, so a card at -300 that is 200 high reaches 500. The
      // largest reach is the height the list needs.
      needed = std::max(needed, -card->AnchoredPosition().y + card->Size().y);
    }
    const float room = list->Size().y;
    // Needing 1000 in a room of 800 gives 0.8, while needing 500 leaves 1. The test for a positive
    // room keeps the scale from becoming zero or negative.
    const float scale = needed > room && room > 0 ? room / needed : 1;
    list->SetLocalScale({scale, scale, 1});
  }
}

void Panel_TidyInfoView::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  const TidyActivityAbType* given = showData.Find<TidyActivityAbType>(kTypeKey);
  const TidyActivityAbType type = given ? *given : TidyActivityAbType::unlockByDay;
  const bool byKeys = type == TidyActivityAbType::unlockByKeys;
  FitListsBetweenPanels();
  listDay->SetActive(!byKeys);
  listKey->SetActive(byKeys);
  const auto& images = byKeys ? keyIamges : dayIamges;
  // The loop stops at the shorter of the image list and the three handles. A null image is skipped
  // without shifting the pictures after it.
  for (size_t i = 0; i < images.size() && i < textures.size(); ++i) {
    if (!images[i]) continue;
    if (engine::Ref<engine::Texture> texture = textures[i].Load(PictureOf(type, i))) images[i]->SetTexture(texture);
  }
  current = byKeys ? keyCanvasList : dayCanvasList;
  for (const auto& group : current) {
    // The groups start transparent, ready for the fades in EnterAnimation.
    if (group) group->SetAlpha(0);
  }
}

void Panel_TidyInfoView::EnterAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  sequence.Kill();
  if (current.empty()) {
    // No sequence exists to report the end in this case, so the callback is called directly.
    onComplete();
    return;
  }
  sequence = engine::Sequence::Create(engine::Ref<engine::Object>(this));
  for (const auto& group : current) {
    if (!group) continue;
    // A missing group adds neither fade nor pause. Three groups take 3 x (0.5 + 0.1) = 1.8
    // seconds, and the last pause also delays onComplete.
    sequence.Append(engine::Tween::Fade(group, 1, kFadeSeconds).SetEase(engine::Ease::InCubic));
    sequence.AppendInterval(kPauseSeconds);
  }
  sequence.OnComplete(std::move(onComplete));
}

void Panel_TidyInfoView::OnAfterShow(const Game::UI::UIWindowContextData&) {
  for (const auto& group : current) {
    // Full opacity is set outright, so the cards do not depend on the fades having reached their
    // end.
    if (group) group->SetAlpha(1);
  }
}

void Panel_TidyInfoView::OnAfterHide(const Game::UI::UIWindowContextData&) {
  current.clear();
  // Both variants' images are cleared, since the same three handles serve whichever variant was
  // shown.
  for (const auto* images : {&dayIamges, &keyIamges}) {
    for (const auto& image : *images) {
      if (image) image->SetTexture(engine::Ref<engine::Texture>{});
    }
  }
  for (TidyTextureHandle& texture : textures) texture.Release();
}

}  // namespace Tessary::UI
