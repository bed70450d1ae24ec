/*
 * Supplies the pop-up defaults: a black mask, and open and close tweens over the panel and mask.
 * The completion is handed to the tween, so an override must pass it on too.
 */
#include "framework/windows/popup_window.h"

#include "engine/scene/node.h"
#include "engine/ui/graphics/graphic.h"
#include "framework/ui/ui_tween_helper.h"

namespace Game::UI {

void PopupWindow::OnInitProperty(UIWindowProperty& property) {
  property.windowType = m_WindowType;
  property.bgMaskMode = UIWindowBgMaskMode::Black;
}

void PopupWindow::EnterAnimation(const UIWindowContextData&, Action onComplete) {
  UITweenHelper::PopupOpen2(PopupPanel(), BgMask(), std::move(onComplete));
}

void PopupWindow::ExitAnimation(const UIWindowContextData&, Action onComplete) {
  UITweenHelper::PopupClose2(PopupPanel(), BgMask(), std::move(onComplete));
}

}  // namespace Game::UI
