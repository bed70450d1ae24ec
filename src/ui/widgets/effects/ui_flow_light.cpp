/*
 * Drives two light sweeps through shader values. UIFlowLight runs on its own: each update steps a
 * small state machine that scrolls a light texture along a curve, then waits, writing the offset
 * straight to the material rather than through Push. UIFlowLightProcedural keeps no time; its band
 * stands where the tween factor puts it, either stored by the setter and pushed later or written
 * at once by ChangeAmountFactor.
 */
#include "ui/widgets/effects/ui_flow_light.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/io/image.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/graphic.h"

namespace Tessary::UI {
namespace {

// The light that sweeps when a layout names none: a soft white band leaning to the right, brightest in its middle.
engine::Ref<engine::Texture> DefaultLight() {
  // Built on first use and then shared by the effects that name no texture.
  static engine::Ref<engine::Texture> light;
  if (light) return light;
  constexpr int kSize = 64;
  engine::Image image = engine::Image::Blank(kSize, kSize, engine::PixelFormat::RGBA32);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Sampled at pixel centres, so the first column is at 0.5 / 64 and the pattern is symmetric
      // about the middle.
      const float u = (static_cast<float>(x) + 0.5f) / kSize;
      const float v = (static_cast<float>(y) + 0.5f) / kSize;
      // Distance from the band's centre line, 0 on it and 1 at 0.18 of the width away. The line
      // leans with v: it crosses u = 0.5 at v = 0.5 and u = 0.675 at v = 1.
      const float across = std::abs(u - 0.5f - (v - 0.5f) * 0.35f) / 0.18f;
      const float glow = std::clamp(1 - across, 0.f, 1.f);
      uint8_t* pixel = image.Row(y) + 4 * x;
      pixel[0] = pixel[1] = pixel[2] = 255;
      // A smoothstep on the glow, which flattens the band's peak and its edges: a glow of 0.5
      // gives alpha 128, while 0.25 gives 40 rather than 64.
      pixel[3] = static_cast<uint8_t>(std::round(255 * glow * glow * (3 - 2 * glow)));
    }
  }
  light = engine::Texture::FromImage(std::move(image), {.filter = engine::FilterMode::Bilinear});
  return light;
}

}  // namespace

ENGINE_COMPONENT(UIFlowLight);
ENGINE_COMPONENT(UIFlowLightProcedural);

// ---- UIFlowLight --------------------------------------------------------------------------------------------------

void UIFlowLight::BeforeFirstPush() {
  // Read once, at the start. A curve without a positive length counts as 1 long, so that a sweep
  // has some time to run.
  m_curveEnd = m_ScrollCurve.LastKeyTime();
  if (m_curveEnd <= 0) m_curveEnd = 1;
}

void UIFlowLight::Reset() {
  m_state = State::Scroll;
  m_sampler = 0;
  m_waitTimer = 0;
  // A step of no time writes the offset for the curve's beginning at once, instead of leaving the
  // old one until the next update.
  Step(0);
}

void UIFlowLight::Update() { Step(engine::Time::DeltaTime()); }

void UIFlowLight::Step(float seconds) {
  static const engine::ShaderProperty offset_x("_OffsetX");
  engine::Material* material = m_Material.Get();
  // Without a material or graphic neither timer advances, so the sweep does not run ahead unseen.
  if (!material || !m_Graphic) return;
  if (m_state == State::Scroll) {
    m_sampler += m_ScrollSpeedX * seconds;
    // The step that passes the end writes no offset, so the light stays at its last one during the
    // wait. With the default speed, curve and interval, a sweep takes about a second and the wait
    // half a second.
    if (m_sampler > m_curveEnd) {
      m_sampler = 0;
      m_state = State::Wait;
      return;
    }
    // Clamped so that a curve which overshoots cannot carry the light out of its range. With the
    // range -1 to 1, a curve value of 0.25 gives an offset of -0.5.
    const float t = std::clamp(m_ScrollCurve.Evaluate(m_sampler), 0.f, 1.f);
    m_offsetX = m_OffsetMinMax.x + t * (m_OffsetMinMax.y - m_OffsetMinMax.x);
    material->SetFloat(offset_x, m_offsetX);
  } else {
    m_waitTimer += seconds;
    // Time beyond the interval is dropped; the sweep starts from 0 with the next step.
    if (m_waitTimer >= m_ScrollWaitInterval) {
      m_waitTimer = 0;
      m_state = State::Scroll;
    }
  }
}

// Leaves out the offset, which belongs to Step, so a push never disturbs a running sweep.
void UIFlowLight::Push(engine::Material& material) {
  static const engine::ShaderProperty texture("_FlowLightTex"), multiplier("_FlowLightMultiplier");
  material.SetTexture(texture, m_FlowLightTex ? m_FlowLightTex : DefaultLight());
  material.SetFloat(multiplier, m_Multiplier);
}

void UIFlowLight::SetCurveText(std::string text) {
  // Text that does not parse leaves the current curve in place.
  if (auto curve = engine::Curve::Parse(text)) m_ScrollCurve = *curve;
}

void UIFlowLight::Bind(engine::Fields& fields) {
  fields.Optional("light_texture", m_FlowLightTex);
  fields("multiplier", m_Multiplier)("speed_x", m_ScrollSpeedX)("offset_range", m_OffsetMinMax)("wait_interval",
                                                                                                m_ScrollWaitInterval);
  fields.Property("curve", this, &UIFlowLight::CurveText, &UIFlowLight::SetCurveText);
}

// ---- UIFlowLightProcedural ----------------------------------------------------------------------------------------

void UIFlowLightProcedural::set_tweenFactor(float value) {
  _TweenFactor = value;
  MarkDirty();
}
void UIFlowLightProcedural::set_color(engine::Color value) {
  _Color = value;
  MarkDirty();
}
void UIFlowLightProcedural::set_rotateOffset(float value) {
  _RotateOffset = value;
  MarkDirty();
}
void UIFlowLightProcedural::set_smooth(float value) {
  _Smooth = std::clamp(value, 0.f, 1.f);
  MarkDirty();
}
void UIFlowLightProcedural::set_useBlendAdd(bool value) {
  _UseBlendAdd = value;
  MarkDirty();
}
void UIFlowLightProcedural::set_useLayer2(bool value) {
  _UseLayer2 = value;
  MarkDirty();
}

// The value lives only in the material: the next Push writes _TweenFactor over it, so changing
// another setting during an animation brings the stored factor back.
void UIFlowLightProcedural::ChangeAmountFactor(float value) {
  static const engine::ShaderProperty factor("_FlowLightTweenFactor");
  if (engine::Material* material = m_Material.Get(); material && m_Graphic) material->SetFloat(factor, value);
}

void UIFlowLightProcedural::Push(engine::Material& material) {
  static const engine::ShaderProperty factor("_FlowLightTweenFactor"), color("_FlowLightColor"),
      rotate("_FlowLightRotateOffset"), smooth("_FlowLightSmooth"), offset1("_FlowLightOffsetX_1"),
      width1("_FlowLightWidth_1"), offset2("_FlowLightOffsetX_2"), width2("_FlowLightWidth_2");
  material.SetFloat(factor, _TweenFactor);
  material.SetColor(color, _Color);
  material.SetFloat(rotate, _RotateOffset);
  material.SetFloat(smooth, _Smooth);
  material.SetFloat(offset1, _layer1.offsetX);
  material.SetFloat(width1, _layer1.width);
  material.SetKeyword("USE_LAYER2", _UseLayer2);
  // The second band's values are needed only with its keyword on; set_useLayer2 marks the effect
  // dirty, so turning it on pushes them.
  if (_UseLayer2) {
    material.SetFloat(offset2, _layer2.offsetX);
    material.SetFloat(width2, _layer2.width);
  }
  material.SetKeyword("USE_BLEND_ADD", _UseBlendAdd);
}

void UIFlowLightProcedural::Bind(engine::Fields& fields) {
  fields.Property("tween_factor", this, &UIFlowLightProcedural::tweenFactor, &UIFlowLightProcedural::set_tweenFactor);
  fields.Property("color", this, &UIFlowLightProcedural::color, &UIFlowLightProcedural::set_color);
  fields.Property("rotate_offset", this, &UIFlowLightProcedural::rotateOffset,
                  &UIFlowLightProcedural::set_rotateOffset);
  fields.Property("smooth", this, &UIFlowLightProcedural::smooth, &UIFlowLightProcedural::set_smooth);
  fields("blend_add", _UseBlendAdd)("layer2", _UseLayer2)("layer1_offset", _layer1.offsetX)(
      "layer1_width", _layer1.width)("layer2_offset", _layer2.offsetX)("layer2_width", _layer2.width);
}

}  // namespace Tessary::UI
