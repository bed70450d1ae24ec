/*
 * Moves a content node within a viewport in answer to drags, the wheel, inertia and calls from
 * code. These paths measure both rectangles in the viewport's space, work out a new anchored
 * position, correct it where the movement type asks for it, and hand it to
 * `SetContentAnchoredPosition`. Drag events only place the content; the late update derives a
 * velocity from how far it went, and spends it on a fling once the drag ends. The same update
 * compares against the last reported state to decide whether to raise the change event.
 */
#include "engine/ui/widgets/scroll_rect.h"

#include <cmath>
#include <optional>

#include <glm/common.hpp>

#include "engine/core/time.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/events/rect_utility.h"

namespace engine {
namespace {

constexpr float kStopSpeed = 1;           // Canvas units per second below which a fling stops.
constexpr float kSettleDistance = 0.01f;  // An elastic pull-back this close to the edge snaps onto it.

// How far content dragged `overshoot` past its edge shows past it: less and less the further it goes.
float RubberDelta(float overshoot, float view_size) {
  if (view_size <= 0) return 0;
  // The result approaches `view_size` but does not reach it: with a view of 100, an overshoot of
  // 100 shows about 35.5, from (1 - 1 / 1.55) * 100.
  return (1 - 1 / (std::abs(overshoot) * 0.55f / view_size + 1)) * view_size * (overshoot < 0 ? -1.f : 1.f);
}

// A critically damped spring from `current` to `target` that takes about `smooth_time` seconds.
float SmoothDamp(float current, float target, float& velocity, float smooth_time, float dt) {
  smooth_time = std::max(0.0001f, smooth_time);
  const float omega = 2 / smooth_time;
  const float x = omega * dt;
  // Approximates exp(-x) and stays between 0 and 1 for any positive `x`, so a long frame does not
  // make the spring blow up.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  return target + (change + temp) * decay;
}

/// The last frame in which a finger dragged a scroll rect or one coasted; none yet.
std::optional<uint64_t>& LastMotionFrame() {
  // One value shared by all scroll rects, which is what lets `AnyInMotion` answer without an
  // instance.
  static std::optional<uint64_t> frame;
  return frame;
}

}  // namespace

ENGINE_COMPONENT(ScrollRect);
ENGINE_ENUM(ScrollRect::MovementType, {{"Unrestricted", ScrollRect::MovementType::Unrestricted},
                                       {"Elastic", ScrollRect::MovementType::Elastic},
                                       {"Clamped", ScrollRect::MovementType::Clamped}});

bool ScrollRect::AnyInMotion() {
  const std::optional<uint64_t> last = LastMotionFrame();
  const uint64_t now = Time::FrameCount();
  // Motion in frame 9 counts in frames 9 and 10, but not in 11. Adding to `*last` instead of
  // subtracting from `now` avoids unsigned wrap at frame 0, and the first comparison rejects a
  // frame count that has gone back.
  return last && *last <= now && *last + 1 >= now;
}

Ref<Node> ScrollRect::Viewport() const { return viewport_ ? viewport_ : NodeRef(); }

bool ScrollRect::MayScroll() const { return IsActiveAndEnabled() && content_; }

float ScrollRect::CanvasScale() const {
  const Canvas* canvas = Canvas::Of(GetNode());
  const float scale = canvas ? canvas->ScaleFactor() : 1;
  return scale > 0 ? scale : 1;
}

void ScrollRect::UpdateBounds() {
  Node* view = Viewport().Get();
  Node* content = content_.Get();
  view_bounds_ = view ? view->LocalRect() : Rect{};
  if (!view || !content) {
    content_bounds_ = Rect{};
    return;
  }
  // Going through world space puts the content's corners in the same units as `view_bounds_`,
  // whatever scale or rotation lies between the two nodes.
  const glm::mat4 to_view = view->WorldToLocal();
  glm::vec2 min(INFINITY), max(-INFINITY);
  for (const glm::vec3& corner : content->WorldCorners()) {
    const glm::vec2 point(to_view * glm::vec4(corner, 1));
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  // Content smaller than the view counts as filling it, around its pivot, so that it stays put.
  const glm::vec2 excess = view_bounds_.size - (max - min);
  const glm::vec2 pivot = content->Pivot();
  for (int axis = 0; axis < 2; ++axis) {
    if (excess[axis] <= 0) continue;
    // Content 60 high in a view of 100 with a pivot of 1 has an excess of 40: `min` drops by 40
    // and `max` stays.
    min[axis] -= excess[axis] * pivot[axis];
    max[axis] += excess[axis] * (1 - pivot[axis]);
  }
  content_bounds_ = Rect{min, max - min};
}

// Returns the signed correction to add to the move. With a view from 0 to 100 and content from
// -200 to 100, a delta of -30 puts the right end at 70, so the offset is +30. `UpdateBounds` has
// widened small content to fill the view, so an axis has a gap on one side at most.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
  glm::vec2 offset(0, 0);
  if (movement_type_ == MovementType::Unrestricted) return offset;
  const glm::vec2 min = content_bounds_.min + delta;
  const glm::vec2 max = content_bounds_.max() + delta;
  const glm::vec2 view_min = view_bounds_.min;
  const glm::vec2 view_max = view_bounds_.max();
  if (horizontal_) {
    if (min.x > view_min.x) {
      offset.x = view_min.x - min.x;
    } else if (max.x < view_max.x) {
      offset.x = view_max.x - max.x;
    }
  }
  if (vertical_) {
    if (max.y < view_max.y) {
      offset.y = view_max.y - max.y;
    } else if (min.y > view_min.y) {
      offset.y = view_min.y - min.y;
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
  Node* content = content_.Get();
  if (!content) return;
  const glm::vec2 now = content->AnchoredPosition();
  if (!horizontal_) position.x = now.x;
  if (!vertical_) position.y = now.y;
  if (position == now) return;
  content->SetAnchoredPosition(position);
  // Measured again so that the late update's comparison and the event it raises see the content
  // where it now is.
  UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
  // A finger on a moving list stops it.
  if (IsActiveAndEnabled()) velocity_ = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
  if (!MayScroll()) return;
  const std::optional<glm::vec2> local = ScreenPointToLocalPoint(*Viewport(), event.position);
  if (!local) return;
  UpdateBounds();
  pointer_start_local_ = *local;
  content_start_ = drag_placed_ = content_->AnchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& event) {
  if (!dragging_ || !MayScroll()) return;
  const std::optional<glm::vec2> local = ScreenPointToLocalPoint(*Viewport(), event.position);
  if (!local) return;
  UpdateBounds();
  const glm::vec2 now = content_->AnchoredPosition();
  // Code moved the content since the last step (a jump, a relayout): the drag carries on from there.
  content_start_ += now - drag_placed_;
  // Counted from the start of the drag, not from the last step, so that the rubber resistance
  // applied below does not build up from event to event.
  glm::vec2 position = content_start_ + (*local - pointer_start_local_);
  const glm::vec2 offset = CalculateOffset(position - now);
  // This puts the content exactly on its edge, where a clamped one stays. An elastic one then gets
  // part of the overshoot back: 100 too far in a view of 100 gives an offset of -100, and
  // subtracting about -35.5 leaves it 35.5 past the edge.
  position += offset;
  if (movement_type_ == MovementType::Elastic) {
    for (int axis = 0; axis < 2; ++axis) {
      if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], view_bounds_.size[axis]);
    }
  }
  SetContentAnchoredPosition(position);
  // Read back instead of assuming `position`, because a locked axis or an overriding setter may
  // have placed the content elsewhere.
  if (Node* content = content_.Get()) drag_placed_ = content->AnchoredPosition();
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& event) {
  if (!MayScroll()) return;
  UpdateBounds();
  const glm::vec2 delta = event.scroll_delta / CanvasScale();
  // The wheel shows more of what lies above (y > 0) or to the right (x > 0), and turns a list of one direction
  // whichever way it rolls.
  glm::vec2 move(-delta.x, -delta.y);
  if (horizontal_ && !vertical_ && std::abs(delta.y) > std::abs(delta.x)) move.x = delta.y;
  if (vertical_ && !horizontal_ && std::abs(delta.x) > std::abs(delta.y)) move.y = delta.x;
  const glm::vec2 now = content_->AnchoredPosition();
  glm::vec2 position = now + move * scroll_sensitivity_;
  // Elastic content may be wheeled past its edge here; the late update springs it back.
  if (movement_type_ == MovementType::Clamped) position += CalculateOffset(position - now);
  SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
  Node* content = content_.Get();
  if (!content) return;
  UpdateBounds();
  const float dt = Time::UnscaledDeltaTime();
  const glm::vec2 offset = CalculateOffset({0, 0});
  // The `dt` check skips frames in which no time passed, and the same check further down keeps the
  // speed measurement from dividing by zero.
  if (dt > 0 && !dragging_ && (offset != glm::vec2(0) || velocity_ != glm::vec2(0))) {
    const glm::vec2 now = content->AnchoredPosition();
    glm::vec2 position = now;
    for (int axis = 0; axis < 2; ++axis) {
      if (movement_type_ == MovementType::Elastic && offset[axis] != 0) {
        float speed = velocity_[axis];
        position[axis] = SmoothDamp(now[axis], now[axis] + offset[axis], speed, elasticity_, dt);
        // The spring only nears its target, so the snap is what brings the offset and speed to
        // zero and ends the motion.
        if (std::abs(position[axis] - (now[axis] + offset[axis])) < kSettleDistance) {
          position[axis] = now[axis] + offset[axis];
          speed = 0;
        }
        velocity_[axis] = speed;
      } else if (inertia_) {
        // Raising the rate to `dt` makes the decay independent of the frame rate: at 0.135, a
        // speed of 1000 is down to 135 after one second however many frames that took.
        velocity_[axis] *= std::pow(deceleration_rate_, dt);
        if (std::abs(velocity_[axis]) < kStopSpeed) velocity_[axis] = 0;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0;
      }
    }
    if (movement_type_ == MovementType::Clamped) {
      const glm::vec2 clamp = CalculateOffset(position - now);
      position += clamp;
      // Held at its end, the content has stopped, whatever speed the fling had left.
      for (int axis = 0; axis < 2; ++axis) {
        if (clamp[axis] != 0) velocity_[axis] = 0;
      }
    }
    SetContentAnchoredPosition(position);
  }
  if (dt > 0 && dragging_ && inertia_) {
    // `prev_position_` still holds the place from the previous late update, so this has to run
    // before the block below overwrites it. The blend smooths uneven input: a frame of 0.02 s
    // takes a fifth of the new measurement, one of 0.1 s or longer takes all of it.
    const glm::vec2 measured = (content->AnchoredPosition() - prev_position_) / dt;
    velocity_ = glm::mix(velocity_, measured, std::min(dt * 10, 1.f));
  }
  if (dragging_ || velocity_ != glm::vec2(0)) LastMotionFrame() = Time::FrameCount();
  if (view_bounds_ != prev_view_bounds_ || content_bounds_ != prev_content_bounds_ ||
      content->AnchoredPosition() != prev_position_) {
    // Stored before the event is raised, so that content moved by a handler still differs in the
    // next late update and is reported then.
    prev_view_bounds_ = view_bounds_;
    prev_content_bounds_ = content_bounds_;
    prev_position_ = content->AnchoredPosition();
    on_value_changed.Raise(NormalizedPosition());
  }
}

glm::vec2 ScrollRect::NormalizedPosition() {
  UpdateBounds();
  glm::vec2 result(0, 0);
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = content_bounds_.size[axis] - view_bounds_.size[axis];
    // With next to nothing hidden the division below would be meaningless, so the answer is one
    // end or the other.
    if (hidden <= kSettleDistance) {
      result[axis] = view_bounds_.min[axis] > content_bounds_.min[axis] + kSettleDistance ? 1.f : 0.f;
    } else {
      // Content of 300 starting at -50 in a view of 100 starting at 0 hides 200 and gives 50 / 200
      // = 0.25.
      result[axis] = (view_bounds_.min[axis] - content_bounds_.min[axis]) / hidden;
    }
  }
  return result;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
  SetNormalizedPosition(position.x, 0);
  SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  Node* content = content_.Get();
  if (!content || axis < 0 || axis > 1) return;
  UpdateBounds();
  const float hidden = content_bounds_.size[axis] - view_bounds_.size[axis];
  // The inverse of `NormalizedPosition`: 0.25 with 200 hidden and the view at 0 wants the content
  // to start at -50. Values outside 0 to 1 are not clamped and place it past its ends.
  const float wanted_min = view_bounds_.min[axis] - value * hidden;
  glm::vec2 position = content->AnchoredPosition();
  position[axis] += wanted_min - content_bounds_.min[axis];
  // Otherwise a running fling would carry the content away from the place just set.
  velocity_[axis] = 0;
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnDisable() {
  // Drag events that still arrive after this are ignored until a new begin.
  dragging_ = false;
  velocity_ = {0, 0};
}

void ScrollRect::Bind(Fields& fields) {
  fields.Optional("content", content_).Optional("viewport", viewport_);
  fields("horizontal", horizontal_)("vertical", vertical_)("movement_type", movement_type_)("elasticity", elasticity_)(
      "inertia", inertia_)("deceleration_rate", deceleration_rate_)("scroll_sensitivity", scroll_sensitivity_);
}

}  // namespace engine
