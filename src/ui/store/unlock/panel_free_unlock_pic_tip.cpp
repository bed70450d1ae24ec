/*
 * Shows a tip with an OK action and records in the prefs that it was shown. ShowView packs the
 * action and the prop type into the show data under string keys, and OnBeforeShow reads them back
 * under the same keys, so both places must change together. Refresh then fills icons and texts and
 * fits the panel's height, using the heights OnInitEnd measured. The language listener lives from
 * OnBeforeShow to OnBeforeHide.
 */
#include "ui/store/unlock/panel_free_unlock_pic_tip.h"

#include "common/events/game_response_net_load.h"
#include "common/prefs/game_prefs.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "facades/player/data_helper.h"
#include "framework/windows/ui_manager.h"

namespace Tessary::UI {

ENGINE_COMPONENT(Panel_FreeUnlockPicTip);

void Panel_FreeUnlockPicTip::ShowView(UnlockPicPropType type, Action action) {
  auto manager = Game::UI::UIManager::Instance();
  if (!manager) return;
  Game::UI::UIWindowContextData data;
  data.AddAction("onOkHandle", std::move(action));
  data.Add("propType", type);
  manager->ShowWindow<Panel_FreeUnlockPicTip>(std::move(data));
}

bool Panel_FreeUnlockPicTip::GetHasShowThisTipView() { return Game::GamePrefs::GetBool(key, false); }

void Panel_FreeUnlockPicTip::SetHasShowThisTipView() { Game::GamePrefs::SetBool(key, true); }

void Panel_FreeUnlockPicTip::Bind(engine::Fields& fields) {
  fields("panel", panel)("freePic_Prop_Icon", freePic_Prop_Icon)("videoToken_Prop_Icon", videoToken_Prop_Icon)(
      "lb_des", lb_des)("btn_close", btn_close)("btn_ok", btn_ok)("btn_txt", btn_txt);
}

// These heights are taken before Refresh first resizes the panel; they are the baseline of its
// height sum.
void Panel_FreeUnlockPicTip::OnInitEnd() {
  orgin_content_height = panel->Size().y;
  orgin_des_height = lb_des->GetNode().Size().y;
}

void Panel_FreeUnlockPicTip::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  // Both fields are reset first, so a showing without these entries does not keep the values of an
  // earlier one.
  onOkHandle = nullptr;
  propType = UnlockPicPropType::freePic;
  // Counted as seen at once, so that closing without OK still leads to the token choice next time.
  SetHasShowThisTipView();
  if (Action ok = showData.GetAction("onOkHandle")) onOkHandle = std::move(ok);
  if (const auto* type = showData.Find<UnlockPicPropType>("propType")) propType = *type;
  Refresh();
  // Texts are looked up at the moment of a refresh, so a language config that loads while the tip
  // is up needs another one.
  GameResponse::NetLoad::onAfterFinishLoadLanguageConfig.Add(this, &Panel_FreeUnlockPicTip::OnLanguageLoaded);
}

void Panel_FreeUnlockPicTip::OnBeforeHide(const Game::UI::UIWindowContextData&) {
  GameResponse::NetLoad::onAfterFinishLoadLanguageConfig.Remove(this, &Panel_FreeUnlockPicTip::OnLanguageLoaded);
}

void Panel_FreeUnlockPicTip::Refresh() {
  const bool token = propType == UnlockPicPropType::videoToken;
  videoToken_Prop_Icon->SetActive(token);
  freePic_Prop_Icon->SetActive(!token);
  lb_des->SetText(DataHelper::GetLocalizationText("Free video tokens for you! Use it to skip video ads now."));
  btn_txt->SetText(DataHelper::GetLocalizationText(token ? "Skip Ads" : "COLOR IT UP!"));
  // The panel grows or shrinks by what the text needs beyond the label's initial height: panel
  // 600, label 80 and text 120 give 640. Starting from the stored heights, not the current ones,
  // keeps repeated refreshes from adding up.
  panel->SetSizeWithCurrentAnchors(engine::Axis::Vertical,
                                   orgin_content_height + lb_des->PreferredHeight() - orgin_des_height);
}

void Panel_FreeUnlockPicTip::OnLanguageLoaded(const std::shared_ptr<FinishLoadLanguageConfigArgs>&) { Refresh(); }

void Panel_FreeUnlockPicTip::OnClickButton(engine::Ref<engine::Node> button) {
  if (button == btn_close) {
    Hide();
  } else if (button == btn_ok) {
    // Taking the action out of the member first means a second click on OK finds nothing to run.
    // It is called after Hide, so whatever it opens comes after this tip was told to close.
    Action ok = std::exchange(onOkHandle, nullptr);
    Hide();
    if (ok) ok();
  }
}

}  // namespace Tessary::UI
