/*
 * Darkens the canvas around a target and reports presses to the guide. While enabled, Update
 * handles press and release and then calls Refresh, which maps the target's corners into the
 * mask's space and requests a new mesh when the hole changes. The raycast test decides whether a
 * touch is caught and leaves its on-target answer in _isRaycastTarget, which Update passes on with
 * the press and the release. BuildMesh draws from the bounds and radius that Refresh stored.
 */
#include "ui/popups/guide/guide_mask.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "common/events/keyed/c_event_manager.h"
#include "engine/core/input.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "framework/windows/ui_manager.h"

namespace Tessary::UI {

ENGINE_COMPONENT(GuideMask);
ENGINE_ENUM(GuideMaskRenderType, {{"Rect", GuideMaskRenderType::Rect}});

namespace {
// Smaller moves of the hole do not rebuild the mesh.
constexpr float kMoveEpsilon = 0.01f;
// Triangles of each rounded corner of the hole.
constexpr int kCornerSteps = 8;
}  // namespace

void GuideMask::Bind(engine::Fields& fields) {
  Graphic::Bind(fields);
  fields("rayStop", rayStop)("sendClickMessage", sendClickMessage)("renderType", renderType);
  fields("allowSliced", allowSliced)("slicedPara", slicedPara);
}

void GuideMask::Init() {
  engine::Ref<Game::UI::UIManager> manager = Game::UI::UIManager::InstanceNotAutoCreate();
  // Without a UI manager the mask falls back to a size of 1080 by 1920.
  const glm::vec2 size = manager ? manager->GetCanvasActiveSize() : glm::vec2(1080, 1920);
  engine::Node& node = GetNode();
  node.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  node.SetPivot({0.5f, 0.5f});
  node.SetSizeDelta(size);
  node.SetAnchoredPosition({0, 0});
  _haveRecordDown = false;
  Refresh();
}

void GuideMask::SetTarget(engine::Ref<engine::Node> target) {
  // Drops the answer for the old target, so that a press is not credited to the new one before a
  // raycast has tested it.
  _isRaycastTarget = false;
  _targetItem = target;
  Refresh();
}

std::optional<GuideMask::Bounds> GuideMask::TargetBounds() const {
  engine::Node* target = _targetItem.Get();
  // A target that is switched off closes the hole, and Refresh opens it again once the target is
  // active.
  if (!target || !target->ActiveInHierarchy()) return std::nullopt;
  // Starting from reversed infinite limits, the first corner sets both ends and the others widen
  // them. A rotated target thus gets the upright box that encloses it.
  Bounds bounds{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
  for (const glm::vec3& corner : target->WorldCorners()) {
    const glm::vec2 local(GetNode().InverseTransformPoint(corner));
    bounds.min = glm::min(bounds.min, local);
    bounds.max = glm::max(bounds.max, local);
  }
  return bounds;
}

void GuideMask::Refresh() {
  // No target gives an empty hole at the origin of the mask's space.
  const Bounds hole = TargetBounds().value_or(Bounds{});
  const bool moved = glm::any(glm::greaterThan(glm::abs(hole.min - targetMin), glm::vec2(kMoveEpsilon))) ||
                     glm::any(glm::greaterThan(glm::abs(hole.max - targetMax), glm::vec2(kMoveEpsilon)));
  targetMin = hole.min;
  targetMax = hole.max;
  float radius = 0;
  const engine::Node* target = _targetItem.Get();
  // A target of zero width is left out because its width is the divisor below.
  if (allowSliced && slicedPara > 0 && target && target->Size().x > 0) {
    // The radius grows with the target's scale on screen, and never exceeds half the hole's shorter side.
    const glm::vec2 size = hole.max - hole.min;
    // With slicedPara 20, a target 100 wide and a hole of 200 by 100, the radius is 20 * 200 / 100
    // = 40. With slicedPara 30 it would be 60 and is cut to 50, half the shorter side.
    radius = std::min(slicedPara * size.x / target->Size().x, std::min(size.x, size.y) / 2);
  }
  if (moved || std::abs(radius - m_holeRadius) > kMoveEpsilon) SetVerticesDirty();
  m_holeRadius = radius;
}

// True means the mask catches the touch. Without an active target, or with raycasts off for the
// mask, it answers true and also counts the point as on target, so a stage without a hole can be
// completed by a tap anywhere. The method is const, yet it stores that answer in a mutable member
// for Update to read.
bool GuideMask::IsRaycastLocationValid(glm::vec3 world_point) const {
  engine::Node* target = _targetItem.Get();
  if (!target || !RaycastTarget() || !target->ActiveInHierarchy()) {
    _isRaycastTarget = true;
    return true;
  }
  const glm::vec2 local(GetNode().InverseTransformPoint(world_point));
  const bool inside =
      local.x >= targetMin.x && local.x <= targetMax.x && local.y >= targetMin.y && local.y <= targetMax.y;
  _isRaycastTarget = inside;
  // A point inside the hole is let through to what lies below unless rayStop is set; outside it is
  // caught.
  return !inside || rayStop;
}

void GuideMask::Update() {
  if (!_run) return;
  if (engine::Input::PrimaryDown()) {
    _haveRecordDown = true;
    if (_pointDownAct) _pointDownAct(_isRaycastTarget);
  }
  // A release counts only after a recorded press. If Init runs while the finger is down, that
  // release sends nothing.
  if (_haveRecordDown && engine::Input::PrimaryUp()) {
    const bool onTarget = sendClickMessage && _isRaycastTarget;
    if (sendClickMessage) _haveRecordDown = false;
    Game::CEventManager::Instance()->DispatchEvent_Auto(static_cast<int>(Game::CEventType::GUIDE_CLICK_MASK), onTarget);
  }
  // Runs each frame so that the hole follows a target that moves, scales or is switched on or off.
  Refresh();
}

// The darkening is four bands round the hole; without a hole the first band covers everything.
void GuideMask::BuildMesh(engine::UIMesh& mesh) {
  const engine::Rect rect = GetNode().LocalRect();
  const glm::vec2 lo = rect.min, hi = rect.max();
  // Clamping keeps the bands inside the mask when the target reaches past its edge.
  const glm::vec2 holeMin = glm::clamp(targetMin, lo, hi), holeMax = glm::clamp(targetMax, lo, hi);
  const engine::Color color = GetColor();
  auto band = [&mesh, &color](glm::vec2 a, glm::vec2 b) {
    // A hole that touches an edge leaves a band with no area there, which is skipped.
    if (b.x - a.x <= 0 || b.y - a.y <= 0) return;
    mesh.AddQuad({{a.x, a.y, 0}, {0, 0}, color}, {{a.x, b.y, 0}, {0, 1}, color}, {{b.x, b.y, 0}, {1, 1}, color},
                 {{b.x, a.y, 0}, {1, 0}, color});
  };
  // For a rect from (-540, -960) to (540, 960) with an empty hole at the origin, this band covers
  // y from 0 to 960 and the next one -960 to 0, while the side bands have no height and are
  // skipped.
  band({lo.x, holeMax.y}, hi);                      // above
  band(lo, {hi.x, holeMin.y});                      // below
  band({lo.x, holeMin.y}, {holeMin.x, holeMax.y});  // left
  band({holeMax.x, holeMin.y}, {hi.x, holeMax.y});  // right
  // A rounded hole: each corner of the hole is darkened outside its quarter circle, as a fan of thin triangles
  // from the corner's point.
  const float r = std::min(m_holeRadius, std::min(holeMax.x - holeMin.x, holeMax.y - holeMin.y) / 2);
  if (r <= 0) return;
  const glm::vec2 corners[] = {holeMin, {holeMin.x, holeMax.y}, holeMax, {holeMax.x, holeMin.y}};
  for (const glm::vec2 corner : corners) {
    // Signs that point from the corner into the hole, such as (-1, -1) for the top right corner.
    // They let one formula serve all four corners.
    const glm::vec2 inward(corner.x == holeMin.x ? 1.f : -1.f, corner.y == holeMin.y ? 1.f : -1.f);
    const glm::vec2 centre = corner + inward * r;
    const engine::UIVertex tip{{corner, 0}, {0, 0}, color};
    auto arc = [&](int i) {
      const float angle = static_cast<float>(i) / kCornerSteps * glm::half_pi<float>();
      // Runs from the hole's vertical side to its horizontal side. For a corner at (0, 0) with r =
      // 8 the centre is (8, 8), arc(0) is (0, 8) and arc(kCornerSteps) is (8, 0).
      const glm::vec2 at = centre - inward * r * glm::vec2(std::cos(angle), std::sin(angle));
      return engine::UIVertex{{at, 0}, {0, 0}, color};
    };
    // Repeating the last vertex collapses each quad into a single triangle.
    for (int i = 0; i < kCornerSteps; ++i) mesh.AddQuad(tip, arc(i), arc(i + 1), arc(i + 1));
  }
}

}  // namespace Tessary::UI
