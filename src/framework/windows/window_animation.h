#pragma once

#include <functional>

#include "framework/windows/ui_action.h"
#include "framework/windows/ui_window_context_data.h"

namespace Game::UI {

/// The enter and exit animations of a window that has them. Each must call `onComplete` exactly once, when it has
/// finished; the window stays locked until then.
///
///   void EnterAnimation(const UIWindowContextData&, std::function<void()> onComplete) override {
///     UITweenHelper::PopupOpen(panel, bg_mask, 0.6f, std::move(onComplete));
///   }
class IWindowAnimation {
 public:
  virtual ~IWindowAnimation() = default;
  virtual void EnterAnimation(const UIWindowContextData& showData, Action onComplete) = 0;
  virtual void ExitAnimation(const UIWindowContextData& hideData, Action onComplete) = 0;
};

}  // namespace Game::UI
