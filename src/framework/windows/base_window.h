#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "framework/windows/base_ui_tween.h"
#include "framework/windows/ui_action.h"
#include "framework/windows/ui_window_context_data.h"
#include "framework/windows/ui_window_property.h"

namespace engine {
class Graphic;
class Node;
}  // namespace engine

namespace Game {
class UIPoolSet;
}

namespace Game::UI {

class IWindowListener;
namespace Core {
template <typename T>
class BaseUIManager;
}

/// The base of every screen and pop-up: a component on the root of the window's template, which the window manager
/// creates once per class and then shows and hides. The manager calls the hooks in a fixed order:
///
///   created:  OnAwake, OnInitProperty, OnInit, OnInitEnd (then OnStart before its first frame)
///   shown:    OnBeforeShow, OnShow (now active), enter animation, OnAfterShow
///   hidden:   OnBeforeHide, exit animation, OnHide, OnAfterHide (now inactive)
///   reset:    OnResetWindow
///   each frame as the top window: OnAndroidBackDown on the back key, OnInputKeyUpdate
///   destroyed: OnDestroyWindow
///
/// From OnBeforeShow to OnAfterShow, and from OnBeforeHide to OnAfterHide, the window is locked: its buttons and
/// its background mask ignore clicks, and the manager refuses to show or hide it. A window with an enter or exit
/// animation implements `IWindowAnimation`. Each hook is called on the window first, then on its listeners.
class BaseWindow : public BaseUITween {
 public:
  /// Asks the window manager for an animated hide; nothing when there is no manager.
  void Hide() { Hide(true); }
  void Hide(bool isAnimate);
  void Hide(Action onComplete);
  /// With `isAnimate`, hides with the animation and then destroys the window; without, destroys it at once, with
  /// no hide hook. A window that is not shown, or is locked, is not closed by an animated close.
  virtual void Close(bool isAnimate);

  void Lock() { m_IsLock = true; }
  void UnLock() { m_IsLock = false; }

  bool IsShown() const { return m_IsShown; }
  bool IsLock() const { return m_IsLock; }
  /// Whether the node lies in a window that is locked, whose buttons therefore ignore clicks.
  static bool IsInLockedWindow(const engine::Node& node);
  const UIWindowProperty& WindowProperty() const { return m_WindowProperty; }
  int MinPanelDepth() const { return m_MinPanelDepth; }
  void SetMinPanelDepth(int depth) { m_MinPanelDepth = depth; }
  bool HasColliderBg() const;
  engine::Ref<engine::Graphic> BgMask() const { return m_BgMaskObj; }
  /// The window's own pools, made on first use under its node.
  std::shared_ptr<UIPoolSet> PoolSet();

 protected:
  /// Every window states its properties here.
  virtual void OnInitProperty(UIWindowProperty& property) = 0;
  virtual void OnInit() {}
  virtual void OnInitEnd() {}
  virtual void OnAddBgMask(engine::Ref<engine::Node> /*mask*/) {}
  virtual void OnBeforeShow(const UIWindowContextData& /*showData*/) {}
  virtual void OnShow(const UIWindowContextData& /*showData*/) {}
  virtual void OnAfterShow(const UIWindowContextData& /*showData*/) {}
  virtual void OnBeforeHide(const UIWindowContextData& /*hideData*/) {}
  virtual void OnHide(const UIWindowContextData& /*hideData*/) {}
  virtual void OnAfterHide(const UIWindowContextData& /*hideData*/) {}
  /// A click on any button of the window (those present at its first frame), unless the window is locked.
  virtual void OnClickButton(engine::Ref<engine::Node> /*button*/) {}
  virtual void OnClickBgMask() {}
  virtual void OnResetWindow(const UIWindowContextData& /*data*/) {}
  /// Every frame while this is the top window.
  virtual void OnInputKeyUpdate() {}
  /// The back key, while this is the top window.
  virtual void OnAndroidBackDown() {}
  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDestroyWindow() {}

  // The engine's hooks, which call the window's own.
  void Awake() final { OnAwake(); }
  void Start() final;
  void Update() final { OnUpdate(); }
  void LateUpdate() final { OnLateUpdate(); }
  void OnDestroy() final { OnDestroyWindow(); }

 private:
  template <typename T>
  friend class Core::BaseUIManager;

  // Called by the window manager, in this order.
  void Init();
  void InitEnd();
  void AfterAddBgMask(engine::Ref<engine::Node> mask);
  void BeforeShow(const UIWindowContextData& showData);
  void Internal_OnShow(const UIWindowContextData& showData);
  void AfterShow(const UIWindowContextData& showData);
  void BeforeHide(const UIWindowContextData& hideData);
  void Internal_OnHide(const UIWindowContextData& hideData);
  void AfterHide(const UIWindowContextData& hideData);
  void ResetWindow(const UIWindowContextData& data);
  void InputKeyUpdate();

  template <typename F>
  void ForEachListener(F&& call);
  void ClickButton(engine::Ref<engine::Node> button);
  void ClickBgMask();

  UIWindowProperty m_WindowProperty;
  bool m_IsShown = false;
  bool m_IsLock = false;
  engine::Ref<engine::Graphic> m_BgMaskObj;
  std::vector<engine::Ref<engine::Component>> m_WindowListenerList;
  int m_MinPanelDepth = 1;
  std::shared_ptr<UIPoolSet> m_PoolSet;
};

}  // namespace Game::UI
