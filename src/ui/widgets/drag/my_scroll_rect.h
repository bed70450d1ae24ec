#pragma once

#include "engine/core/event.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace Tessary::UI {

/// A scroll rectangle that tells of its drags after handling each.
class MyScrollRect : public engine::ScrollRect {
 public:
  engine::Event<engine::PointerEventData&> onBeginDrag;
  engine::Event<engine::PointerEventData&> onDrag;
  engine::Event<engine::PointerEventData&> onEndDrag;

  void OnBeginDrag(engine::PointerEventData& event) override;
  void OnDrag(engine::PointerEventData& event) override;
  void OnEndDrag(engine::PointerEventData& event) override;
};

}  // namespace Tessary::UI
