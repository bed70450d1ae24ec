#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace CFrameWork {

/// A scroll rectangle that nests: it lets drags that run mostly across its direction go by (so an enclosing
/// scroller can take them), can hold back the start of a drag until the finger has gone a distance, times its
/// drags and can pass them on to other scroll rectangles.
class MyScrollRect : public engine::ScrollRect {
 public:
  using Handler = std::function<void(engine::PointerEventData&)>;

  Handler onDragBegin;
  Handler onDraging;
  Handler onDragEnd;

  bool OpenMinDisLimit = false;
  /// Screen points between the press and the finger before a held-back drag starts.
  float MinDisLimit = 50;
  bool MaskOnBeginDrag = false;
  bool OpenAutoSendScrollEvent = false;
  std::vector<engine::Ref<MyScrollRect>> sendList;
  bool OpenXIgnore = true;

  bool Ignore() const { return ignore; }
  bool AllowPlayerTouch() const { return _allowPlayerTouch; }
  void AllowPlayerTouch(bool allow) { _allowPlayerTouch = allow; }
  float totalDragTime() const { return m_dragEndTime - m_dragStartTime; }

  void OnBeginDrag(engine::PointerEventData& event) override;
  void OnDrag(engine::PointerEventData& event) override;
  void OnEndDrag(engine::PointerEventData& event) override;
  /// The same handling for a drag forwarded from elsewhere: no touch check, no timing, nothing passed on.
  void CallOnBeginDrag(engine::PointerEventData& event);
  void CallOnDrag(engine::PointerEventData& event);
  void CallOnEndDrag(engine::PointerEventData& event);
  /// Works out whether the current drag runs across this scroller's direction.
  void CheckSection(const engine::PointerEventData& event);

  void Bind(engine::Fields& fields) override;

 private:
  bool FarEnough(const engine::PointerEventData& event) const;

  bool ignore = false;
  bool _allowPlayerTouch = true;
  float m_dragStartTime = 0;
  float m_dragEndTime = 0;
};

}  // namespace CFrameWork
