#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "framework/singleton/engine_singleton.h"
#include "framework/windows/ui_action.h"
#include "framework/windows/ui_window_context_data.h"
#include "framework/windows/ui_window_type.h"
#include "framework/windows/window_map.h"

namespace engine {
class Layout;
class Node;
}  // namespace engine

namespace Game::UI {
class BaseWindow;
class WindowClass;
}  // namespace Game::UI

namespace Game::UI::Core {

/// The registry of windows and their show, hide and destroy sequences; the app's `UIManager` supplies where the
/// windows go. There is at most one window per class, made on its first show and kept until destroyed. Main thread
/// only. The definitions are in base_ui_manager_impl.h, instantiated for the app's manager alone.
template <typename T>
class BaseUIManager : public EngineSingleton<T> {
 public:
  /// Raised at the end of every accepted show, of every accepted single hide, and for every destroyed window just
  /// before it is detached.
  engine::Event<BaseWindow&> onWindowShowImmediate;
  engine::Event<BaseWindow&> onWindowHideImmediate;
  engine::Event<BaseWindow&> onWindowDestroyImmediate;
  /// When set and answering false, the top window does not get the back key.
  std::function<bool()> onCheckAndroidBackDown;

  /// Shows the class's window, making it first when needed; a shown or locked window is returned as it is, with no
  /// callback. Null for a missing class or a window that cannot be made.
  engine::Ref<BaseWindow> Base_ShowWindow(const WindowClass* type, bool isAnimate, Action onComplete,
                                          UIWindowContextData showData);
  /// Hides the class's window; a hidden or locked one is left alone, with no callback.
  void Base_HideWindow(const WindowClass* type, bool isAnimate, Action onComplete, UIWindowContextData hideData);
  /// Hides every shown window at once, without animations, data or events; `Fixed` ones only when asked.
  void Base_HideAllWindow(bool includeFixed);
  /// Destroys the class's window without running its hide hooks.
  void Base_DestroyWindow(const WindowClass* type);
  /// Destroys every window that is not marked `dontDestroy`.
  void Base_DestroyAllWindow();
  void Base_ResetWindow(const WindowClass* type, UIWindowContextData data);
  /// Makes and prepares the window without showing it.
  engine::Ref<BaseWindow> Base_PreLoadWindow(const WindowClass* type);
  /// The made window of the class, shown or not, or empty.
  engine::Ref<BaseWindow> Base_GetWindow(const WindowClass* type) const;
  /// The shown windows in the map's order; none when no window is shown.
  std::optional<std::vector<engine::Ref<BaseWindow>>> Base_GetAllShownWindows() const;
  /// The shown window of the highest depth that may be the top window; of equal depths the first in the map.
  engine::Ref<BaseWindow> Base_GetCurrentTopWindow();
  engine::Ref<BaseWindow> Base_GetCurrentFocusWindow() { return Base_GetCurrentTopWindow(); }
  bool IsWindowShown(const WindowClass* type) const;
  bool IsWindowShown(int id) const { return m_ShownWindowsDic.Contains(id); }

 protected:
  /// The container of a band's windows; empty for an unknown band.
  virtual engine::Ref<engine::Node> GetTargetWindowRoot(UIWindowType type) = 0;
  /// The lowest sorting order of a band.
  virtual int GetTargetWindowBaseDepth(UIWindowType type) = 0;
  virtual engine::Ref<engine::Layout> LoadPrefab(std::string_view path);
  virtual void RemovePrefabCache(std::string_view path);

  /// Gives the back key to the top window.
  void Update() override;
  void OnDestroy() override;

  /// Registers a window that was in the UI root before the manager: initialised and placed, but not shown.
  void AdoptExistingWindow(BaseWindow& window);
  /// The same as the class forms, for the class of a window at hand.
  void HideWindowOf(const BaseWindow& window, bool isAnimate, Action onComplete, UIWindowContextData hideData) {
    HideById(IdOf(window), isAnimate, std::move(onComplete), std::move(hideData));
  }
  void DestroyWindowOf(const BaseWindow& window) { DestroyById(IdOf(window), NameOf(window)); }

 private:
  /// A hide asked for while the window's show was still running; it runs once that show has finished.
  struct PendingHide {
    bool isAnimate = true;
    Action onComplete;
    UIWindowContextData hideData;
  };
  struct ShowInProgress {
    bool inCall = false;  // Between the start of the show and its entry in the shown map.
    bool finished = false;
    std::optional<PendingHide> pending;
  };

  static int IdOf(const BaseWindow& window);
  static std::string NameOf(const BaseWindow& window);
  engine::Ref<BaseWindow> CreateWindow(const WindowClass* type);
  engine::Ref<BaseWindow> PrepareToShowWindow(const WindowClass* type, bool& accepted);
  /// The shown window of the id when it may be hidden now: empty when it is not shown or is locked.
  engine::Ref<BaseWindow> PrepareToHideWindow(int id);
  void HideById(int id, bool isAnimate, Action onComplete, UIWindowContextData hideData);
  void DestroyById(int id, const std::string& name);
  void EndInitWindow(BaseWindow& window, bool isExistOnInit);
  void AdjustWindowDepth(BaseWindow& window);
  void AddColliderBgForWindow(BaseWindow& window);
  void FinishShow(int id);
  void DetachAndDestroy(BaseWindow& window);

  WindowMap m_AllWindowsDic;
  WindowMap m_ShownWindowsDic;
  std::map<int, ShowInProgress> m_ShowsInProgress;
  bool m_CheckTopWindowFlag = true;
  engine::Ref<BaseWindow> m_TopWindowCache;
};

}  // namespace Game::UI::Core
