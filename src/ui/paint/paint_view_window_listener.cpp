/*
 * Keeps the state behind one yes-or-no answer about the banner ad and pushes that answer to
 * AdBannerUICtrl as its inputs change. The inputs are the painting screen's own show and hide, the
 * window manager's events, the pre-finish event and the cross-promotion flag. Handlers update the
 * state and then call NoticeToShowOrHideAdBanner, which recomputes the answer through
 * GetCurrentBannerStatus.
 */
#include "ui/paint/paint_view_window_listener.h"

#include <algorithm>

#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "framework/singleton/type_name.h"
#include "framework/windows/base_window.h"
#include "framework/windows/ui_manager.h"
#include "ui/store/banner/ad_banner_ui_ctrl.h"

namespace Tessary::UI {

ENGINE_COMPONENT(PaintViewWindowListener);

void PaintViewWindowListener::OnWindowInit() {
  // A second init returns here, so the handlers are not added twice.
  if (std::exchange(m_registered, true)) return;
  if (engine::Ref<Game::UI::UIManager> manager = Game::UI::UIManager::InstanceNotAutoCreate()) {
    manager->onWindowShowImmediate.Add(this, &PaintViewWindowListener::OnWindowShow);
    manager->onWindowHideImmediate.Add(this, &PaintViewWindowListener::OnWindowHide);
  }
  GameResponse::Paint::onPreFinishAllPaint.Add(this, &PaintViewWindowListener::OnPreFinishAllPaint);
}

void PaintViewWindowListener::OnDestroy() {
  if (engine::Ref<Game::UI::UIManager> manager = Game::UI::UIManager::InstanceNotAutoCreate()) {
    manager->onWindowShowImmediate.Remove(this, &PaintViewWindowListener::OnWindowShow);
    manager->onWindowHideImmediate.Remove(this, &PaintViewWindowListener::OnWindowHide);
  }
  GameResponse::Paint::onPreFinishAllPaint.Remove(this, &PaintViewWindowListener::OnPreFinishAllPaint);
}

void PaintViewWindowListener::OnWindowBeforeShow(const Game::UI::UIWindowContextData&) { OnPaintViewShow(); }
void PaintViewWindowListener::OnWindowBeforeHide(const Game::UI::UIWindowContextData&) { OnPaintViewHide(); }

void PaintViewWindowListener::OnPaintViewShow() {
  IsPaintViewShown = true;
  IsInCrossPromote = false;
  // Window events are ignored while the painting screen is down, so both show and hide start from
  // an empty list instead of keeping entries that could be stale.
  hasShownWindow.clear();
  NoticeToShowOrHideAdBanner();
}

void PaintViewWindowListener::OnPaintViewHide() {
  IsPaintViewShown = false;
  IsInCrossPromote = false;
  hasShownWindow.clear();
  NoticeToShowOrHideAdBanner();
}

void PaintViewWindowListener::OnWindowShow(Game::UI::BaseWindow& window) {
  if (!IsPaintViewShown) return;
  const std::string name = Game::ShortTypeName(typeid(window));
  if (std::find(targetWindows.begin(), targetWindows.end(), name) == targetWindows.end()) return;
  // There is no check for duplicates: a window reported shown twice is listed twice, and each hide
  // report takes off one entry.
  hasShownWindow.emplace_back(&window);
  NoticeToShowOrHideAdBanner();
}

void PaintViewWindowListener::OnWindowHide(Game::UI::BaseWindow& window) {
  if (!IsPaintViewShown) return;
  const auto at = std::find(hasShownWindow.begin(), hasShownWindow.end(), engine::Ref<Game::UI::BaseWindow>(&window));
  // Windows outside targetWindows were never listed, so their hiding changes nothing.
  if (at == hasShownWindow.end()) return;
  hasShownWindow.erase(at);
  NoticeToShowOrHideAdBanner();
}

void PaintViewWindowListener::OnPreFinishAllPaint(const std::shared_ptr<PreFinishAllPaintArgs>& args) {
  // With isUseAPScene set, the banner condition goes false here, without waiting for the window's
  // own hide; running the same reset again at that point changes nothing.
  if (args && args->isUseAPScene) OnPaintViewHide();
}

void PaintViewWindowListener::SetInCrossPromoteStatus(bool inCrossPromote) {
  IsInCrossPromote = inCrossPromote;
  NoticeToShowOrHideAdBanner();
}

bool PaintViewWindowListener::GetCurrentBannerStatus() const {
  return IsPaintViewShown && hasShownWindow.empty() && !IsInCrossPromote;
}

void PaintViewWindowListener::NoticeToShowOrHideAdBanner() {
  if (auto banner = AdBannerUICtrl::Instance()) banner->SetPaintViewCondition(GetCurrentBannerStatus());
}

}  // namespace Tessary::UI
