#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace Tessary::UI {

/// A scroll rectangle that reports its drags and can let go of the finger while still reporting, so that another
/// list may take over the gesture. A pause of the game ends a drag in progress.
class DragCallBackScrollRect : public engine::ScrollRect {
 public:
  engine::Event<engine::PointerEventData&> onBeginDrag;
  engine::Event<engine::PointerEventData&> onDrag;
  engine::Event<engine::PointerEventData&> onEndDrag;

  bool IsDragging() const { return isDragging; }
  /// Stops moving itself and ends its own drag, while the reports go on.
  void UnativeDragging();
  void ActiveDragging() { doNotDragSelf = false; }
  /// Ends this list's drag with the last event seen.
  void ReleaseDrag();
  bool DoNotDragSelf() const { return doNotDragSelf; }
  /// The scroll rectangle's own end of drag, without the reports.
  void BaseEndDrag(engine::PointerEventData& event) { engine::ScrollRect::OnEndDrag(event); }

  void OnBeginDrag(engine::PointerEventData& event) override;
  void OnDrag(engine::PointerEventData& event) override;
  void OnEndDrag(engine::PointerEventData& event) override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnPauseGame();

  bool isDragging = false;
  bool doNotDragSelf = false;
  int draggingID = 0;
  std::optional<engine::PointerEventData> lastData;
};

}  // namespace Tessary::UI
