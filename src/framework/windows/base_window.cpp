/*
 * Drives a window's life cycle: each step calls the window's own virtual hook, then passes the
 * same event to the listeners gathered from its node tree. The shown and locked flags change along
 * the way, and clicks on buttons and on the background mask are dropped while the lock is set.
 * Hiding and closing are not done here but requested from the UI manager, which calls back into
 * these steps.
 */
#include "framework/windows/base_window.h"

#include "engine/core/input.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/widgets/button.h"
#include "framework/pools/pool_manager.h"
#include "framework/ui/pointer_listeners.h"
#include "framework/windows/ui_manager.h"
#include "framework/windows/window_listener.h"

namespace Game::UI {
namespace {

/// Keeps every button of a locked window quiet, whoever listens to it, not only the window's own click hook.
bool ClickReachesWindow(const engine::Button& button) { return !BaseWindow::IsInLockedWindow(button.GetNode()); }

}  // namespace

bool BaseWindow::IsInLockedWindow(const engine::Node& node) {
  engine::Ref<BaseWindow> window = node.GetComponentInParent<BaseWindow>();
  return window && window->IsLock();
}

template <typename F>
void BaseWindow::ForEachListener(F&& call) {
  // The cast gives null for an empty reference, so such an entry is skipped.
  for (const engine::Ref<engine::Component>& component : m_WindowListenerList) {
    if (auto* listener = dynamic_cast<IWindowListener*>(component.Get())) call(*listener);
  }
}

// The listener list is rebuilt before the hooks run, so listeners that OnInit adds to the tree are
// not in it. Properties are set before OnInit, which can therefore read them.
void BaseWindow::Init() {
  // The gate is one static function for all buttons, so setting it again for each window changes
  // nothing.
  engine::Button::SetClickGate(&ClickReachesWindow);
  m_MinPanelDepth = 1;
  CheckComponent();
  m_WindowListenerList.clear();
  GetNode().Walk(true, [this](const engine::Node& node) {
    for (IWindowListener* listener : node.GetComponents<IWindowListener>()) {
      m_WindowListenerList.emplace_back(dynamic_cast<engine::Component*>(listener));
    }
    return true;
  });
  OnInitProperty(m_WindowProperty);
  OnInit();
  engine::Ref<BaseWindow> self(this);
  ForEachListener([&self](IWindowListener& listener) {
    // Each listener receives its window before its init hook, which may already use it.
    listener.window(self);
    listener.OnWindowInit();
  });
}

void BaseWindow::InitEnd() {
  OnInitEnd();
  ForEachListener([](IWindowListener& listener) { listener.OnWindowInitEnd(); });
}

// Hooks the buttons found now, inactive ones included. A button created later does not reach
// OnClickButton, though the click gate still covers it.
void BaseWindow::Start() {
  engine::Ref<BaseWindow> self(this);
  for (const engine::Ref<engine::Button>& button : GetNode().GetComponentsInChildren<engine::Button>(true)) {
    engine::Ref<engine::Node> node = button->NodeRef();
    button->on_click.Add(this, [self, node] {
      if (self) self->ClickButton(node);
    });
  }
  OnStart();
}

void BaseWindow::ClickButton(engine::Ref<engine::Node> button) {
  if (!m_IsLock) OnClickButton(button);
}

void BaseWindow::ClickBgMask() {
  if (!m_IsLock) OnClickBgMask();
}

// A new mask takes the place of the earlier one. Only its Graphic is remembered, so a mask without
// one leaves HasColliderBg false, even though its clicks are still wired.
void BaseWindow::AfterAddBgMask(engine::Ref<engine::Node> mask) {
  if (!mask) return;
  if (m_BgMaskObj) engine::Destroy(m_BgMaskObj);
  m_BgMaskObj = mask->GetComponent<engine::Graphic>();
  engine::Ref<BaseWindow> self(this);
  UIEventListener::Get(mask)->onClick = [self](engine::Ref<engine::Node>, engine::PointerEventData&) {
    if (self) self->ClickBgMask();
  };
  OnAddBgMask(mask);
}

void BaseWindow::BeforeShow(const UIWindowContextData& showData) {
  OnBeforeShow(showData);
  ForEachListener([&showData](IWindowListener& listener) { listener.OnWindowBeforeShow(showData); });
  // Both flags change after the hooks, so IsShown still gives its former value inside
  // OnBeforeShow.
  m_IsShown = true;
  m_IsLock = true;
}

void BaseWindow::Internal_OnShow(const UIWindowContextData& showData) {
  OnShow(showData);
  ForEachListener([&showData](IWindowListener& listener) { listener.OnWindowShow(showData); });
}

void BaseWindow::AfterShow(const UIWindowContextData& showData) {
  // Unlocked before the hooks, so a hook that calls Lock here keeps the window locked.
  m_IsLock = false;
  OnAfterShow(showData);
  ForEachListener([&showData](IWindowListener& listener) { listener.OnWindowAfterShow(showData); });
}

void BaseWindow::BeforeHide(const UIWindowContextData& hideData) {
  OnBeforeHide(hideData);
  ForEachListener([&hideData](IWindowListener& listener) { listener.OnWindowBeforeHide(hideData); });
  m_IsLock = true;
}

void BaseWindow::Internal_OnHide(const UIWindowContextData& hideData) {
  OnHide(hideData);
  ForEachListener([&hideData](IWindowListener& listener) { listener.OnWindowHide(hideData); });
}

void BaseWindow::AfterHide(const UIWindowContextData& hideData) {
  // Both flags are cleared first, so the hooks already see a hidden, unlocked window.
  m_IsShown = false;
  m_IsLock = false;
  OnAfterHide(hideData);
  ForEachListener([&hideData](IWindowListener& listener) { listener.OnWindowAfterHide(hideData); });
}

void BaseWindow::ResetWindow(const UIWindowContextData& data) {
  OnResetWindow(data);
  ForEachListener([&data](IWindowListener& listener) { listener.OnWindowReset(data); });
}

void BaseWindow::InputKeyUpdate() {
  if (engine::Input::BackKeyDown()) {
    engine::Ref<UIManager> manager = UIManager::InstanceNotAutoCreate();
    // The back key is withheld only when the manager has a check and that check returns false.
    // With no manager or no check, the window gets it. OnInputKeyUpdate runs in either case.
    if (!(manager && manager->onCheckAndroidBackDown && !manager->onCheckAndroidBackDown())) OnAndroidBackDown();
  }
  OnInputKeyUpdate();
}

void BaseWindow::Hide(bool isAnimate) {
  if (engine::Ref<UIManager> manager = UIManager::InstanceNotAutoCreate()) {
    manager->HideWindow(engine::Ref<BaseWindow>(this), isAnimate);
  }
}

void BaseWindow::Hide(Action onComplete) {
  if (engine::Ref<UIManager> manager = UIManager::InstanceNotAutoCreate()) {
    manager->HideWindow(engine::Ref<BaseWindow>(this), std::move(onComplete));
  }
}

void BaseWindow::Close(bool isAnimate) {
  engine::Ref<UIManager> manager = UIManager::InstanceNotAutoCreate();
  if (!manager) return;
  engine::Ref<BaseWindow> self(this);
  if (isAnimate) {
    // Destruction is the completion of the hide, which may come frames later, so both the manager
    // and the window are looked up or tested again by then.
    manager->HideWindow(self, [self] {
      engine::Ref<UIManager> still = UIManager::InstanceNotAutoCreate();
      if (still && self) still->DestroyWindow(self);
    });
  } else {
    manager->DestroyWindow(self);
  }
}

bool BaseWindow::HasColliderBg() const { return static_cast<bool>(m_BgMaskObj); }

std::shared_ptr<UIPoolSet> BaseWindow::PoolSet() {
  if (!m_PoolSet) m_PoolSet = std::make_shared<UIPoolSet>(NodeRef());
  return m_PoolSet;
}

}  // namespace Game::UI
