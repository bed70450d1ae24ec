/*
 * Supplies the parameters of two circle shaders, a cut-out circle and a guide's movable hole.
 * Setters clamp, store and mark the component dirty, and Push writes the stored values into the
 * material. Bind goes through the same setters, so values from a layout are held to the same
 * ranges.
 */
#include "ui/widgets/effects/circle_image.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace Tessary::UI {
namespace {

// The radius reaches the corners of the rectangle at this fraction of its side.
constexpr float kMostRadius = 0.708f;
constexpr float kMostSmooth = 0.01f;
// Far above kMostRadius, so a guide's hole can be much larger than the circle CircleImage allows.
constexpr float kMostGuideRadius = 10;
// Above 1, so the hole's centre may lie outside the rectangle.
constexpr float kCentreRange = 1.5f;

}  // namespace

ENGINE_COMPONENT(CircleImage);
ENGINE_COMPONENT(CircleGuideImage);

void CircleImage::set_radius(float value) {
  // A value of 2 is stored as 0.708, and a negative one as 0.
  m_radius = std::clamp(value, 0.f, kMostRadius);
  MarkDirty();
}

void CircleImage::set_smooth(float value) {
  m_smooth = std::clamp(value, 0.f, kMostSmooth);
  MarkDirty();
}

void CircleImage::set_inversion(bool value) {
  m_inversion = value;
  MarkDirty();
}

void CircleImage::Push(engine::Material& material) {
  // Built at the first push and shared by every instance, since the names are the same for all.
  static const engine::ShaderProperty radius("_Radius"), smooth("_Smooth"), inversion("_Inversion"),
      offset_w("_OffsetW");
  material.SetFloat(radius, m_radius);
  material.SetFloat(smooth, m_smooth);
  // These two values change as a pair: inverted sends 1 and 0, otherwise -1 and 1. Changing one
  // without the other breaks the pairing the shader is given.
  material.SetFloat(inversion, m_inversion ? 1.f : -1.f);
  material.SetFloat(offset_w, m_inversion ? 0.f : 1.f);
}

void CircleImage::Bind(engine::Fields& fields) {
  fields.Property("radius", this, &CircleImage::radius, &CircleImage::set_radius);
  fields.Property("smooth", this, &CircleImage::smooth, &CircleImage::set_smooth);
  fields.Property("inversion", this, &CircleImage::inversion, &CircleImage::set_inversion);
}

void CircleGuideImage::set_radius(float value) {
  m_radius = std::clamp(value, 0.f, kMostGuideRadius);
  MarkDirty();
}

void CircleGuideImage::set_smooth(float value) {
  m_smooth = std::clamp(value, 0.f, kMostSmooth);
  MarkDirty();
}

void CircleGuideImage::set_centerX(float value) {
  m_centerX = std::clamp(value, -kCentreRange, kCentreRange);
  MarkDirty();
}

void CircleGuideImage::set_centerY(float value) {
  m_centerY = std::clamp(value, -kCentreRange, kCentreRange);
  MarkDirty();
}

void CircleGuideImage::BeforeFirstPush() {
  // Height over width, the reverse of ScaledAspect in the corner effects: a 200 by 100 node gives
  // 0.5. A width of zero gives 1 instead of a division by zero. m_aspect is set nowhere else, so
  // it keeps the size seen at this call.
  const glm::vec2 size = GetNode().Size();
  m_aspect = size.x == 0 ? 1.f : size.y / size.x;
}

void CircleGuideImage::Push(engine::Material& material) {
  static const engine::ShaderProperty radius("_Radius"), smooth("_Smooth"), center_x("_CenterX"), center_y("_CenterY"),
      aspect("_Aspect");
  material.SetFloat(radius, m_radius);
  material.SetFloat(smooth, m_smooth);
  material.SetFloat(center_x, m_centerX);
  material.SetFloat(center_y, m_centerY);
  material.SetFloat(aspect, m_aspect);
}

void CircleGuideImage::Bind(engine::Fields& fields) {
  fields.Property("radius", this, &CircleGuideImage::radius, &CircleGuideImage::set_radius);
  fields.Property("smooth", this, &CircleGuideImage::smooth, &CircleGuideImage::set_smooth);
  fields.Property("center_x", this, &CircleGuideImage::centerX, &CircleGuideImage::set_centerX);
  fields.Property("center_y", this, &CircleGuideImage::centerY, &CircleGuideImage::set_centerY);
}

}  // namespace Tessary::UI
