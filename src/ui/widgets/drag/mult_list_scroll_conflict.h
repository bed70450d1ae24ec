#pragma once

#include "engine/scene/component.h"
#include "engine/ui/events/pointer_handlers.h"

namespace engine {
class ScrollRect;
}

namespace Tessary::UI {

/// Beside an inner scroll rectangle, hands a drag whose first movement runs along the other list's direction to
/// that list, from its begin to its end.
class MultListScrollConflict : public engine::Component,
                               public engine::IBeginDragHandler,
                               public engine::IDragHandler,
                               public engine::IEndDragHandler {
 public:
  enum class GesTureType { Horizontal = 0, Vertical = 1, Other = 2 };

  void SetOtherSrollRectType(GesTureType type) { otherScrollRectDir = type; }
  /// Sideways when the movement is more sideways than upright, else upright.
  static GesTureType getShoushiCondition(const engine::PointerEventData& event);

  void Awake() override;
  void OnBeginDrag(engine::PointerEventData& event) override;
  void OnDrag(engine::PointerEventData& event) override;
  void OnEndDrag(engine::PointerEventData& event) override;
  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::ScrollRect> otherScrollRect;
  bool IsAutoSetOtherScrollRectDir = true;
  GesTureType otherScrollRectDir = GesTureType::Other;

 private:
  bool Passing() const { return curDir == otherScrollRectDir && otherScrollRect; }

  GesTureType curDir = GesTureType::Other;
};

}  // namespace Tessary::UI
