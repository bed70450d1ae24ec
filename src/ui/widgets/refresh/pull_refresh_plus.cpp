/*
 * Turns the end of an upward drag on a vertical list into two callbacks, one for stopping near the
 * bottom and one for reaching it. Awake subscribes to the scroll rect; the drag's start and end
 * decide whether the gesture counts, and one that counts keeps the near-bottom check running on
 * later scroll changes until the next drag begins. Both checks share one distance measure and one
 * timer.
 */
#include "ui/widgets/refresh/pull_refresh_plus.h"

#include <cmath>

#include "common/util/game_util.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/events/pointer_event.h"
#include "ui/widgets/drag/my_scroll_rect.h"

namespace Tessary::UI {

ENGINE_COMPONENT(PullRefreshPlus);

void PullRefreshPlus::Awake() {
  if (!m_sr) m_sr = GetNode().GetComponent<MyScrollRect>();
  if (!m_sr) return;
  if (m_sr->Horizontal()) {
    // Returning before the subscriptions is what keeps a horizontal list inert.
    m_sr.Reset();
    return;
  }
  m_sr->onBeginDrag.Add(this, &PullRefreshPlus::OnBeginDrag);
  m_sr->onEndDrag.Add(this, &PullRefreshPlus::OnEndDrag);
  m_sr->on_value_changed.Add(this, &PullRefreshPlus::OnValueChanged);
}

void PullRefreshPlus::OnBeginDrag(engine::PointerEventData& event) {
  m_recordV2 = event.position;
  m_checkNearBottom = false;
}

void PullRefreshPlus::OnEndDrag(engine::PointerEventData& event) {
  const glm::vec2 moved = event.position - m_recordV2;
  // A downward or mainly sideways move is dropped: (30, 20) fails because 20 < 30, (10, 80)
  // passes.
  if (moved.y < 0 || std::abs(moved.y) < std::abs(moved.x)) return;
  m_checkNearBottom = true;
  CheckNearBottom();
  CheckBottom();
}

void PullRefreshPlus::OnValueChanged(glm::vec2) {
  if (m_checkNearBottom) CheckNearBottom();
}

float PullRefreshPlus::DistanceToBottom() const {
  engine::Node* content = m_sr ? m_sr->Content().Get() : nullptr;
  if (!content) return 0;
  // Content 3000 high, anchored at y 1200 under a canvas 1600 high, leaves 3000 - 2800 = 200.
  return content->Size().y - (content->AnchoredPosition().y + GameUtil::GetUICanvasSize().y);
}

void PullRefreshPlus::CheckNearBottom() {
  const double now = engine::Time::GameTime();
  if (now - m_dragNearBottomTimer <= m_dragNearBottomTriggierInterval) return;
  if (DistanceToBottom() > m_dragNearBottomTriggierLimit) return;
  if (m_dragUpNearBottomAction) m_dragUpNearBottomAction();
  m_dragNearBottomTimer = now;
}

void PullRefreshPlus::CheckBottom() {
  // The interval is not tested here, so one release at the bottom can raise both actions; writing
  // the timer still postpones the next near-bottom one.
  if (DistanceToBottom() > 0) return;
  if (m_dragUpBottomAction) m_dragUpBottomAction();
  m_dragNearBottomTimer = engine::Time::GameTime();
}

void PullRefreshPlus::Bind(engine::Fields& fields) {
  fields("m_dragNearBottomTriggierLimit", m_dragNearBottomTriggierLimit)("m_dragNearBottomTriggierInterval",
                                                                         m_dragNearBottomTriggierInterval);
  fields.Optional("m_sr", m_sr);
}

}  // namespace Tessary::UI
