#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "framework/windows/ui_action.h"

namespace engine {
class Node;
}

namespace Game::UI {

/// The enter and exit animations of a component that has them; each calls `onFinish` once, when done.
class IUIComponentAnimation {
 public:
  virtual ~IUIComponentAnimation() = default;
  virtual void EnterAnimation(Action onFinish) = 0;
  virtual void ExitAnimation(Action onFinish) = 0;
};

/// The base of the parts of a window: sub-panels, list items and widgets. It is initialised once, then shown and
/// hidden any number of times, locked while a show or hide runs, and released by destroying its node.
class BaseUIComponent : public engine::Component {
 public:
  /// Runs `OnInit` the first time only.
  void Init();
  void SetActive(bool active, bool isAnimate);
  /// Without animation: before-show, activate, after-show at once.
  void Show(bool isAnimate);
  /// Activates and plays the enter animation when there is one; `onFinish` runs after `OnAfterShow`.
  void Show(Action onFinish);
  virtual void Hide(bool isAnimate);
  virtual void Hide(Action onFinish);
  void Release() { OnRelease(); }

  /// Whether the component's own node is active.
  bool isShown() const;
  virtual bool isLock() const { return m_isLock; }
  virtual void isLock(bool lock) { m_isLock = lock; }
  engine::Node& rectTransform() const;

 protected:
  virtual void OnInit() {}
  virtual void OnBeforeShow() { isLock(true); }
  virtual void OnAfterShow() { isLock(false); }
  virtual void OnBeforeHide() { isLock(true); }
  virtual void OnAfterHide() { isLock(false); }
  /// Destroys the component's node.
  virtual void OnRelease();

 private:
  bool m_isInit = false;
  bool m_isLock = false;
};

}  // namespace Game::UI
