#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/windows/window_listener.h"

namespace Game::UI {
class BaseWindow;
}

namespace Tessary {
struct PreFinishAllPaintArgs;
}

namespace Tessary::UI {

/// Decides, from the painting screen it is attached to, whether the bottom banner ad may show: only while the
/// painting screen is up, no store window lies over it and no cross-promotion runs.
class PaintViewWindowListener final : public Game::UI::WindowListener {
 public:
  /// The store windows that hide the banner, by their exact class; a subclass does not count.
  static inline const std::vector<std::string> targetWindows = {"Panel_SubscribeStore", "StoreWindow"};

  bool IsPaintViewShown = false;
  bool IsInCrossPromote = false;

  void OnWindowInit() override;
  void OnWindowBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnWindowBeforeHide(const Game::UI::UIWindowContextData& hideData) override;
  void SetInCrossPromoteStatus(bool inCrossPromote);
  bool GetCurrentBannerStatus() const;
  size_t ShownTargetWindowCount() const { return hasShownWindow.size(); }

  void OnDestroy() override;

 private:
  void OnWindowShow(Game::UI::BaseWindow& window);
  void OnWindowHide(Game::UI::BaseWindow& window);
  void OnPreFinishAllPaint(const std::shared_ptr<PreFinishAllPaintArgs>& args);
  void OnPaintViewShow();
  void OnPaintViewHide();
  void NoticeToShowOrHideAdBanner();

  std::vector<engine::Ref<Game::UI::BaseWindow>> hasShownWindow;
  bool m_registered = false;
};

}  // namespace Tessary::UI
