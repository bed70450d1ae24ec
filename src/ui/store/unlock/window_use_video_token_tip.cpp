/*
 * Lets the player spend a token, watch an ad or close, each answered by its own caller action.
 * ShowView stores the three actions by key, OnBeforeShow takes them out, and Run carries out the
 * chosen one and hides the window. Ad listeners, held while the window is shown, swap the video
 * button with the loading one.
 */
#include "ui/store/unlock/window_use_video_token_tip.h"

#include <algorithm>

#include "commerce/ads/ad_manager.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "facades/player/data_helper.h"
#include "framework/windows/ui_manager.h"

namespace Tessary::UI {

ENGINE_COMPONENT(Window_UseVideoTokenTip);

void Window_UseVideoTokenTip::ShowView(Action act_useToken, Action act_watchAD, Action act_close) {
  auto manager = Game::UI::UIManager::Instance();
  if (!manager) return;
  Game::UI::UIWindowContextData data;
  // The keys must match those in OnBeforeShow; the token action is kept there as act_skip.
  data.AddAction("act_useToken", std::move(act_useToken));
  data.AddAction("act_watchAD", std::move(act_watchAD));
  data.AddAction("act_close", std::move(act_close));
  manager->ShowWindow<Window_UseVideoTokenTip>(std::move(data));
}

void Window_UseVideoTokenTip::Bind(engine::Fields& fields) {
  fields("panel", panel)("btn_close", btn_close)("btn_cancel", btn_cancel)("btn_skip", btn_skip)(
      "btn_loadingAd", btn_loadingAd)("txt_tokenCount", txt_tokenCount);
}

void Window_UseVideoTokenTip::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  act_skip = showData.GetAction("act_useToken");
  act_watchAd = showData.GetAction("act_watchAD");
  act_close = showData.GetAction("act_close");
  // The count is capped for display alone: 250 tokens show as 99. It is read once per showing.
  txt_tokenCount->SetText(std::to_string(std::min(DataHelper::GetVideoTokenCount(), kMaxShownTokens)));
  RefreshAdStatus();
  AdManager::AddVideoStateChangedListener(this, &Window_UseVideoTokenTip::OnAdChanged);
  AdManager::AddInterstitialADChangedListener(this, &Window_UseVideoTokenTip::OnAdChanged);
}

void Window_UseVideoTokenTip::OnBeforeHide(const Game::UI::UIWindowContextData&) {
  AdManager::RemoveVideoStateChangedListener(this, &Window_UseVideoTokenTip::OnAdChanged);
  AdManager::RemoveInterstitialADChangedListener(this, &Window_UseVideoTokenTip::OnAdChanged);
}

void Window_UseVideoTokenTip::RefreshAdStatus() {
  // Either ad kind will do, which is why both are listened to; the loading button appears when
  // neither is ready.
  const bool available = AdManager::CanWatchVideoAD() || AdManager::CanShowInterstitialAD();
  btn_cancel->SetActive(available);
  btn_loadingAd->SetActive(!available);
}

void Window_UseVideoTokenTip::OnAdChanged(bool) { RefreshAdStatus(); }

// Unlike a plain Hide, this is ignored while the window is locked, action included. The action
// runs first, with the window still up, and an empty one just closes it.
void Window_UseVideoTokenTip::Run(const Action& action) {
  if (IsLock()) return;
  if (action) action();
  Hide();
}

void Window_UseVideoTokenTip::OnClickButton(engine::Ref<engine::Node> button) {
  if (button == btn_skip) {
    Run(act_skip);
  } else if (button == btn_cancel) {
    // The cancel button declines the token, not the unlock: it leads to the ad.
    Run(act_watchAd);
  } else if (button == btn_close) {
    Run(act_close);
  }
}

}  // namespace Tessary::UI
