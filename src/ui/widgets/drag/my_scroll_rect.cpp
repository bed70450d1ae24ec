#include "ui/widgets/drag/my_scroll_rect.h"

namespace Tessary::UI {

// The framework has a scroll rectangle of this name for its own lists; layouts name this one by what it does.
[[maybe_unused]] const bool kRegistered = engine::ComponentTypes::Register<MyScrollRect>("ReportingScrollRect");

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
