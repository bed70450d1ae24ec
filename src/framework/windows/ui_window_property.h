#pragma once

#include "framework/windows/ui_window_type.h"

namespace Game::UI {

/// What a window declares about itself once, in `OnInitProperty`.
struct UIWindowProperty {
  UIWindowType windowType = UIWindowType::Normal;
  UIWindowBgMaskMode bgMaskMode = UIWindowBgMaskMode::None;
  /// The alpha of a `Black` mask.
  float bgMaskAlpha = 0.6f;
  /// Survives `DestroyAllWindow`.
  bool dontDestroy = false;
  /// May be the top window, which takes the back key.
  bool allowBecomeTopWindow = true;
  /// Drops the cached template when the window is destroyed, so the next show reads it again.
  bool removePrefabCacheOnDestroy = true;
};

}  // namespace Game::UI
