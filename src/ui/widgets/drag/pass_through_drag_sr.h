#pragma once

#include "engine/scene/component.h"

namespace engine {
class ScrollRect;
struct PointerEventData;
}  // namespace engine

namespace Tessary::UI {

class DragCallBackScrollRect;

/// Hands a mostly sideways drag on an inner list to the list behind it; a mostly upright one stays with the inner
/// list for the rest of the gesture.
class PassThroughDragSr : public engine::Component {
 public:
  void Start() override;
  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::ScrollRect> behindSr;
  engine::Ref<DragCallBackScrollRect> childSr;

 private:
  void OnChildBeginDrag(engine::PointerEventData& event);
  void OnChildDrag(engine::PointerEventData& event);
  void OnChildEndDrag(engine::PointerEventData& event);

  bool behindDrag = false;
  bool lockBehindDrag = false;
};

}  // namespace Tessary::UI
