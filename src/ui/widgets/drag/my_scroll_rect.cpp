#include "ui/widgets/drag/my_scroll_rect.h"

namespace Tessary::UI {

ENGINE_COMPONENT(MyScrollRect);

void MyScrollRect::OnBeginDrag(engine::PointerEventData& event) {
  engine::ScrollRect::OnBeginDrag(event);
  onBeginDrag.Raise(event);
}

void MyScrollRect::OnDrag(engine::PointerEventData& event) {
  engine::ScrollRect::OnDrag(event);
  onDrag.Raise(event);
}

void MyScrollRect::OnEndDrag(engine::PointerEventData& event) {
  engine::ScrollRect::OnEndDrag(event);
  onEndDrag.Raise(event);
}

}  // namespace Tessary::UI
