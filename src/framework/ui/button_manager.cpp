/*
 * Times two lists of buttons by the frame's delta time. A click entry disables its button at once,
 * and Update enables the button again and drops the entry when the interval has passed. A
 * long-press entry is not dropped by firing: once due, it fires on every update until it is
 * removed or its timing is started again.
 */
#include "framework/ui/button_manager.h"

#include <algorithm>

#include "engine/core/time.h"
#include "framework/ui/scale_button.h"

namespace Game::UI {

void ButtonManager::AddClickInterval(engine::Ref<engine::Button> btn, float interval) {
  if (!btn) return;
  btn->SetInteractable(false);
  auto found =
      std::find_if(m_btnList.begin(), m_btnList.end(), [&btn](const BtnItem& item) { return item.btn == btn; });
  if (found != m_btnList.end()) {
    // A button has one entry: adding it again 0.3 s into a 0.5 s cool-down makes it wait a full
    // new interval.
    found->timer = 0;
    found->interval = interval;
  } else {
    m_btnList.push_back(BtnItem{btn, 0, interval});
  }
}

void ButtonManager::AddLongPressItem(engine::Ref<ScaleButton> btn, float time) {
  if (!btn) return;
  auto found = std::find_if(m_longPressBtnList.begin(), m_longPressBtnList.end(),
                            [&btn](const PressBtnItem& item) { return item.btn == btn; });
  if (found != m_longPressBtnList.end()) {
    found->timer = 0;
    found->interval = time;
  } else {
    m_longPressBtnList.push_back(PressBtnItem{btn, 0, time});
  }
}

void ButtonManager::RemoveLongPressItem(engine::Ref<ScaleButton> btn) {
  std::erase_if(m_longPressBtnList, [&btn](const PressBtnItem& item) { return item.btn == btn; });
}

void ButtonManager::Update() {
  const float dt = engine::Time::DeltaTime();
  for (auto it = m_btnList.begin(); it != m_btnList.end();) {
    it->timer += dt;
    // The entry of a destroyed button goes at once, without waiting for the interval.
    if (!it->btn || it->timer >= it->interval) {
      if (it->btn) it->btn->SetInteractable(true);
      it = m_btnList.erase(it);
    } else {
      ++it;
    }
  }
  // A long press may remove entries, so the walk goes over a copy.
  for (PressBtnItem& item : m_longPressBtnList) item.timer += dt;
  for (const PressBtnItem& item : std::vector<PressBtnItem>(m_longPressBtnList)) {
    if (item.timer >= item.interval && item.btn) item.btn->OnTriggerLongPress();
  }
  std::erase_if(m_longPressBtnList, [](const PressBtnItem& item) { return !item.btn; });
}

}  // namespace Game::UI
