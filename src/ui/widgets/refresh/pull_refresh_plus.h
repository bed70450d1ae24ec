#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "ui/widgets/core/handler.h"

namespace engine {
struct PointerEventData;
}

namespace Tessary::UI {

class MyScrollRect;

/// Raises an action when an upward drag of a vertical list ends near its bottom, at most once a second, and another
/// when it ends at the bottom itself. On a horizontal list it does nothing.
class PullRefreshPlus final : public engine::Component {
 public:
  /// The farthest from the content's bottom that a drag may end and count as near it.
  float m_dragNearBottomTriggierLimit = 1000;
  /// The least seconds between two near-bottom actions.
  float m_dragNearBottomTriggierInterval = 1;

  Handler<void()> m_dragUpNearBottomAction;
  Handler<void()> m_dragUpBottomAction;

  void Awake() override;
  void Bind(engine::Fields& fields) override;

 private:
  void OnBeginDrag(engine::PointerEventData& event);
  void OnEndDrag(engine::PointerEventData& event);
  void OnValueChanged(glm::vec2 position);
  /// How far the content's bottom still is below the bottom of the canvas.
  float DistanceToBottom() const;
  void CheckNearBottom();
  void CheckBottom();

  // Far enough back that the first drag near the bottom counts.
  double m_dragNearBottomTimer = -1e9;
  glm::vec2 m_recordV2{0, 0};
  bool m_checkNearBottom = false;
  engine::Ref<MyScrollRect> m_sr;
};

}  // namespace Tessary::UI
