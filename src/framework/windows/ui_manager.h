#pragma once

#include <functional>
#include <map>
#include <optional>
#include <type_traits>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "framework/windows/base_ui_manager.h"
#include "framework/windows/base_window.h"
#include "framework/windows/window_class.h"

namespace engine {
class Canvas;
class CanvasScaler;
class Node;
}  // namespace engine

namespace Game::UI {

class UICamera;
class UIManager;

}  // namespace Game::UI

namespace Game::UI::Core {
extern template class BaseUIManager<UIManager>;
}

namespace Game::UI {

/// The app's window manager: it finds or makes the UI root, keeps one container per window band under the root
/// canvas, and shows, hides, resets, preloads and destroys windows by class. Shown windows stack upwards in their
/// band; the top window gets the back key every frame. Main thread only.
///
///   UIManager::Instance()->ShowWindow<Panel_MessageBox>(data);
///   UIManager::Instance()->HideWindow<Panel_MessageBox>([] { ... });
class UIManager final : public Core::BaseUIManager<UIManager> {
 public:
  struct WindowRootInfo {
    engine::Ref<engine::Node> root;  ///< Made when first needed.
    int startDepth = 0;
  };

  engine::Ref<BaseWindow> ShowWindow(const WindowClass* windowType) { return ShowWindow(windowType, {}); }
  engine::Ref<BaseWindow> ShowWindow(const WindowClass* windowType, UIWindowContextData showData) {
    return Base_ShowWindow(windowType, true, {}, std::move(showData));
  }
  template <typename T>
  engine::Ref<T> ShowWindow(UIWindowContextData showData = {}) {
    return ShowWindow<T>(true, std::move(showData));
  }
  template <typename T>
  engine::Ref<T> ShowWindow(bool isAnimate, UIWindowContextData showData = {}) {
    return engine::Cast<T>(Base_ShowWindow(WindowClass::Of<T>(), isAnimate, {}, std::move(showData)));
  }
  /// `onComplete` runs once the show has finished, enter animation included.
  template <typename T>
  engine::Ref<T> ShowWindow(Action onComplete, UIWindowContextData showData = {}) {
    return engine::Cast<T>(Base_ShowWindow(WindowClass::Of<T>(), true, std::move(onComplete), std::move(showData)));
  }
  /// Shows after `delay` seconds of game time; a negative delay waits 0 seconds.
  template <typename T>
  void ShowWindowDelay(float delay, UIWindowContextData showData = {}) {
    StartRoutine(ShowLater(WindowClass::Of<T>(), delay, std::move(showData)));
  }

  void HideWindow(const WindowClass* windowType) { Base_HideWindow(windowType, true, {}, {}); }
  void HideWindow(engine::Ref<BaseWindow> window, bool isAnimate, UIWindowContextData hideData = {});
  void HideWindow(engine::Ref<BaseWindow> window, Action onComplete, UIWindowContextData hideData = {});
  template <typename T>
  void HideWindow(bool isAnimate = true, UIWindowContextData hideData = {}) {
    Base_HideWindow(WindowClass::Of<T>(), isAnimate, {}, std::move(hideData));
  }
  template <typename T>
  void HideWindow(Action onComplete, UIWindowContextData hideData = {}) {
    Base_HideWindow(WindowClass::Of<T>(), true, std::move(onComplete), std::move(hideData));
  }
  /// An animated hide, then the window's destruction one frame later. A window that is not shown stays.
  template <typename T>
  void HideWindowAndDestroy() {
    HideThenDestroy(WindowClass::Of<T>());
  }
  void HideAllWindow(bool includeFixed) { Base_HideAllWindow(includeFixed); }

  void DestroyWindow(engine::Ref<BaseWindow> window);
  template <typename T>
  void DestroyWindow() {
    Base_DestroyWindow(WindowClass::Of<T>());
  }
  void DestroyAllWindow() { Base_DestroyAllWindow(); }

  template <typename T>
  void ResetWindow(UIWindowContextData data = {}) {
    Base_ResetWindow(WindowClass::Of<T>(), std::move(data));
  }
  template <typename T>
  engine::Ref<T> PreLoadWindow() {
    return engine::Cast<T>(Base_PreLoadWindow(WindowClass::Of<T>()));
  }
  /// The shown window; a hidden one, shown first when `autoShowIfNotShown`; or, when there is none yet, a new one
  /// shown when `autoCreateIfNotExist`.
  template <typename T>
  engine::Ref<T> GetWindow(bool autoCreateIfNotExist = false, bool autoShowIfNotShown = false) {
    engine::Ref<T> window = engine::Cast<T>(Base_GetWindow(WindowClass::Of<T>()));
    if (window) {
      if (IsWindowShown<T>() || !autoShowIfNotShown) return window;
      return ShowWindow<T>();
    }
    return autoCreateIfNotExist ? ShowWindow<T>() : engine::Ref<T>();
  }
  using BaseUIManager::IsWindowShown;
  template <typename T>
  bool IsWindowShown() const {
    return IsWindowShown(WindowClass::Of<T>());
  }
  std::optional<std::vector<engine::Ref<BaseWindow>>> GetAllShownWindows() const { return Base_GetAllShownWindows(); }
  engine::Ref<BaseWindow> GetCurrentTopWindow() { return Base_GetCurrentTopWindow(); }

  /// The root canvas's size in canvas units; the screen's size when there is no root canvas.
  glm::vec2 GetCanvasActiveSize() const;
  /// The root canvas scaler's reference resolution; the screen's size when there is none.
  glm::vec2 GetCanvasDesignResolution() const;
  engine::Ref<engine::Node> Root() const { return uiRootTrans; }
  engine::Ref<UICamera> uiCamera() const { return m_uiCamera; }
  engine::Ref<engine::Canvas> RootCanvas() const { return m_uiRootCanvas; }

 protected:
  engine::Ref<engine::Node> GetTargetWindowRoot(UIWindowType type) override;
  int GetTargetWindowBaseDepth(UIWindowType type) override;

 private:
  friend class EngineSingleton<UIManager>;
  void OnInit() override;
  void FindUIRoot();
  engine::Routine ShowLater(const WindowClass* type, float delay, UIWindowContextData showData);
  engine::Routine DestroyNextFrame(const WindowClass* type);
  void HideThenDestroy(const WindowClass* type);

  engine::Ref<engine::Node> uiRootTrans;
  engine::Ref<engine::Canvas> m_uiRootCanvas;
  engine::Ref<engine::CanvasScaler> m_uiRootCanvasScaler;
  engine::Ref<UICamera> m_uiCamera;
  std::map<UIWindowType, WindowRootInfo> m_WindowRootDic;
};

}  // namespace Game::UI
