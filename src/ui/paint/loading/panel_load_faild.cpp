/*
 * Backs four windows: a failure notice, a wait mask, a timed cover and a plain pop-up. The mask
 * and the timed cover are opened through static ShowView calls, which go through the UIManager and
 * do nothing when there is none. Both run their delays as routines on the window and stop them
 * once it has hidden, so a delay from one showing cannot act on a later one.
 */
#include "ui/paint/loading/panel_load_faild.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "framework/ui/scale_button.h"
#include "framework/windows/ui_manager.h"

namespace Tessary::UI {

ENGINE_COMPONENT(Panel_loadFaild);
ENGINE_COMPONENT(Panel_LoadingMask);
ENGINE_COMPONENT(Panel_BackToGameLoading);
ENGINE_COMPONENT(Panel_InitView);

namespace {

constexpr double kHideDelayAfterAction = 0.1;

}  // namespace

// The load-failed page.

void Panel_loadFaild::OnClickButton(engine::Ref<engine::Node> button) {
  // Clicks arrive as nodes, so the button is compared through its own node; OkBtn is tested first
  // because it is dereferenced.
  if (OkBtn && button == engine::Ref<engine::Node>(&OkBtn->GetNode())) Hide();
}

void Panel_loadFaild::Bind(engine::Fields& fields) { fields("bg", bg)("OkBtn", OkBtn); }

// The wait mask.

void Panel_LoadingMask::ShowView(bool showLoading, bool showTxt, float closeBtnInterval, float closeViewInterval) {
  auto manager = Game::UI::UIManager::Instance();
  if (!manager) return;
  engine::Ref<Panel_LoadingMask> mask = manager->GetWindow<Panel_LoadingMask>();
  if (mask && mask->IsShown()) {
    // Shown again while open: the close button waits for its new delay, as at any show.
    if (mask->btn_close) mask->btn_close->SetActive(false);
  } else {
    mask = manager->ShowWindow<Panel_LoadingMask>();
  }
  // Applied after the show because the delays start as routines on the window. ShowWindow may
  // yield nothing, hence the check.
  if (mask) mask->Apply(showLoading, showTxt, closeBtnInterval, closeViewInterval);
}

void Panel_LoadingMask::HideView() {
  if (auto manager = Game::UI::UIManager::Instance()) manager->HideWindow<Panel_LoadingMask>();
}

void Panel_LoadingMask::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::Black;
}

void Panel_LoadingMask::OnBeforeShow(const Game::UI::UIWindowContextData&) {
  if (btn_close) btn_close->SetActive(false);
}

void Panel_LoadingMask::Apply(bool showLoading, bool showTxt, float closeBtnInterval, float closeViewInterval) {
  if (rect_loading) rect_loading->SetActive(showLoading);
  if (rect_notice) rect_notice->SetActive(showTxt);
  // The card closes up around what it shows; with nothing to show there is no empty card, only the close button.
  const bool showCard = showLoading || showTxt;
  if (rect_card) rect_card->SetActive(showCard);
  const engine::Ref<engine::Node>& closeHolder = showCard ? rect_closeCorner : rect_closeAlone;
  if (btn_close && closeHolder) btn_close->SetParent(closeHolder, false);
  // A positive interval replaces a wait already running, so a second call starts it afresh: 3 s
  // asked for again after 2 s brings the button 5 s after the first call. At 0 or below, this call
  // starts no wait.
  if (closeBtnInterval > 0) {
    m_closeBtnRoutine.Stop();
    m_closeBtnRoutine = StartRoutine(ShowCloseButtonLater(closeBtnInterval));
  }
  // At 0 or below, this call sets no timed close, which leaves closing to the button or to
  // HideView.
  if (closeViewInterval > 0) {
    m_closeViewRoutine.Stop();
    m_closeViewRoutine = StartRoutine(CloseLater(closeViewInterval));
  }
}

engine::Routine Panel_LoadingMask::ShowCloseButtonLater(float seconds) {
  co_await engine::Seconds(seconds);
  if (btn_close) btn_close->SetActive(true);
}

engine::Routine Panel_LoadingMask::CloseLater(float seconds) {
  co_await engine::Seconds(seconds);
  Hide();
}

void Panel_LoadingMask::OnClickButton(engine::Ref<engine::Node> button) {
  if (button == btn_close) Hide();
}

void Panel_LoadingMask::OnAfterHide(const Game::UI::UIWindowContextData&) {
  m_closeBtnRoutine.Stop();
  m_closeViewRoutine.Stop();
}

void Panel_LoadingMask::Bind(engine::Fields& fields) {
  fields("panel", panel)("rect_card", rect_card)("rect_loading", rect_loading)("rect_notice", rect_notice)(
      "rect_closeCorner", rect_closeCorner)("rect_closeAlone", rect_closeAlone)("btn_close", btn_close);
}

// The cover on the way back to the game.

void Panel_BackToGameLoading::ShowView(Game::UI::Action actionOnClose, float closeViewInterval) {
  auto manager = Game::UI::UIManager::Instance();
  if (!manager) return;
  Game::UI::UIWindowContextData data;
  data.Add(kCloseViewIntervalKey, closeViewInterval);
  data.AddAction(kActionOnCloseKey, std::move(actionOnClose));
  manager->ShowWindow<Panel_BackToGameLoading>(std::move(data));
}

void Panel_BackToGameLoading::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Top3;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::None;
}

// Takes the delay and the action from the context data under the keys ShowView filled. A show that
// brings no interval falls back to kDefaultInterval.
void Panel_BackToGameLoading::OnShow(const Game::UI::UIWindowContextData& showData) {
  actionOnClose = nullptr;
  const float* interval = showData.Find<float>(kCloseViewIntervalKey);
  const float seconds = interval ? *interval : kDefaultInterval;
  actionOnClose = showData.GetAction(kActionOnCloseKey);
  // The action and the closing both hang on this routine, so an interval of 0 or below starts
  // neither.
  if (seconds > 0) {
    m_closeRoutine.Stop();
    m_closeRoutine = StartRoutine(CloseLater(seconds));
  }
}

engine::Routine Panel_BackToGameLoading::CloseLater(float seconds) {
  co_await engine::Seconds(seconds);
  // Moved out of the member before the call, so the action runs at most once for a showing.
  if (Game::UI::Action action = std::exchange(actionOnClose, nullptr)) action();
  // The cover outlasts its action by this short wait: with an interval of 0.5 s the action runs at
  // 0.5 s and the window hides at about 0.6 s.
  co_await engine::RealSeconds(kHideDelayAfterAction);
  Hide();
}

// Hiding before the delay is over drops the action without running it, and with it whatever the
// action had captured.
void Panel_BackToGameLoading::OnAfterHide(const Game::UI::UIWindowContextData&) {
  m_closeRoutine.Stop();
  actionOnClose = nullptr;
}

// The plain pop-up.

void Panel_InitView::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::Black;
}

}  // namespace Tessary::UI
