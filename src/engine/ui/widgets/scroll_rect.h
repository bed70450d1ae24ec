#pragma once

#include <glm/vec2.hpp>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/events/pointer_handlers.h"

namespace engine {

/// A viewport onto a larger content rectangle that the finger drags and the wheel scrolls, with inertia after a
/// fling and an elastic or clamped edge. Positions are the content's anchored position, in canvas units. The
/// viewport clips when it carries a `RectMask`.
///
/// Subclasses take the drag hooks, the late update and the content setter, and call through to them; the hooks
/// may also be called directly with an event forwarded from elsewhere. A drag step without a begin, a second begin,
/// an end without a begin and content that code moves or resizes during a drag or a fling are all taken in stride.
/// While disabled it neither moves nor takes drags.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<Node> Content() const { return content_; }
  void SetContent(Ref<Node> content) { content_ = content; }
  /// The clipping rectangle that the content moves in; the scroll rect's own node unless set.
  Ref<Node> Viewport() const;
  void SetViewport(Ref<Node> viewport) { viewport_ = viewport; }

  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool vertical) { vertical_ = vertical; }
  /// May change at any time, during a drag or a fling too.
  MovementType GetMovementType() const { return movement_type_; }
  void SetMovementType(MovementType type) { movement_type_ = type; }
  /// Seconds that an elastic edge takes to pull the content back.
  float Elasticity() const { return elasticity_; }
  void SetElasticity(float seconds) { elasticity_ = seconds; }
  bool Inertia() const { return inertia_; }
  void SetInertia(bool inertia) { inertia_ = inertia; }
  /// The share of the speed that a fling keeps after one second.
  float DecelerationRate() const { return deceleration_rate_; }
  void SetDecelerationRate(float rate) { deceleration_rate_ = rate; }
  float ScrollSensitivity() const { return scroll_sensitivity_; }
  void SetScrollSensitivity(float sensitivity) { scroll_sensitivity_ = sensitivity; }

  /// Canvas units per second.
  glm::vec2 Velocity() const { return velocity_; }
  void SetVelocity(glm::vec2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = {0, 0}; }
  bool IsDragging() const { return dragging_; }
  /// Whether a finger dragged some scroll rect, or one coasted after a fling, in this frame or the last.
  static bool AnyInMotion();

  /// 0 shows the content's left or bottom end, 1 its right or top end.
  glm::vec2 NormalizedPosition();
  void SetNormalizedPosition(glm::vec2 position);
  float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  float VerticalNormalizedPosition() { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
  virtual void SetNormalizedPosition(float value, int axis);

  /// Raised with the normalised position in every late update that moved or resized anything.
  Event<glm::vec2> on_value_changed;

  void OnInitializePotentialDrag(PointerEventData& event) override;
  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;
  void OnScroll(PointerEventData& event) override;
  /// Flings, pulls back elastic edges and raises `on_value_changed`.
  void LateUpdate() override;
  /// Every move of the content goes through here; an axis that does not scroll stays.
  virtual void SetContentAnchoredPosition(glm::vec2 position);

  void Bind(Fields& fields) override;
  void OnDisable() override;

 protected:
  /// Measures the viewport and the content again, both in the viewport's space.
  void UpdateBounds();
  /// How far the content, moved by `delta`, would have to go back to stay within its bounds.
  glm::vec2 CalculateOffset(glm::vec2 delta) const;

  Rect view_bounds_;
  Rect content_bounds_;

 private:
  bool MayScroll() const;
  float CanvasScale() const;

  Ref<Node> content_;
  Ref<Node> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movement_type_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float deceleration_rate_ = 0.135f;
  float scroll_sensitivity_ = 1;

  glm::vec2 velocity_{0, 0};
  bool dragging_ = false;
  glm::vec2 pointer_start_local_{0, 0};
  glm::vec2 content_start_{0, 0};
  glm::vec2 drag_placed_{0, 0};  // Where the last drag step left the content, to see whether code moved it since.

  glm::vec2 prev_position_{0, 0};
  Rect prev_view_bounds_;
  Rect prev_content_bounds_;
};

}  // namespace engine
