/*
 * Queues pop-ups by scene and shows them one after another. Callers add entries and switch scenes
 * on or off; Update does the showing, once a frame, and frees a scene's slot when its window has
 * been hidden.
 */
#include "framework/popups/pop_window_manager.h"

#include "framework/windows/base_window.h"
#include "framework/windows/ui_manager.h"

namespace Game::UI {

void PopWindowManager::OnInit() {
  for (PopWindowScene scene : {PopWindowScene::Main, PopWindowScene::Paint, PopWindowScene::Other}) {
    // Every scene starts inactive, so entries wait until SetActive is called.
    m_itemDic[scene] = PopWindowListItem{scene};
  }
}

void PopWindowManager::AddWindow(PopWindowScene scene, const WindowClass* type, UIWindowContextData data,
                                 CheckFun checkFun) {
  auto found = m_itemDic.find(scene);
  if (found == m_itemDic.end()) return;
  found->second.winList.push_back(PopWindowInfo{type, std::move(data), std::move(checkFun)});
}

void PopWindowManager::SetActive(PopWindowScene scene, bool flag) {
  auto found = m_itemDic.find(scene);
  if (found == m_itemDic.end()) return;
  found->second.active = flag;
  if (scene == PopWindowScene::Main || scene == PopWindowScene::Paint) CheckNeedEnterOtherScene();
}

bool PopWindowManager::GetActive(PopWindowScene scene) const {
  auto found = m_itemDic.find(scene);
  return found != m_itemDic.end() && found->second.active;
}

void PopWindowManager::CheckNeedEnterOtherScene() {
  // Overwrites a value set by hand: with `Main` off and `Paint` on, `Other` goes off; with both
  // off it goes on.
  m_itemDic[PopWindowScene::Other].active =
      !m_itemDic[PopWindowScene::Main].active && !m_itemDic[PopWindowScene::Paint].active;
}

const PopWindowManager::PopWindowListItem* PopWindowManager::Item(PopWindowScene scene) const {
  auto found = m_itemDic.find(scene);
  return found == m_itemDic.end() ? nullptr : &found->second;
}

bool PopWindowManager::IsExistWindow(PopWindowScene scene) const {
  const PopWindowListItem* item = Item(scene);
  return item && (item->curWindow || !item->winList.empty());
}

bool PopWindowManager::IsExistWindow() const {
  for (const auto& [scene, item] : m_itemDic) {
    if (IsExistWindow(scene)) return true;
  }
  return false;
}

bool PopWindowManager::HasClass(PopWindowScene scene, const WindowClass* type) const {
  const PopWindowListItem* item = Item(scene);
  if (!item) return false;
  // The shown window is tested with IsInstance, the waiting entries by their exact class.
  if (const BaseWindow* current = item->curWindow.Get(); current && type->IsInstance(*current)) return true;
  for (const PopWindowInfo& info : item->winList) {
    if (info.winType == type) return true;
  }
  return false;
}

void PopWindowManager::Update() {
  // Slots are freed before the showing loop, so a successor can appear in the same frame.
  for (auto& [scene, item] : m_itemDic) {
    if (item.curWindow && !item.curWindow->GetNode().ActiveSelf()) item.curWindow.Reset();
  }
  for (PopWindowScene scene : {PopWindowScene::Main, PopWindowScene::Paint, PopWindowScene::Other}) {
    PopWindowListItem& item = m_itemDic[scene];
    // Entries of a held-back scene stay queued in order.
    if (!item.active || item.curWindow || m_stop || item.winList.empty()) continue;
    PopWindowInfo info = std::move(item.winList.front());
    // The entry leaves the queue before its check, so it is not tried again whatever the outcome.
    item.winList.pop_front();
    // A refusal uses up the scene's turn for this frame: if the first two of three entries refuse,
    // the third is asked in the third frame.
    if (info.checkFun && !info.checkFun()) continue;
    item.curWindow = UIManager::Instance()->ShowWindow(info.winType, std::move(info.data));
  }
}

}  // namespace Game::UI
