/*
 * Runs three small popups: an invitation to a social page, a guide to the setting that hides
 * coloured pictures, and a notice of new functions. Each takes its nodes in Bind and wires its
 * buttons in OnInit, so the fields must be bound first. The guide does the most: it fits its panel
 * to the text, plays an animation while it is visible, reports each button and destroys itself
 * once hidden.
 */
#include "ui/popups/prompts/small_prompts.h"

#include "commerce/analytics/statistics_helper_new.h"
#include "common/prefs/game_prefs.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "framework/ui/scale_button.h"
#include "framework/windows/ui_manager.h"
#include "ui/navigation/game_helper.h"
#include "ui/popups/settings/panel_game_setting.h"
#include "ui/widgets/anim/ui_skeleton_player.h"

namespace Tessary::UI {
namespace {

using HideLead = StatisticsHelper_New::Action_HideColore_Lead;

}  // namespace

ENGINE_COMPONENT(Panel_FacebookTip);
ENGINE_COMPONENT(Panel_HidePictureGuide);
ENGINE_COMPONENT(Panel_NewVersionFunctionDesView);

// ---- Panel_FacebookTip --------------------------------------------------------------------------------------------

void Panel_FacebookTip::Bind(engine::Fields& fields) {
  fields("panel", panel)("btn_go", btn_go)("btn_close", btn_close);
}

void Panel_FacebookTip::OnInit() {
  btn_go->on_click.Add(this, &Panel_FacebookTip::OnGoClick);
  btn_close->on_click.Add(this, [this] { Hide(); });
}

void Panel_FacebookTip::OnGoClick() {
  // The tip is told to hide before the report is sent and the page is opened.
  Hide(false);
  StatisticsHelper_New::Send_Social_Network(StatisticsHelper_New::Action_Social_Network::link_out,
                                            StatisticsHelper_New::Scene_Social_Network::link_out_guide, {});
  GameHelper::OpenFaceBookMyAppPage();
}

// ---- Panel_HidePictureGuide ---------------------------------------------------------------------------------------

bool Panel_HidePictureGuide::HasShownHideColoredGuide() {
  // False until the flag has been stored, so a new player counts as not having seen the guide.
  return Game::GamePrefs::GetBool(HasShownHideColoredGuideKey, false);
}

// Showing the guide does not set this flag; it takes a call of its own.
void Panel_HidePictureGuide::SetShownHideColoredGuide() { Game::GamePrefs::SetBool(HasShownHideColoredGuideKey, true); }

void Panel_HidePictureGuide::Bind(engine::Fields& fields) {
  fields("panel", panel)("closeBtn", closeBtn)("hideNowBtn", hideNowBtn)("notNowBtn", notNowBtn)("content", content)(
      "skeletonPlayer", skeletonPlayer);
}

void Panel_HidePictureGuide::OnInit() {
  closeBtn->on_click.Add(this, &Panel_HidePictureGuide::OnCloseClick);
  notNowBtn->on_click.Add(this, &Panel_HidePictureGuide::OnNotNowClick);
  hideNowBtn->on_click.Add(this, &Panel_HidePictureGuide::OnHideNowClick);
  // The panel takes up whatever the text needs beyond its label: with a preferred height of 180, a
  // label of 120 and a panel of 500, extra is 60 and the panel becomes 560. A shorter text gives a
  // negative extra and a lower panel. This adds to the current height, so it must run once per
  // window.
  const float extra = content->PreferredHeight() - content->GetNode().Size().y;
  panel->SetSizeWithCurrentAnchors(engine::Axis::Vertical, panel->Size().y + extra);
}

void Panel_HidePictureGuide::OnAfterShow(const Game::UI::UIWindowContextData&) {
  StatisticsHelper_New::Send_Hide_Colored_Lead(HideLead::show);
  // The skeleton is optional; without it the guide shows its text alone.
  if (skeletonPlayer) skeletonPlayer->Play(0, true, true);
}

void Panel_HidePictureGuide::OnBeforeHide(const Game::UI::UIWindowContextData&) {
  // Stopped before the hide, while the player still exists; OnAfterHide destroys the window.
  if (skeletonPlayer) skeletonPlayer->Stop();
}

void Panel_HidePictureGuide::OnAfterHide(const Game::UI::UIWindowContextData&) {
  // Built afresh at every show.
  if (engine::Ref<Game::UI::UIManager> windows = Game::UI::UIManager::Instance()) {
    windows->DestroyWindow(engine::Ref<Game::UI::BaseWindow>(this));
  }
}

void Panel_HidePictureGuide::OnCloseClick() {
  // While the window is locked a tap is dropped before the report, so it neither counts in the
  // statistics nor hides the window. The other two buttons keep the same order.
  if (IsLock()) return;
  StatisticsHelper_New::Send_Hide_Colored_Lead(HideLead::close);
  Hide();
}

void Panel_HidePictureGuide::OnNotNowClick() {
  if (IsLock()) return;
  StatisticsHelper_New::Send_Hide_Colored_Lead(HideLead::click_not_now);
  Hide();
}

void Panel_HidePictureGuide::OnHideNowClick() {
  if (IsLock()) return;
  StatisticsHelper_New::Send_Hide_Colored_Lead(HideLead::click_hide_now);
  Hide();
  // The guide is hidden first, then the settings open with the view type that leads to the hide
  // option.
  Panel_GameSetting::ShowView({}, GameSettingViewType::hideColoredGuide);
}

// ---- Panel_NewVersionFunctionDesView ------------------------------------------------------------------------------

void Panel_NewVersionFunctionDesView::Bind(engine::Fields& fields) {
  fields("content", content)("btn", btn)("closeBtn", closeBtn);
}

void Panel_NewVersionFunctionDesView::OnInit() {
  // Both buttons do the same thing, and so does the back key.
  btn->on_click.Add(this, [this] { CloseWindow(); });
  closeBtn->on_click.Add(this, [this] { CloseWindow(); });
}

}  // namespace Tessary::UI
