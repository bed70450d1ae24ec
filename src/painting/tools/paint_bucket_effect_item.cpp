/*
 * Moves one item from start to end along a straight line with a sideways bend added, then reports
 * the landing. Play stores the move and the callback, PrepareMove works out duration and bend, and
 * LateUpdate advances the item until it arrives. Landing and ForceStop both end in UseFinished,
 * which gives the item back to its pool or, without one, clears it in place.
 */
#include "painting/tools/paint_bucket_effect_item.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/anim/trail_renderer.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace Tessary {

ENGINE_COMPONENT(PaintBucketEffectItem);

void PaintBucketEffectItem::Bind(engine::Fields& fields) {
  fields.Property("moveCurve", this, &PaintBucketEffectItem::MoveCurveText, &PaintBucketEffectItem::SetMoveCurveText);
  fields("moveSpeed", moveSpeed)("distMultiplier", verticalMoveParams.distMultiplier)(
      "clampMin", verticalMoveParams.clampMin)("clampMax", verticalMoveParams.clampMax);
}

std::string PaintBucketEffectItem::MoveCurveText() const { return moveCurve.ToString(); }

void PaintBucketEffectItem::SetMoveCurveText(std::string text) {
  // Text that does not parse leaves the current curve as it was.
  if (engine::Result<engine::Curve> curve = engine::Curve::Parse(text)) moveCurve = std::move(*curve);
}

void PaintBucketEffectItem::Awake() {
  m_TrailRenderer = GetNode().GetComponent<engine::TrailRenderer>();
  // The bend grows and comes back: 0 at both ends, so the item lands exactly on its target.
  if (moveCurve.empty()) moveCurve = engine::Curve::Smooth({{0, 0}, {0.5f, 1}, {1, 0}});
}

void PaintBucketEffectItem::SetColor(engine::Color color) {
  if (!m_TrailRenderer) return;
  m_TrailRenderer->SetStartColor(color);
  // The same colour at zero alpha, so the tail fades out without changing hue.
  m_TrailRenderer->SetEndColor(color.WithAlpha(0));
}

void PaintBucketEffectItem::Play(const MoveInfo& moveInfo, std::shared_ptr<BucketEffectPaintData> customData,
                                 OnFinish onFinish) {
  m_CustomData = std::move(customData);
  m_OnFinish = std::move(onFinish);
  m_MoveInfo = moveInfo;
  // Reads m_MoveInfo, so it has to follow the assignment.
  PrepareMove();
  m_State = State::Moving;
}

void PaintBucketEffectItem::PrepareMove() {
  const glm::vec3 d = m_MoveInfo.endPos - m_MoveInfo.startPos;
  const float dist = glm::length(d);
  // A distance of 10 at speed 5 takes 2 seconds; the lower bound prevents division by zero.
  m_MoveDuration = dist / std::max(moveSpeed, 0.01f);
  const glm::vec3& median = m_MoveInfo.medianDir;
  // The sign tells on which side of the path the median lies. For d = (1, 0) and median (0, 1), k
  // is 1 and the bend points to (0, -1). A parallel median gives 0 and bends left.
  const float k = median.y * d.x - median.x * d.y;
  // A turn by +90 degrees maps (x, y) to (-y, x); with the median on the left the path bends right.
  const glm::vec3 sideways = k > 0 ? glm::vec3(d.y, -d.x, d.z) : glm::vec3(-d.y, d.x, d.z);
  // Longer flights bend further, within the limits. std::clamp requires clampMin not to exceed
  // clampMax.
  const float amplitude =
      std::clamp(dist * verticalMoveParams.distMultiplier, verticalMoveParams.clampMin, verticalMoveParams.clampMax);
  const float length = glm::length(sideways);
  // When start and end coincide there is no direction to normalise, so the bend is zero.
  m_MoveVerticalVector = length > 0.00001f ? sideways / length * amplitude : glm::vec3(0, 0, 0);
  GetNode().SetWorldPosition(m_MoveInfo.startPos);
  m_MoveLerpT = 0;
}

void PaintBucketEffectItem::LateUpdate() {
  if (m_State != State::Moving) return;
  m_MoveLerpT += engine::Time::DeltaTime() / std::max(m_MoveDuration, 0.01f);
  // A long frame can carry the progress past 1; the clamp stops the item at the end position.
  const float u = std::clamp(m_MoveLerpT, 0.f, 1.f);
  const float e = std::clamp(moveCurve.Evaluate(u), 0.f, 1.f);
  GetNode().SetWorldPosition(m_MoveInfo.startPos + (m_MoveInfo.endPos - m_MoveInfo.startPos) * u +
                             m_MoveVerticalVector * e);
  if (m_MoveLerpT < 1) return;
  m_State = State::None;
  // Callback and data are moved out first, so the item no longer holds them while the callback
  // runs. UseFinished comes last because it may reset the item.
  const OnFinish onFinish = std::move(m_OnFinish);
  const std::shared_ptr<BucketEffectPaintData> data = std::move(m_CustomData);
  if (onFinish) onFinish(*this, data);
  UseFinished();
}

// The callback is not called, so the cluster stays unpainted. An item that has already landed is
// ignored and is not put back twice.
void PaintBucketEffectItem::ForceStop() {
  if (m_State != State::Moving) return;
  m_State = State::None;
  UseFinished();
}

void PaintBucketEffectItem::UseFinished() {
  if (const auto& context = poolContext(); context && context->putback) {
    context->putback(this);
  } else {
    ResetData();
  }
}

// The callback holds the flight, so clearing it also releases this item's share of the flight.
void PaintBucketEffectItem::ResetData() {
  m_CustomData.reset();
  m_OnFinish = nullptr;
  m_State = State::None;
}

void PaintBucketEffectItem::OnSpawn() {
  // Removes what is left of the trail from the item's previous use.
  if (m_TrailRenderer) m_TrailRenderer->Clear();
}

void PaintBucketEffectItem::OnUnspawn() { ResetData(); }

}  // namespace Tessary
