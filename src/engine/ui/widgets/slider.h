#pragma once

#include <glm/vec2.hpp>

#include "engine/core/event.h"
#include "engine/ui/widgets/selectable.h"

namespace engine {

class Node;

/// A value between a minimum and a maximum, set by pressing or dragging along the slider. The fill rectangle
/// stretches up to the value and the handle rectangle sits at it.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float Value() const { return value_; }
  /// Clamps the value (and rounds it when whole numbers are on) and raises `on_value_changed` when it changes,
  /// from code as from a drag.
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  /// The value as a fraction of the way from the minimum to the maximum.
  float NormalizedValue() const;
  void SetNormalizedValue(float fraction);

  float MinValue() const { return min_value_; }
  float MaxValue() const { return max_value_; }
  void SetMinValue(float value);
  void SetMaxValue(float value);
  bool WholeNumbers() const { return whole_numbers_; }
  void SetWholeNumbers(bool whole);
  Direction GetDirection() const { return direction_; }
  void SetDirection(Direction direction);

  Ref<Node> FillRect() const { return fill_rect_; }
  void SetFillRect(Ref<Node> rect);
  Ref<Node> HandleRect() const { return handle_rect_; }
  void SetHandleRect(Ref<Node> rect);

  /// Raised with the new value.
  Event<float> on_value_changed;

  void OnPointerDown(PointerEventData& event) override;
  void OnInitializePotentialDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void Bind(Fields& fields) override;
  void OnEnable() override;

 private:
  void Set(float value, bool send_callback);
  float Clamp(float value) const;
  bool Reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }
  int AxisIndex() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
  bool MayDrag() const;
  void UpdateVisuals();
  void FollowPointer(const PointerEventData& event);

  float min_value_ = 0;
  float max_value_ = 1;
  bool whole_numbers_ = false;
  float value_ = 0;
  Direction direction_ = Direction::LeftToRight;
  Ref<Node> fill_rect_;
  Ref<Node> handle_rect_;
  glm::vec2 grab_offset_{0, 0};  // Where on the handle it was grabbed, so that it does not jump.
};

}  // namespace engine
