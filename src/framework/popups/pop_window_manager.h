#pragma once

#include <deque>
#include <functional>
#include <map>

#include "engine/core/object.h"
#include "framework/singleton/engine_singleton.h"
#include "framework/windows/ui_window_context_data.h"
#include "framework/windows/window_class.h"

namespace Game::UI {

class BaseWindow;

/// The situations whose pop-ups queue apart.
enum class PopWindowScene { Main = 0, Paint = 1, Other = 2 };

/// The queue of pop-ups that must not overlap. Each scene shows at most one queued pop-up at a time, and only while
/// it is active; its next entry shows in the first frame after the current one is hidden. An entry's precondition
/// is asked only when its turn comes, and a false answer drops the entry. The stop flag holds back every scene.
/// `Other` is active exactly when neither `Main` nor `Paint` is, unless set by hand. Main thread only.
///
///   PopWindowManager::Instance()->AddWindow<Panel_RateUs>(PopWindowScene::Main, {}, [] { return !rated; });
class PopWindowManager final : public EngineSingleton<PopWindowManager> {
 public:
  using CheckFun = std::function<bool()>;

  struct PopWindowInfo {
    const WindowClass* winType = nullptr;
    UIWindowContextData data;
    CheckFun checkFun;
  };
  struct PopWindowListItem {
    PopWindowScene scene = PopWindowScene::Main;
    bool active = false;
    engine::Ref<BaseWindow> curWindow;
    std::deque<PopWindowInfo> winList;
  };

  /// Queues window class T on the scene; the same class may wait more than once.
  template <typename T>
  void AddWindow(PopWindowScene scene, UIWindowContextData data = {}, CheckFun checkFun = {}) {
    AddWindow(scene, WindowClass::Of<T>(), std::move(data), std::move(checkFun));
  }
  void AddWindow(PopWindowScene scene, const WindowClass* type, UIWindowContextData data, CheckFun checkFun);

  /// Turns a scene on or off; for `Main` and `Paint` it then works out `Other` again.
  void SetActive(PopWindowScene scene, bool flag);
  bool GetActive(PopWindowScene scene) const;

  /// Whether the scene shows a queued pop-up or has entries waiting.
  bool IsExistWindow(PopWindowScene scene) const;
  bool IsExistWindow() const;
  template <typename T>
  bool IsExistWindow(PopWindowScene scene) const {
    return HasClass(scene, WindowClass::Of<T>());
  }
  template <typename T>
  bool IsExistWindow() const {
    for (const auto& [scene, item] : m_itemDic) {
      if (HasClass(scene, WindowClass::Of<T>())) return true;
    }
    return false;
  }

  bool Stop() const { return m_stop; }
  void Stop(bool stop) { m_stop = stop; }

  const PopWindowListItem* Item(PopWindowScene scene) const;

 protected:
  void Update() override;

 private:
  friend class EngineSingleton<PopWindowManager>;
  void OnInit() override;
  void CheckNeedEnterOtherScene();
  bool HasClass(PopWindowScene scene, const WindowClass* type) const;

  std::map<PopWindowScene, PopWindowListItem> m_itemDic;
  bool m_stop = false;
};

}  // namespace Game::UI
