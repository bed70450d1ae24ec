/*
 * Shows a tip about one flip-card activity and leads on to its detail view. ShowView passes just
 * the record's id through the window context; OnBeforeShow keeps it, and later steps look the
 * record up by it. The background picture is loaded for the show and released after the hide, with
 * assetResult_bg telling whether one is held.
 */
#include "ui/popups/tips/panel_activity_flip_tip_view.h"

#include "activities/flip_card/flip_card_activity_data.h"
#include "commerce/analytics/statistics_helper_new.h"
#include "device/packages/ya_game_loader.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/raw_image.h"
#include "facades/content/net_data_helper.h"
#include "framework/ui/scale_button.h"
#include "framework/windows/ui_manager.h"
#include "ui/activities/flip_card/panel_actvity_flip_detail_view.h"
#include "ui/widgets/text/localization_agent.h"

namespace Tessary::UI {

ENGINE_COMPONENT(Panel_ActivityFlipTipView);

FlipCardActivityData* Panel_ActivityFlipTipView::ActivityData() const {
  // Null without a stored id, so callers must test the result before reading from it.
  return activityId ? NetDataHelper::GetDataWithID_FlipCard(*activityId) : nullptr;
}

void Panel_ActivityFlipTipView::ShowView(FlipCardActivityData* data) {
  if (!data) return;
  engine::Ref<Game::UI::UIManager> windows = Game::UI::UIManager::Instance();
  if (!windows) return;
  Game::UI::UIWindowContextData context("flip_tip");
  context.Add(kDataKey, data->id);
  windows->ShowWindow<Panel_ActivityFlipTipView>(std::move(context));
}

void Panel_ActivityFlipTipView::Bind(engine::Fields& fields) {
  fields("content", content)("rawimageBg", rawimageBg)("title_content", title_content)("des_content", des_content)(
      "okBtn", okBtn)("closeBtn", closeBtn);
}

void Panel_ActivityFlipTipView::OnInit() {
  okBtn->on_click.Add(this, &Panel_ActivityFlipTipView::OnIconBtnClick);
  closeBtn->on_click.Add(this, &Panel_ActivityFlipTipView::OnCloseBtnClick);
}

void Panel_ActivityFlipTipView::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  BaseWindow::OnBeforeShow(showData);
  // Cleared first, so a show whose context carries no id cannot reuse the previous activity.
  activityId.reset();
  if (const int* found = showData.Find<int>(kDataKey)) activityId = *found;
  LoadImageABAsset();
  if (ActivityData()) {
    title_content->SetText(ActivityData()->titleKey);
    des_content->SetText(ActivityData()->descKey);
  }
  NetDataHelper::SetHaveShowGuide_FlipCard();
  StatisticsHelper_New::Send_Flip_Activity_Funnel(
      StatisticsHelper_New::Action_Flip_Activity_Funnel::show_activity_guide_dlg, "", "", -1);
}

void Panel_ActivityFlipTipView::LoadImageABAsset() {
  if (!assetResult_bg) {
    std::optional<YAssetResult<engine::Texture>> loaded =
        YAGameLoader::Instance()->LoadYAssetSync<engine::Texture>(GameYAPackage::FlipCard, kBackgroundAsset, false);
    // A failed load leaves assetResult_bg empty, so the next show tries again.
    if (!loaded || !*loaded) return;
    rawimageBg->SetTexture(loaded->Object);
    // An asset without a release function gets one that does nothing, because an empty
    // assetResult_bg would mean that no picture is held.
    assetResult_bg = loaded->Release ? loaded->Release : [] {};
  }
}

void Panel_ActivityFlipTipView::UnLoadImageABAsset() {
  // The image lets go of the texture before it is released, so it never draws one already given
  // back.
  rawimageBg->SetTexture(engine::Ref<engine::Texture>());
  if (!assetResult_bg) return;
  // Moved out and cleared before the call, so each release runs once even if this method is
  // entered again.
  std::function<void()> release = std::move(assetResult_bg);
  assetResult_bg = nullptr;
  release();
}

void Panel_ActivityFlipTipView::OnIconBtnClick() {
  if (IsLock()) return;
  // The record is looked up before Hide, since OnAfterHide forgets the id.
  Panel_ActvityFlipDetailView::ShowView(ActivityData(), true);
  Hide();
}

void Panel_ActivityFlipTipView::OnCloseBtnClick() {
  if (!IsLock()) Hide();
}

void Panel_ActivityFlipTipView::OnAfterHide(const Game::UI::UIWindowContextData& hideData) {
  BaseWindow::OnAfterHide(hideData);
  activityId.reset();
  UnLoadImageABAsset();
}

}  // namespace Tessary::UI
