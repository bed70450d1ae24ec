/*
 * Feeds a ring-shaped fill to its shader. The setters clamp what they get and mark the effect
 * dirty, and the base's late update asks NeedsPush before calling Push, which writes the amounts,
 * radii and softness. The ring's centre is a shader value too, so a change of place calls for a
 * push just as a changed setting does.
 */
#include "ui/widgets/effects/ui_fill_amount_round_corner.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/render/material.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"

namespace Tessary::UI {
namespace {

// The ring keeps a hair inside its rectangle so that its soft edge is not cut.
constexpr float kRadiusMargin = 0.98f;
// Compared with a squared distance, so it stands for a move of 1e-5 world units.
constexpr float kMoveTolerance = 1e-10f;

}  // namespace

ENGINE_COMPONENT(UIFillAmount_RoundCorner);

void UIFillAmount_RoundCorner::set_startAmount(float value) {
  _startAmount = std::clamp(value, 0.f, 1.f);
  MarkDirty();
}
void UIFillAmount_RoundCorner::set_fillAmount(float value) {
  _fillAmount = std::clamp(value, 0.f, 1.f);
  MarkDirty();
}
void UIFillAmount_RoundCorner::set_outerRadius(float value) {
  _outerRadius = std::clamp(value, 0.f, 1.f);
  MarkDirty();
}
void UIFillAmount_RoundCorner::set_innerRadius(float value) {
  _innerRadius = std::clamp(value, 0.f, 1.f);
  MarkDirty();
}
void UIFillAmount_RoundCorner::SetAmount(float start, float fill) {
  _startAmount = std::clamp(start, 0.f, 1.f);
  _fillAmount = std::clamp(fill, 0.f, 1.f);
  MarkDirty();
}
void UIFillAmount_RoundCorner::SetRadius(float outer, float inner) {
  _outerRadius = std::clamp(outer, 0.f, 1.f);
  _innerRadius = std::clamp(inner, 0.f, 1.f);
  MarkDirty();
}

glm::vec3 UIFillAmount_RoundCorner::Centre() const {
  // The ring goes round the middle of the rectangle, wherever the pivot is.
  return GetNode().TransformPoint(glm::vec3(GetNode().LocalRect().center(), 0));
}

// The base clears m_IsDirty before it calls Push, so m_pushedOnce records separately that a push
// reached its end. Until then m_pushedPosition is only its initial zero and says nothing about
// where the ring was drawn.
bool UIFillAmount_RoundCorner::NeedsPush() const {
  if (m_IsDirty || !m_pushedOnce) return true;
  const glm::vec3 moved = Centre() - m_pushedPosition;
  return glm::dot(moved, moved) >= kMoveTolerance;
}

void UIFillAmount_RoundCorner::Push(engine::Material& material) {
  static const engine::ShaderProperty start("_StartAmount"), fill("_FillAmount"), center("_FillCenter"),
      outer("_OuterRadius"), inner("_InnerRadius"), eps("_EPS");
  engine::Canvas* canvas = engine::Canvas::Of(GetNode());
  if (!canvas) {
    // Not under a canvas yet: try again before the next drawing.
    MarkDirty();
    return;
  }
  const engine::Node& root = canvas->RootCanvas().GetNode();
  const glm::vec3 position = Centre();
  // The shader gets the centre in the root canvas's local space, while the world position is what
  // is remembered, because NeedsPush compares it with Centre().
  const glm::vec3 in_root = root.InverseTransformPoint(position);
  material.SetFloat(start, _startAmount);
  material.SetFloat(fill, _fillAmount);
  material.SetVector(center, {in_root, 0});
  // Both radii shrink by the same factor, which keeps their ratio: 1 and 0.5 become 0.98 and 0.49.
  material.SetFloat(outer, _outerRadius * kRadiusMargin);
  material.SetFloat(inner, _innerRadius * kRadiusMargin);
  material.SetFloat(eps, _smooth);
  m_pushedPosition = position;
  m_pushedOnce = true;
}

void UIFillAmount_RoundCorner::Bind(engine::Fields& fields) {
  // These four go through their setters, so values from a layout are clamped to 0..1 as well.
  fields.Property("start_amount", this, &UIFillAmount_RoundCorner::startAmount,
                  &UIFillAmount_RoundCorner::set_startAmount);
  fields.Property("fill_amount", this, &UIFillAmount_RoundCorner::fillAmount,
                  &UIFillAmount_RoundCorner::set_fillAmount);
  fields.Property("outer_radius", this, &UIFillAmount_RoundCorner::outerRadius,
                  &UIFillAmount_RoundCorner::set_outerRadius);
  fields.Property("inner_radius", this, &UIFillAmount_RoundCorner::innerRadius,
                  &UIFillAmount_RoundCorner::set_innerRadius);
  fields("smooth", _smooth);
}

}  // namespace Tessary::UI
