/*
 * Asks whether to clear cached files, runs the cleaning behind a spinner and reports the amount
 * freed. The two question windows differ in their texts but lead to the same loading window when
 * the player agrees. That window starts the cleaner once it is on screen, and the cleaner's
 * reports drive the switch from spinner to result. From then on a timer, a tap on the mask or the
 * back key can close it.
 */
#include "ui/popups/prompts/panel_clear_cache_tip_view.h"

#include <fmt/format.h>

#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "device/cleaning/purifier_manager.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "facades/player/data_helper.h"
#include "framework/text/text_format.h"
#include "framework/ui/scale_button.h"
#include "framework/windows/ui_manager.h"

namespace Tessary::UI {
namespace {

constexpr float kSpinDegrees = 360;
constexpr float kSpinSeconds = 1;
constexpr int64_t kKilobyte = 1024;
constexpr int64_t kMegabyte = 1024 * 1024;
constexpr const char* kClearedKey = "Cleared";
constexpr const char* kAmountFormat = "<color=#ff74a8>{}</color>";

// How much taller a text wants to be than its rectangle.
float ExtraHeight(const engine::Ref<engine::Label>& label) {
  // The result is negative when the text needs less room than it has: 120 wanted in 90 gives 30,
  // and 70 wanted gives -20. A missing label counts as 0.
  return label ? label->PreferredHeight() - label->GetNode().Size().y : 0;
}

void Grow(const engine::Ref<engine::Node>& panel, float extra) {
  // Adds to the current height instead of setting a fixed one, so each call builds on the last. A
  // negative extra shrinks the panel.
  if (panel) panel->SetSizeWithCurrentAnchors(engine::Axis::Vertical, panel->Size().y + extra);
}

}  // namespace

ENGINE_COMPONENT(Panel_ClearCacheTipView);
ENGINE_COMPONENT(Panel_LowMemoryClearCacheTip);
ENGINE_COMPONENT(Panel_ClearCache_Loading);

// ---- Panel_ClearCacheTipView --------------------------------------------------------------------------------------

void Panel_ClearCacheTipView::ShowView() {
  if (engine::Ref<Game::UI::UIManager> windows = Game::UI::UIManager::Instance()) {
    windows->ShowWindow<Panel_ClearCacheTipView>();
  }
}

void Panel_ClearCacheTipView::Bind(engine::Fields& fields) {
  fields("Panel", Panel)("des", des)("cancelbtn", cancelbtn)("okbtn", okbtn);
}

void Panel_ClearCacheTipView::OnInit() {
  cancelbtn->on_click.Add(this, [this] { Hide(); });
  okbtn->on_click.Add(this, &Panel_ClearCacheTipView::OnOkClick);
  // Done in OnInit and not on each show, because a repeated call would add the same extra again.
  Grow(Panel, ExtraHeight(des));
}

void Panel_ClearCacheTipView::OnOkClick() {
  // The question is hidden first, so that it does not stay open together with the loading window.
  Hide();
  Panel_ClearCache_Loading::ShowView();
}

// ---- Panel_LowMemoryClearCacheTip ---------------------------------------------------------------------------------

void Panel_LowMemoryClearCacheTip::Bind(engine::Fields& fields) {
  fields("Panel", Panel)("tip2", tip2)("tip3", tip3)("cancelbtn", cancelbtn)("okbtn", okbtn);
}

void Panel_LowMemoryClearCacheTip::OnInit() {
  cancelbtn->on_click.Add(this, [this] { Hide(); });
  okbtn->on_click.Add(this, &Panel_LowMemoryClearCacheTip::OnOkClick);
  // Both texts can overflow, so the panel takes the sum: 20 for one and 10 for the other make it
  // 30 higher.
  Grow(Panel, ExtraHeight(tip3) + ExtraHeight(tip2));
}

void Panel_LowMemoryClearCacheTip::OnOkClick() {
  Hide();
  Panel_ClearCache_Loading::ShowView();
}

// ---- Panel_ClearCache_Loading -------------------------------------------------------------------------------------

void Panel_ClearCache_Loading::ShowView() {
  if (engine::Ref<Game::UI::UIManager> windows = Game::UI::UIManager::Instance()) {
    windows->ShowWindow<Panel_ClearCache_Loading>();
  }
}

std::string Panel_ClearCache_Loading::FormatSize(int64_t bytes) {
  // The switch comes at 1025 KB, not 1024: 1048576 bytes still read 1024KB, while 1049600 read
  // 1MB. Division drops the rest, so 5000000 bytes show as 4MB and 500 as 0KB.
  if (bytes >= kMegabyteFrom) return fmt::format("{}MB", bytes / kMegabyte);
  return fmt::format("{}KB", bytes / kKilobyte);
}

void Panel_ClearCache_Loading::Bind(engine::Fields& fields) {
  fields("loadingObj", loadingObj)("spinner", spinner)("finishPanel", finishPanel)("finishTxt", finishTxt)("TxtOffset",
                                                                                                           TxtOffset);
}

void Panel_ClearCache_Loading::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::Black;
}

void Panel_ClearCache_Loading::OnBeforeShow(const Game::UI::UIWindowContextData&) {
  // Puts the window back to its spinning state, as an earlier show may have left the result open.
  if (loadingObj) loadingObj->SetActive(true);
  if (finishPanel) finishPanel->SetActive(false);
  // The endless spin is created once and kept for later shows. Linear easing and a full turn per
  // loop hide the restart, since 0 and -360 degrees look alike.
  if (!m_spin && spinner) {
    m_spin = engine::Tween::Rotate(spinner, {0, 0, -kSpinDegrees}, kSpinSeconds)
                 .SetEase(engine::Ease::Linear)
                 .SetLoops(-1, engine::LoopType::Restart);
  }
}

void Panel_ClearCache_Loading::OnAfterShow(const Game::UI::UIWindowContextData&) {
  engine::Ref<PurifierManager> cleaner = PurifierManager::Instance();
  if (!cleaner) {
    // Without the cleaner nothing can be deleted: say so at once rather than spin for good.
    ShowFinishPanel(0);
    return;
  }
  const engine::Ref<Panel_ClearCache_Loading> self(this);
  // Cleaning starts only after the window is shown, so its reports find the panels already reset
  // by OnBeforeShow. The callback tests the reference before each use.
  cleaner->CleanFinshedData([self](const CleanInfoArg& info) {
    if (self) self->OnClearing(info);
  });
}

void Panel_ClearCache_Loading::OnClearing(const CleanInfoArg& info) {
  // The cleaner may report before it is done. Only the finished report brings up the result, but
  // every report raises the cache event.
  if (info.IsFinished) ShowFinishPanel(info.CleanSizeValue);
  UIBridge::onClearCache(std::make_shared<ClearCacheArgs>());
}

void Panel_ClearCache_Loading::ShowFinishPanel(int64_t bytes) {
  // An earlier countdown is stopped first, so a second result gets its full 1.5 seconds instead of
  // being cut short by the old timer.
  StopAutoHide();
  StartAutoHide();
  if (loadingObj) loadingObj->SetActive(false);
  if (finishPanel) finishPanel->SetActive(true);
  ShowFinishTxt(bytes);
}

void Panel_ClearCache_Loading::ShowFinishTxt(int64_t bytes) {
  if (!finishTxt) return;
  const std::string amount = fmt::format(kAmountFormat, FormatSize(bytes));
  // The text must be set before the panel is sized, because the preferred width and height are
  // measured from it.
  finishTxt->SetText(Game::FormatText(DataHelper::GetLocalizationText(kClearedKey), amount));
  if (finishPanel) {
    // TxtOffset is the room around the text: a text 200 wide with an x offset of 60 gives a panel
    // 260 wide.
    finishPanel->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, finishTxt->PreferredWidth() + TxtOffset.x);
    finishPanel->SetSizeWithCurrentAnchors(engine::Axis::Vertical, finishTxt->PreferredHeight() + TxtOffset.y);
  }
}

void Panel_ClearCache_Loading::StartAutoHide() { coroutine_autoHide = StartRoutine(AutoHide()); }
void Panel_ClearCache_Loading::StopAutoHide() { coroutine_autoHide.Stop(); }

engine::Routine Panel_ClearCache_Loading::AutoHide() {
  co_await engine::Seconds(kAutoHideSeconds);
  Hide();
}

void Panel_ClearCache_Loading::CheckToHideView() {
  // Mask taps and the back key both end up here, and they do nothing until the result is showing.
  // This keeps the player in the window while files are being deleted.
  if (IsFinishShown()) Hide();
}

// Without a finish panel this stays false, and the window then closes through the timer.
bool Panel_ClearCache_Loading::IsFinishShown() const { return finishPanel && finishPanel->ActiveSelf(); }

std::string Panel_ClearCache_Loading::FinishText() const { return finishTxt ? finishTxt->Text() : std::string(); }

// A timer still running after an early close could otherwise hide the window during its next show.
void Panel_ClearCache_Loading::OnBeforeHide(const Game::UI::UIWindowContextData&) { StopAutoHide(); }

}  // namespace Tessary::UI
