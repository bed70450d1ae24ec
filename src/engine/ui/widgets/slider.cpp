/*
 * Keeps a number within a range and mirrors it in the anchors of a fill and a handle node. Code
 * and pointer input both end in Set, which clamps, stores, redraws and then raises the event if
 * asked. A pointer position becomes a fraction of the area around the moving node, and
 * SetNormalizedValue turns that fraction into a value.
 */
#include "engine/ui/widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/enum_names.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/events/rect_utility.h"

namespace engine {
namespace {

// UpdateVisuals also runs when nothing has moved, and the comparison spares the node a needless
// write.
void SetAnchorsIfChanged(Node& node, glm::vec2 min, glm::vec2 max) {
  if (node.AnchorMin() != min || node.AnchorMax() != max) node.SetAnchors(min, max);
}

}  // namespace

ENGINE_COMPONENT(Slider);
ENGINE_ENUM(Slider::Direction, {{"LeftToRight", Slider::Direction::LeftToRight},
                                {"RightToLeft", Slider::Direction::RightToLeft},
                                {"BottomToTop", Slider::Direction::BottomToTop},
                                {"TopToBottom", Slider::Direction::TopToBottom}});

float Slider::Clamp(float value) const {
  // The limits may be given in either order; std::clamp needs the lower one first.
  const float low = std::min(min_value_, max_value_);
  const float high = std::max(min_value_, max_value_);
  value = std::clamp(value, low, high);
  return whole_numbers_ ? std::round(value) : value;
}

void Slider::Set(float value, bool send_callback) {
  const float clamped = Clamp(value);
  const bool changed = clamped != value_;
  value_ = clamped;
  // The visuals are redrawn even for an equal value, since the range may have changed, and before
  // the event, so handlers find the slider up to date.
  UpdateVisuals();
  if (changed && send_callback) on_value_changed.Raise(value_);
}

float Slider::NormalizedValue() const {
  // A range of almost no width counts as 0 instead of being divided by. An inverted range works:
  // from 10 to 0, the value 8 gives -2 / -10 = 0.2.
  if (std::abs(max_value_ - min_value_) < 1e-6f) return 0;
  return std::clamp((value_ - min_value_) / (max_value_ - min_value_), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float fraction) {
  SetValue(min_value_ + (max_value_ - min_value_) * std::clamp(fraction, 0.f, 1.f));
}

void Slider::SetMinValue(float value) {
  min_value_ = value;
  // The old value is fitted to the new range: with 5 stored and a maximum of 10, a minimum of 7
  // moves it to 7 and raises the event.
  Set(value_, true);
}

void Slider::SetMaxValue(float value) {
  max_value_ = value;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
  whole_numbers_ = whole;
  Set(value_, true);
}

void Slider::SetDirection(Direction direction) {
  direction_ = direction;
  UpdateVisuals();
}

void Slider::SetFillRect(Ref<Node> rect) {
  fill_rect_ = rect;
  UpdateVisuals();
}

void Slider::SetHandleRect(Ref<Node> rect) {
  handle_rect_ = rect;
  UpdateVisuals();
}

// At a fraction of 0.3, RightToLeft anchors the fill from 0.7 to 1 and puts both handle anchors at
// 0.7. The other axis stays stretched from 0 to 1.
void Slider::UpdateVisuals() {
  const int axis = AxisIndex();
  const float fraction = NormalizedValue();
  if (Node* fill = fill_rect_.Get()) {
    glm::vec2 min(0, 0), max(1, 1);
    if (Reversed()) {
      min[axis] = 1 - fraction;
    } else {
      max[axis] = fraction;
    }
    SetAnchorsIfChanged(*fill, min, max);
  }
  if (Node* handle = handle_rect_.Get()) {
    glm::vec2 min(0, 0), max(1, 1);
    min[axis] = max[axis] = Reversed() ? 1 - fraction : fraction;
    SetAnchorsIfChanged(*handle, min, max);
  }
}

bool Slider::MayDrag() const { return IsActiveAndEnabled() && IsInteractable(); }

void Slider::FollowPointer(const PointerEventData& event) {
  // The value follows the pointer along the area that the handle, or else the fill, moves in.
  Node* moving = handle_rect_ ? handle_rect_.Get() : fill_rect_.Get();
  Node* area = moving ? moving->ParentPtr() : nullptr;
  if (!area) return;
  const std::optional<glm::vec2> local = ScreenPointToLocalPoint(*area, event.position);
  const Rect rect = area->LocalRect();
  const int axis = AxisIndex();
  if (!local || rect.size[axis] <= 0) return;
  // In an area that starts at -100 and is 200 wide, a pointer at 50 with no grab offset gives 150
  // / 200 = 0.75, or 0.25 when reversed.
  const float fraction = std::clamp(((*local - grab_offset_)[axis] - rect.min[axis]) / rect.size[axis], 0.f, 1.f);
  SetNormalizedValue(Reversed() ? 1 - fraction : fraction);
}

void Slider::OnPointerDown(PointerEventData& event) {
  if (!MayDrag()) return;
  Selectable::OnPointerDown(event);
  grab_offset_ = {0, 0};
  Node* handle = handle_rect_.Get();
  // A press on the handle records the offset from its centre and leaves the value alone; a press
  // elsewhere moves the value at once.
  if (handle && RectContainsScreenPoint(*handle, event.position)) {
    if (const std::optional<glm::vec2> local = ScreenPointToLocalPoint(*handle, event.position)) {
      grab_offset_ = *local - handle->LocalRect().center();
    }
    return;
  }
  FollowPointer(event);
}

void Slider::OnInitializePotentialDrag(PointerEventData& event) { event.use_drag_threshold = false; }

void Slider::OnDrag(PointerEventData& event) {
  if (MayDrag()) FollowPointer(event);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Bind writes value_ without clamping, so it is fitted to the range here, silently, and the
  // rectangles are placed.
  Set(value_, false);
}

void Slider::Bind(Fields& fields) {
  Selectable::Bind(fields);
  fields("min_value", min_value_)("max_value", max_value_)("whole_numbers", whole_numbers_)("value", value_)(
      "direction", direction_);
  fields.Optional("fill_rect", fill_rect_).Optional("handle_rect", handle_rect_);
}

}  // namespace engine
