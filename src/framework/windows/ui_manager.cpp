/*
 * Locates or creates the UI root, then finds its canvas, scaler and camera, and prepares one
 * container per window type. Windows already under the root are adopted at start-up. The remaining
 * methods forward show, hide and destroy requests to the shared base manager, some of them after a
 * delay.
 */
#include "framework/windows/ui_manager.h"

#include "engine/core/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "framework/pools/collection_pools.h"
#include "framework/ui/ui_camera.h"
#include "framework/windows/base_ui_manager_impl.h"

namespace Game::UI {

namespace Core {
// Generates the base manager's members for UIManager in this translation unit, where the
// implementation header is included.
template class BaseUIManager<UIManager>;
}

namespace {

constexpr std::string_view kUIRootName = "UI Root";
constexpr std::string_view kUICameraName = "UICamera";

bool IsExcludedTag(const std::string& tag) {
  for (std::string_view excluded : UIResourceDefine::excludeTagsForUIRoot) {
    if (excluded == tag) return true;
  }
  return false;
}

/// The first root canvas of the loaded scenes, in the engine's order, whose tag is not excluded and which has a
/// parent: that parent is the UI root.
engine::Ref<engine::Node> RootFromCanvases() {
  engine::Ref<engine::Node> found;
  engine::Scenes::ForEachRoot([&found](engine::Node& top) {
    // The callback cannot end the walk, so once a root is found the later ones return at once.
    if (found) return;
    for (const engine::Ref<engine::Canvas>& canvas : top.GetComponentsInChildren<engine::Canvas>()) {
      if (!canvas->IsRoot() || IsExcludedTag(canvas->GetNode().Tag())) continue;
      if (engine::Ref<engine::Node> parent = canvas->GetNode().Parent()) {
        found = parent;
        return;
      }
    }
  });
  return found;
}

}  // namespace

// Tries each source only while the root is still empty: one already set, then a node by name, then
// the canvases in the scenes, then the prefab.
void UIManager::FindUIRoot() {
  if (!uiRootTrans) uiRootTrans = engine::Scenes::Find(kUIRootName);
  if (!uiRootTrans) uiRootTrans = RootFromCanvases();
  if (!uiRootTrans) {
    if (engine::Ref<engine::Layout> prefab = LoadPrefab(UIResourceDefine::uiRootPrefabPath)) {
      engine::Result<engine::Ref<engine::Node>> root = prefab->Instantiate();
      if (root) {
        uiRootTrans = *root;
        // Gives the instance the name that the lookup above searches for.
        uiRootTrans->SetName(std::string(kUIRootName));
      } else {
        Debuger::LogError(root.message());
      }
    }
  }
  if (!uiRootTrans) return;
  // Looks at direct children only and stops at the first one with a canvas.
  for (size_t i = 0; i < uiRootTrans->ChildCount() && !m_uiRootCanvas; ++i) {
    m_uiRootCanvas = uiRootTrans->ChildAt(i).GetComponent<engine::Canvas>();
  }
}

// Needs both a root and a canvas. If either is missing it logs an error and returns before the
// window types are registered and existing windows adopted.
void UIManager::OnInit() {
  FindUIRoot();
  if (!uiRootTrans) {
    Debuger::LogError("UIManager : Can not find UIRoot!");
    return;
  }
  if (!m_uiRootCanvas) {
    Debuger::LogError("UIManager : Can not find Canvas Root!");
    return;
  }
  m_uiRootCanvasScaler = m_uiRootCanvas->GetNode().GetComponent<engine::CanvasScaler>();

  if (engine::Ref<engine::Node> camera = uiRootTrans->FindChild(kUICameraName)) {
    m_uiCamera = camera->GetComponent<UICamera>();
  }
  // Falls back to the first direct child with a UICamera when the named node is absent or lacks
  // one.
  for (size_t i = 0; i < uiRootTrans->ChildCount() && !m_uiCamera; ++i) {
    m_uiCamera = uiRootTrans->ChildAt(i).GetComponent<UICamera>();
  }

  // The numeric value of the type serves as its starting depth, and the container stays empty
  // until first requested.
  for (const auto& [type, name] : kUIWindowTypes) m_WindowRootDic[type] = WindowRootInfo{{}, static_cast<int>(type)};

  auto windows = ListPool<engine::Ref<BaseWindow>>::Pop();
  *windows = uiRootTrans->GetComponentsInChildren<BaseWindow>(true);
  for (const engine::Ref<BaseWindow>& window : *windows) {
    if (window) AdoptExistingWindow(*window);
  }
  ListPool<engine::Ref<BaseWindow>>::Push(std::move(windows));

  // Only a root without a parent is marked to survive scene loads.
  if (!uiRootTrans->ParentPtr()) engine::Scenes::KeepAcrossLoads(*uiRootTrans);
}

// Creates the container on first request and reuses it afterwards. An unregistered type or a
// missing canvas gives an empty reference.
engine::Ref<engine::Node> UIManager::GetTargetWindowRoot(UIWindowType type) {
  auto found = m_WindowRootDic.find(type);
  if (found == m_WindowRootDic.end() || !m_uiRootCanvas) return {};
  WindowRootInfo& info = found->second;
  if (!info.root) {
    engine::Ref<engine::Node> container = engine::Node::Create(std::string(UIWindowTypeName(type)) + "Root");
    UITools::AddChildToTarget(m_uiRootCanvas->NodeRef(), container, true, true);
    // Anchors at opposite corners with zero offsets stretch the container over the whole canvas.
    container->SetAnchors({0, 0}, {1, 1});
    container->SetOffsetMin({0, 0});
    container->SetOffsetMax({0, 0});
    info.root = container;
  }
  return info.root;
}

int UIManager::GetTargetWindowBaseDepth(UIWindowType type) {
  auto found = m_WindowRootDic.find(type);
  return found == m_WindowRootDic.end() ? 1 : found->second.startDepth;
}

void UIManager::HideWindow(engine::Ref<BaseWindow> window, bool isAnimate, UIWindowContextData hideData) {
  if (window) HideWindowOf(*window, isAnimate, {}, std::move(hideData));
}

// Hiding with a completion is always animated.
void UIManager::HideWindow(engine::Ref<BaseWindow> window, Action onComplete, UIWindowContextData hideData) {
  if (window) HideWindowOf(*window, true, std::move(onComplete), std::move(hideData));
}

void UIManager::DestroyWindow(engine::Ref<BaseWindow> window) {
  if (window) DestroyWindowOf(*window);
}

// Converts screen pixels to canvas units: 1920 by 1080 at a scale factor of 1.5 gives 1280 by 720.
// Without a canvas the screen size is returned unscaled.
glm::vec2 UIManager::GetCanvasActiveSize() const {
  if (!m_uiRootCanvas) return engine::Screen::Size();
  return engine::Screen::Size() / m_uiRootCanvas->ScaleFactor();
}

glm::vec2 UIManager::GetCanvasDesignResolution() const {
  return m_uiRootCanvasScaler ? m_uiRootCanvasScaler->ReferenceResolution() : engine::Screen::Size();
}

// The data is taken by value, so the coroutine holds its own copy through the wait. A negative
// delay counts as zero.
engine::Routine UIManager::ShowLater(const WindowClass* type, float delay, UIWindowContextData showData) {
  co_await engine::Seconds(std::max(delay, 0.0f));
  Base_ShowWindow(type, true, {}, std::move(showData));
}

engine::Routine UIManager::DestroyNextFrame(const WindowClass* type) {
  co_await engine::NextFrame{};
  Base_DestroyWindow(type);
}

// The hide's completion only starts a routine, so the window is destroyed a frame later and not
// inside that callback. The class pointer is held raw throughout and must stay valid until then.
void UIManager::HideThenDestroy(const WindowClass* type) {
  engine::Ref<UIManager> self(this);
  Base_HideWindow(type, true,
                  [self, type] {
                    if (self) self->StartRoutine(self->DestroyNextFrame(type));
                  },
                  {});
}

}  // namespace Game::UI
