/*
 * Runs windows through creation, show, hide and destruction, with one map of made windows and one
 * of shown windows, both keyed by class id. A show finds or makes the window, sets its depth and
 * mask, runs its hooks and then enters it in the shown map. A hide requested before that entry
 * exists is parked in the show's progress record and replayed by `FinishShow`. Changes to the
 * shown map also set a flag that makes the cached top window be worked out again.
 */
#pragma once

// The definitions of `BaseUIManager`, for the one file that instantiates it.

#include <memory>

#include "engine/core/input.h"
#include "engine/scene/layout.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "framework/logging/debuger.h"
#include "framework/resources/resource_manager.h"
#include "framework/text/text_format.h"
#include "framework/ui/ui_tools.h"
#include "framework/windows/base_ui_manager.h"
#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"
#include "framework/windows/window_animation.h"
#include "framework/windows/window_class.h"

namespace Game::UI::Core {

template <typename T>
int BaseUIManager<T>::IdOf(const BaseWindow& window) {
  // `typeid` on the reference yields the window's real derived class. The id must equal that
  // class's `WindowClass::Id()`, because windows are stored under this one and looked up by the
  // other.
  return WindowClass::GenerateWindowId(typeid(window));
}

template <typename T>
std::string BaseUIManager<T>::NameOf(const BaseWindow& window) {
  return ShortTypeName(typeid(window));
}

template <typename T>
engine::Ref<engine::Layout> BaseUIManager<T>::LoadPrefab(std::string_view path) {
  return ResourceManager::Instance()->Load<engine::Layout>(path);
}

template <typename T>
void BaseUIManager<T>::RemovePrefabCache(std::string_view path) {
  ResourceManager::Instance()->ClearAsset(path);
}

// Making and placing windows.

template <typename T>
engine::Ref<BaseWindow> BaseUIManager<T>::CreateWindow(const WindowClass* type) {
  std::string path;
  if (UIResourceDefine::usePathAttribute && type) {
    if (std::optional<std::string> found = UIAttributeTools::GetResourcePathFromAttribute(type)) {
      path = *found;
    } else {
      Debuger::LogError(FormatText("can't get windowPrefabPath from Attribute! windowId = {0}", type->Name()));
    }
  }
  // An empty path skips the load and ends in the same error as a prefab that failed to load.
  engine::Ref<engine::Layout> prefab = path.empty() ? engine::Ref<engine::Layout>() : LoadPrefab(path);
  if (!prefab) {
    Debuger::LogError(FormatText("Loaded window prefab is null! window = {0}, prefabPath = {1}",
                                 type ? type->Name() : std::string(), path));
    return {};
  }
  engine::Result<engine::Ref<engine::Node>> copy = prefab->Instantiate({}, "(Clone)");
  if (!copy) {
    Debuger::LogError(copy.message());
    return {};
  }
  engine::Ref<BaseWindow> window = type->GetOrBindScript(**copy);
  if (!window) {
    // The copy has no window script to own it, and nothing has registered it yet, so it must be
    // removed here.
    engine::DestroyImmediate(*copy);
    return {};
  }
  window->Init();
  EndInitWindow(*window, false);
  return window;
}

template <typename T>
void BaseUIManager<T>::EndInitWindow(BaseWindow& window, bool isExistOnInit) {
  engine::Ref<engine::Node> container = GetTargetWindowRoot(window.WindowProperty().windowType);
  // Without a container the window stays where it is but is still registered, so later lookups
  // find it.
  if (container) UITools::AddChildToTarget(container, window.NodeRef(), !isExistOnInit, false);
  m_AllWindowsDic.Set(IdOf(window), engine::Ref<BaseWindow>(&window));
  window.InitEnd();
}

template <typename T>
void BaseUIManager<T>::AdoptExistingWindow(BaseWindow& window) {
  window.Init();
  EndInitWindow(window, true);
  // An inactive window is left without depth and mask here; it gets both when it is shown or
  // preloaded.
  if (window.GetNode().ActiveSelf()) {
    AdjustWindowDepth(window);
    AddColliderBgForWindow(window);
  }
}

template <typename T>
void BaseUIManager<T>::AdjustWindowDepth(BaseWindow& window) {
  const UIWindowType type = window.WindowProperty().windowType;
  engine::Ref<engine::Node> container = GetTargetWindowRoot(type);
  if (!container) return;
  const int base = GetTargetWindowBaseDepth(type);
  const int top = UITools::GetTargetMaxPanelDepth(container, false);
  // One above the highest panel in the container, but never below the band's base: with base 100,
  // a highest depth of 120 gives 121 and one of 40 gives 100.
  const int depth = top + 1 < base ? base : top + 1;
  if (depth == window.MinPanelDepth()) return;
  UITools::SetTargetMinPanelDepth(window.NodeRef(), depth);
  window.SetMinPanelDepth(depth);
}

template <typename T>
void BaseUIManager<T>::AddColliderBgForWindow(BaseWindow& window) {
  const UIWindowProperty& property = window.WindowProperty();
  // Runs on each accepted show, so a window that already has its mask must leave here or it would
  // be given another.
  if (window.HasColliderBg() || property.bgMaskMode == UIWindowBgMaskMode::None) return;
  engine::Ref<engine::Node> mask;
  bool isNew = false;
  if (property.bgMaskMode == UIWindowBgMaskMode::Normal || property.bgMaskMode == UIWindowBgMaskMode::Black) {
    mask = UITools::AddBgColliderToTarget(window.NodeRef(), property.bgMaskMode == UIWindowBgMaskMode::Normal,
                                          property.bgMaskAlpha, isNew);
  }
  if (!mask) {
    Debuger::LogError(FormatText("AddColliderBgForWindow() failed! window = {0}", NameOf(window)));
    return;
  }
  // The hook is for a mask made by this call; one that was already there does not trigger it.
  if (isNew) window.AfterAddBgMask(mask);
}

// Showing.

template <typename T>
engine::Ref<BaseWindow> BaseUIManager<T>::PrepareToShowWindow(const WindowClass* type, bool& accepted) {
  accepted = false;
  const int id = type->Id();
  // Already shown: the caller gets the window with `accepted` false and must run no hooks on it.
  if (m_ShownWindowsDic.Contains(id)) return m_ShownWindowsDic.Find(id);
  engine::Ref<BaseWindow> window = m_AllWindowsDic.Find(id);
  if (window) {
    accepted = !window->IsLock();
    return window;
  }
  window = CreateWindow(type);
  if (!window) Debuger::LogError(FormatText("CreateWindow() failed! window = {0}", type->Name()));
  accepted = static_cast<bool>(window);
  return window;
}

template <typename T>
engine::Ref<BaseWindow> BaseUIManager<T>::Base_ShowWindow(const WindowClass* type, bool isAnimate, Action onComplete,
                                                          UIWindowContextData showData) {
  if (!type) return {};
  bool accepted = false;
  engine::Ref<BaseWindow> window = PrepareToShowWindow(type, accepted);
  if (!accepted) return window;
  const int id = type->Id();

  // Must be in place before the first hook: a hide called from inside one finds `inCall` set and
  // waits, instead of being lost because the window is not in the shown map yet.
  m_ShowsInProgress[id] = ShowInProgress{true};
  AdjustWindowDepth(*window);
  AddColliderBgForWindow(*window);
  // Shared, because the animation's callback may run after this call has returned and still needs
  // the data for `AfterShow`.
  auto data = std::make_shared<const UIWindowContextData>(std::move(showData));
  window->BeforeShow(*data);
  window->GetNode().SetActive(true);
  window->Internal_OnShow(*data);

  auto* animation = dynamic_cast<IWindowAnimation*>(window.Get());
  const bool animated = isAnimate && animation;
  if (animated) {
    engine::Ref<T> self(static_cast<T*>(this));
    // By the time the animation ends, the window or the manager may be gone, so both are tested.
    // If it ends inside this call, `FinishShow` only marks the show finished, and the end of this
    // method completes it.
    animation->EnterAnimation(*data, [self, window, data, onComplete, id] {
      if (!window) return;
      window->AfterShow(*data);
      if (onComplete) onComplete();
      if (self) self->FinishShow(id);
    });
  } else {
    window->AfterShow(*data);
  }

  // Looked up afresh, since the hooks run arbitrary code that may have changed the map. Clearing
  // `inCall` before the callback and the event lets a hide made from either go ahead at once.
  if (auto show = m_ShowsInProgress.find(id); show != m_ShowsInProgress.end()) show->second.inCall = false;
  m_ShownWindowsDic.Set(id, window);
  m_CheckTopWindowFlag = true;
  // The window already counts as shown here, so the callback may query or hide it. An animated
  // show leaves the callback to the animation.
  if (!animated && onComplete) onComplete();
  if (window) onWindowShowImmediate.Raise(*window);
  auto show = m_ShowsInProgress.find(id);
  // An animation still running closes the record itself later, through its callback.
  if (show != m_ShowsInProgress.end() && (!animated || show->second.finished)) FinishShow(id);
  return window;
}

template <typename T>
void BaseUIManager<T>::FinishShow(int id) {
  auto found = m_ShowsInProgress.find(id);
  if (found == m_ShowsInProgress.end()) return;
  if (found->second.inCall) {
    // The enter animation ended inside the show's own call; the show finishes when that call returns.
    found->second.finished = true;
    return;
  }
  // The request is moved out and the record erased before hiding, because the hide hooks may show
  // the same window again and create a new record under this id.
  std::optional<PendingHide> pending = std::move(found->second.pending);
  m_ShowsInProgress.erase(found);
  if (pending) HideById(id, pending->isAnimate, std::move(pending->onComplete), std::move(pending->hideData));
}

// Hiding.

template <typename T>
void BaseUIManager<T>::Base_HideWindow(const WindowClass* type, bool isAnimate, Action onComplete,
                                       UIWindowContextData hideData) {
  if (type) HideById(type->Id(), isAnimate, std::move(onComplete), std::move(hideData));
}

template <typename T>
engine::Ref<BaseWindow> BaseUIManager<T>::PrepareToHideWindow(int id) {
  if (!m_ShownWindowsDic.Contains(id)) return {};
  engine::Ref<BaseWindow> window = m_ShownWindowsDic.Find(id);
  if (!window || window->IsLock()) return {};
  return window;
}

template <typename T>
void BaseUIManager<T>::HideById(int id, bool isAnimate, Action onComplete, UIWindowContextData hideData) {
  // Only a hide made during the show's own call is parked, and a later one replaces it. Once that
  // call has returned, a hide goes straight on, even if the enter animation is still playing.
  if (auto show = m_ShowsInProgress.find(id); show != m_ShowsInProgress.end() && show->second.inCall) {
    // Asked for from inside the window's own show, before it counts as shown: hide once the show has finished.
    show->second.pending = PendingHide{isAnimate, std::move(onComplete), std::move(hideData)};
    return;
  }
  engine::Ref<BaseWindow> window = PrepareToHideWindow(id);
  if (!window) return;

  auto data = std::make_shared<const UIWindowContextData>(std::move(hideData));
  window->BeforeHide(*data);
  auto* animation = dynamic_cast<IWindowAnimation*>(window.Get());
  const bool animated = isAnimate && animation;
  if (animated) {
    // The hooks and the deactivation wait for the exit animation, but the shown map does not: the
    // window stops counting as shown, and as top window, as soon as this call returns.
    animation->ExitAnimation(*data, [window, data, onComplete] {
      if (!window) return;
      window->Internal_OnHide(*data);
      window->GetNode().SetActive(false);
      window->AfterHide(*data);
      if (onComplete) onComplete();
    });
  } else {
    window->Internal_OnHide(*data);
    window->GetNode().SetActive(false);
    window->AfterHide(*data);
  }
  // Removed before the callback, so that a callback showing the same window again is not told it
  // is already shown.
  m_ShownWindowsDic.Remove(id);
  m_CheckTopWindowFlag = true;
  if (!animated && onComplete) onComplete();
  if (window) onWindowHideImmediate.Raise(*window);
}

template <typename T>
void BaseUIManager<T>::Base_HideAllWindow(bool includeFixed) {
  const UIWindowContextData none;
  // Ids are gathered first and removed after the loop, so the map is not changed while it is being
  // walked. Entries whose window is gone are dropped too. Locks are not consulted here.
  std::vector<int> dropped;
  for (const auto& [id, window] : m_ShownWindowsDic.Entries()) {
    if (!window) {
      dropped.push_back(id);
      continue;
    }
    if (window->WindowProperty().windowType == UIWindowType::Fixed && !includeFixed) continue;
    window->BeforeHide(none);
    window->Internal_OnHide(none);
    window->GetNode().SetActive(false);
    window->AfterHide(none);
    dropped.push_back(id);
  }
  for (int id : dropped) m_ShownWindowsDic.Remove(id);
  m_CheckTopWindowFlag = true;
}

// Destroying and the rest.

template <typename T>
void BaseUIManager<T>::DetachAndDestroy(BaseWindow& window) {
  if (window.WindowProperty().removePrefabCacheOnDestroy) {
    if (const WindowClass* type = WindowClass::Find(IdOf(window))) {
      if (type->ResPath()) RemovePrefabCache(*type->ResPath());
    }
  }
  onWindowDestroyImmediate.Raise(window);
  engine::Node& node = window.GetNode();
  // Takes the node out of its container at once, whenever the destruction itself happens, so later
  // depth scans of that container do not count it.
  node.SetParent({}, false);
  engine::Destroy(&node);
}

template <typename T>
void BaseUIManager<T>::Base_DestroyWindow(const WindowClass* type) {
  if (type) DestroyById(type->Id(), type->Name());
}

template <typename T>
void BaseUIManager<T>::DestroyById(int id, const std::string& name) {
  engine::Ref<BaseWindow> window = m_AllWindowsDic.Find(id);
  if (!window) {
    Debuger::Log(FormatText("the window is not exist, can't destroy it! window = {0}", name));
    return;
  }
  // Both maps forget the window before the destroy event is raised, so handlers that look it up
  // find nothing.
  m_ShownWindowsDic.Remove(id);
  m_AllWindowsDic.Remove(id);
  m_CheckTopWindowFlag = true;
  DetachAndDestroy(*window);
}

template <typename T>
void BaseUIManager<T>::Base_DestroyAllWindow() {
  // `ids` also covers entries whose window is already gone, while `windows` holds just the ones
  // left to destroy.
  std::vector<int> ids;
  std::vector<engine::Ref<BaseWindow>> windows;
  for (const auto& [id, window] : m_AllWindowsDic.Entries()) {
    if (!window) {
      ids.push_back(id);
    } else if (!window->WindowProperty().dontDestroy) {
      ids.push_back(id);
      windows.push_back(window);
    }
  }
  for (int id : ids) {
    m_AllWindowsDic.Remove(id);
    m_ShownWindowsDic.Remove(id);
  }
  m_CheckTopWindowFlag = true;
  for (const engine::Ref<BaseWindow>& window : windows) {
    // Tested again because a destroy handler for an earlier window may have destroyed this one.
    if (window) DetachAndDestroy(*window);
  }
}

template <typename T>
void BaseUIManager<T>::Base_ResetWindow(const WindowClass* type, UIWindowContextData data) {
  if (!type) return;
  engine::Ref<BaseWindow> window = m_AllWindowsDic.Find(type->Id());
  if (!window) {
    Debuger::Log(FormatText("the window is not exist, can't reset it! window = {0}", type->Name()));
    return;
  }
  window->ResetWindow(data);
}

template <typename T>
engine::Ref<BaseWindow> BaseUIManager<T>::Base_PreLoadWindow(const WindowClass* type) {
  if (!type) return {};
  bool accepted = false;
  engine::Ref<BaseWindow> window = PrepareToShowWindow(type, accepted);
  // A shown or locked window leaves here, so preloading never deactivates a window in use. A
  // hidden, unlocked one passes again and has its depth renewed.
  if (!accepted) return window;
  AdjustWindowDepth(*window);
  AddColliderBgForWindow(*window);
  window->GetNode().SetActive(false);
  return window;
}

template <typename T>
engine::Ref<BaseWindow> BaseUIManager<T>::Base_GetWindow(const WindowClass* type) const {
  return type ? m_AllWindowsDic.Find(type->Id()) : engine::Ref<BaseWindow>();
}

template <typename T>
std::optional<std::vector<engine::Ref<BaseWindow>>> BaseUIManager<T>::Base_GetAllShownWindows() const {
  if (m_ShownWindowsDic.empty()) return std::nullopt;
  std::vector<engine::Ref<BaseWindow>> windows;
  for (const auto& [id, window] : m_ShownWindowsDic.Entries()) windows.push_back(window);
  return windows;
}

template <typename T>
engine::Ref<BaseWindow> BaseUIManager<T>::Base_GetCurrentTopWindow() {
  // The flag is set by shows, hides and destroys. A depth changed by other means does not refresh
  // the cache.
  if (!m_CheckTopWindowFlag) return m_TopWindowCache;
  engine::Ref<BaseWindow> top;
  for (const auto& [id, window] : m_ShownWindowsDic.Entries()) {
    if (!window || !window->WindowProperty().allowBecomeTopWindow) continue;
    // The strict comparison keeps the earlier of equals: depths 10, 30, 30 pick the second window.
    if (!top || window->MinPanelDepth() > top->MinPanelDepth()) top = window;
  }
  m_TopWindowCache = top;
  m_CheckTopWindowFlag = false;
  return top;
}

template <typename T>
bool BaseUIManager<T>::IsWindowShown(const WindowClass* type) const {
  return type && m_ShownWindowsDic.Contains(type->Id());
}

template <typename T>
void BaseUIManager<T>::Update() {
  if (engine::Ref<BaseWindow> top = Base_GetCurrentTopWindow()) top->InputKeyUpdate();
}

template <typename T>
void BaseUIManager<T>::OnDestroy() {
  EngineSingleton<T>::OnDestroy();
  // Clears the records only; no hide hooks run and no destroy events are raised for the windows.
  m_AllWindowsDic.Clear();
  m_ShownWindowsDic.Clear();
  m_ShowsInProgress.clear();
}

}  // namespace Game::UI::Core
