/*
 * Feeds rounded-corner shaders for two components, one with outline, mask, colour replacement and
 * child graphics, the other with corners and a texture crop alone. Setters store a value and mark
 * it for the next Push, which copies the state into the material; both classes use PushCorners for
 * the part they share. Optional features are shader keywords, whose parameters are written only
 * while the keyword is on. A texture crop is a vec4 with the scale in xy and the offset in zw, {1,
 * 1, 0, 0} being the whole texture.
 */
#include "ui/widgets/effects/ui_corner_radius.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/graphic.h"

namespace Tessary::UI {
namespace {

// A new scale and offset closer than this to the current one changes nothing.
constexpr float kSampleTolerance = 1e-10f;
constexpr float kMostInnerSize = 0.5f;

// Compares the squared distance, so the tolerance of 1e-10 stands for vectors about 0.00001 apart.
bool Differs(glm::vec4 a, glm::vec4 b) {
  const glm::vec4 d = a - b;
  return glm::dot(d, d) >= kSampleTolerance;
}

// The order is clockwise from the bottom left, and the shader receives it as x, y, z, w. Rounding
// the top corners only gives (0, 1, 1, 0).
glm::vec4 CornerMask(const CornerPosInfo& info) {
  return {info.bottomLeft ? 1.f : 0.f, info.topLeft ? 1.f : 0.f, info.topRight ? 1.f : 0.f,
          info.bottomRight ? 1.f : 0.f};
}

void PushCorners(engine::Material& material, float radius, float smooth, const CornerPosInfo& corners,
                 const engine::Node& node) {
  static const engine::ShaderProperty corner_radius("_CornerRadius"), corner_smooth("_CornerSmooth"),
      aspect_property("_Aspect"), corner_mask("_CornerMaskValue");
  material.SetFloat(corner_radius, radius);
  material.SetFloat(corner_smooth, smooth);
  const float aspect = ScaledAspect(node);
  // Carries the ratio and its inverse: a 200 by 100 node sends (2, 0.5, 1, 1). A node of no width
  // has aspect 0, for which the inverse is sent as 0 to avoid the division.
  material.SetVector(aspect_property, {aspect, aspect == 0 ? 0.f : 1 / aspect, 1, 1});
  material.SetKeyword("USE_CORNER_MASK", corners.enable);
  if (corners.enable) material.SetVector(corner_mask, CornerMask(corners));
}

}  // namespace

ENGINE_COMPONENT(UICornerRadius);
ENGINE_COMPONENT(UICornerRadius_Rectangle);

// Uses the size as scaled by the node and its parents: a 100 by 100 node scaled by (2, 1) has
// aspect 2. A height of zero gives 1.
float ScaledAspect(const engine::Node& node) {
  const glm::vec3 scale = node.LossyScale();
  const glm::vec2 size = node.Size() * glm::vec2(scale);
  return size.y == 0 ? 1.f : size.x / size.y;
}

// ---- UICornerRadius -----------------------------------------------------------------------------------------------

void UICornerRadius::set_cornerRadius(float value) {
  // Numbers are held to their range here and in the setters below, while flags and colours are
  // stored as given. MarkDirty is called even if the value did not change.
  _cornerRadius = std::clamp(value, 0.f, 1.f);
  MarkDirty();
}
void UICornerRadius::set_smooth(float value) {
  _smooth = std::clamp(value, 0.f, 1.f);
  MarkDirty();
}
void UICornerRadius::set_innerSize(float value) {
  _innerSize = std::clamp(value, 0.f, kMostInnerSize);
  MarkDirty();
}
void UICornerRadius::set_cornerPos_enable(bool value) {
  // Turning this off keeps the four corner flags, but they are not sent until it is on again.
  _cornerPosInfo.enable = value;
  MarkDirty();
}
void UICornerRadius::set_cornerPos_bottomLeft(bool value) {
  _cornerPosInfo.bottomLeft = value;
  MarkDirty();
}
void UICornerRadius::set_cornerPos_topLeft(bool value) {
  _cornerPosInfo.topLeft = value;
  MarkDirty();
}
void UICornerRadius::set_cornerPos_topRight(bool value) {
  _cornerPosInfo.topRight = value;
  MarkDirty();
}
void UICornerRadius::set_cornerPos_bottomRight(bool value) {
  _cornerPosInfo.bottomRight = value;
  MarkDirty();
}
void UICornerRadius::set_outline_enable(bool value) {
  _outline.enable = value;
  MarkDirty();
}
void UICornerRadius::set_outline_size(float value) {
  _outline.size = std::clamp(value, 0.f, 1.f);
  MarkDirty();
}
void UICornerRadius::set_outline_color(engine::Color value) {
  _outline.color = value;
  MarkDirty();
}
void UICornerRadius::set_mask_enable(bool value) {
  _maskInfo.enable = value;
  MarkDirty();
}
void UICornerRadius::set_mask_amount(float value) {
  _maskInfo.amount = std::clamp(value, 0.f, 1.f);
  MarkDirty();
}
void UICornerRadius::set_mask_amooth(float value) {
  _maskInfo.smooth = std::clamp(value, 0.f, 1.f);
  MarkDirty();
}
void UICornerRadius::set_mask_color(engine::Color value) {
  _maskInfo.color = value;
  MarkDirty();
}
void UICornerRadius::set_replacementEnable(bool value) {
  _colorReplacementInfo.enable = value;
  MarkDirty();
}
void UICornerRadius::set_colorReplacementTex(engine::Ref<engine::Texture> texture) {
  // Reaches the material only while replacement is enabled; until then the texture is just kept.
  _colorReplacementInfo.texture = texture;
  MarkDirty();
}

// Hands out nothing itself: the graphics get the material during the next Push.
void UICornerRadius::SetChildTargets(std::vector<engine::Ref<engine::Graphic>> targets) {
  _applyToChildTargets = std::move(targets);
  m_childrenDirty = true;
}

// Crops to the centred square of the texture, whatever the shape of the node. A 200 by 100 texture
// has k = 0.5 and gives {0.5, 1, 0.25, 0}, the middle half of its width; 100 by 200 gives {1, 0.5,
// 0, 0.25}. Square or non-positive sizes show the whole texture.
void UICornerRadius::AdaptTextureSize(float width, float height) {
  glm::vec4 value{1, 1, 0, 0};
  if (width > 0 && height > 0 && width != height) {
    if (width < height) {
      const float k = width / height;
      value = {1, k, 0, (1 - k) / 2};
    } else {
      const float k = height / width;
      value = {k, 1, (1 - k) / 2, 0};
    }
  }
  if (!Differs(value, m_TexSampleST)) return;
  m_TexSampleST = value;
  // A flag of its own, cleared at the end of Push once the value has been written.
  m_texSampleDirty = true;
}

void UICornerRadius::Push(engine::Material& material) {
  static const engine::ShaderProperty inner_size("_InnerSize"), outline_size("_OutlineSize"),
      outline_color("_OutlineColor"), mask_amount("_MaskAmount"), mask_smooth("_MaskSmooth"), mask_color("_MaskColor"),
      replacement("_ColorReplacementTex"), sample("_TexSampleST");
  // Done only after the list has changed. The children share this very material, so later
  // parameter changes reach them without another pass.
  if (m_childrenDirty) {
    for (const engine::Ref<engine::Graphic>& child : _applyToChildTargets) {
      if (engine::Graphic* graphic = child.Get()) graphic->SetMaterial(m_Material);
    }
    m_childrenDirty = false;
  }
  PushCorners(material, _cornerRadius, _smooth, _cornerPosInfo, GetNode());
  material.SetFloat(inner_size, _innerSize);
  // The keyword is set on every push, off as well as on, so that disabling a feature also reaches
  // the material.
  material.SetKeyword("USE_OUTLINE", _outline.enable);
  if (_outline.enable) {
    material.SetFloat(outline_size, _outline.size);
    material.SetColor(outline_color, _outline.color);
  }
  material.SetKeyword("USE_CIRCLE_MASK", _maskInfo.enable);
  if (_maskInfo.enable) {
    material.SetFloat(mask_amount, _maskInfo.amount);
    material.SetFloat(mask_smooth, _maskInfo.smooth);
    material.SetColor(mask_color, _maskInfo.color);
  }
  material.SetKeyword("USE_COLOR_REPLACEMENT", _colorReplacementInfo.enable);
  if (_colorReplacementInfo.enable) material.SetTexture(replacement, _colorReplacementInfo.texture);
  material.SetVector(sample, m_TexSampleST);
  m_texSampleDirty = false;
}

void UICornerRadius::OnDestroy() {
  for (const engine::Ref<engine::Graphic>& child : _applyToChildTargets) {
    // A child that has been given another material since then keeps it; only those still using
    // this one are cleared.
    if (engine::Graphic* graphic = child.Get(); graphic && graphic->GetMaterial() == m_Material) {
      graphic->SetMaterial({});
    }
  }
  // Comes last because the loop above compares against m_Material.
  UIMaterialEffect::OnDestroy();
}

void UICornerRadius::Bind(engine::Fields& fields) {
  fields.Property("corner_radius", this, &UICornerRadius::cornerRadius, &UICornerRadius::set_cornerRadius);
  fields.Property("smooth", this, &UICornerRadius::smooth, &UICornerRadius::set_smooth);
  fields.Property("inner_size", this, &UICornerRadius::innerSize, &UICornerRadius::set_innerSize);
  // The three values above load through their setters and are clamped. From here on the fields are
  // bound directly, so they are taken as stored, with no clamp and no MarkDirty.
  fields("corners_enable", _cornerPosInfo.enable)("corner_bottom_left", _cornerPosInfo.bottomLeft)(
      "corner_top_left", _cornerPosInfo.topLeft)("corner_top_right", _cornerPosInfo.topRight)(
      "corner_bottom_right", _cornerPosInfo.bottomRight);
  fields("outline_enable", _outline.enable)("outline_size", _outline.size)("outline_color", _outline.color);
  fields("mask_enable", _maskInfo.enable)("mask_amount", _maskInfo.amount)("mask_smooth", _maskInfo.smooth)(
      "mask_color", _maskInfo.color);
  fields("replacement_enable", _colorReplacementInfo.enable);
  fields.Optional("replacement_texture", _colorReplacementInfo.texture);
  fields("children", _applyToChildTargets);
  fields("tex_sample_st", m_TexSampleST);
}

// ---- UICornerRadius_Rectangle -------------------------------------------------------------------------------------

void UICornerRadius_Rectangle::set_cornerRadius(float value) {
  _cornerRadius = std::clamp(value, 0.f, 1.f);
  MarkDirty();
}
void UICornerRadius_Rectangle::set_smooth(float value) {
  _smooth = std::clamp(value, 0.f, 1.f);
  MarkDirty();
}
void UICornerRadius_Rectangle::set_cornerPos(CornerPosInfo info) {
  _cornerPosInfo = info;
  MarkDirty();
}

void UICornerRadius_Rectangle::SetTexSampleST(glm::vec4 value) {
  // Repeating the same crop does not mark the component dirty.
  if (!Differs(value, m_TexSampleST)) return;
  m_TexSampleST = value;
  MarkDirty();
}

// Crops the texture to the node's own proportions, not to a square, so that it fills the node
// undistorted.
void UICornerRadius_Rectangle::AdaptTextureSize(float texWidth, float texHeight, int mode) {
  const glm::vec2 rect = GetNode().Size();
  if (texWidth <= 0 || texHeight <= 0 || rect.x <= 0 || rect.y <= 0) {
    // Without a usable size on either side there is no ratio to form, so the whole texture is
    // shown.
    SetTexSampleST({1, 1, 0, 0});
    return;
  }
  const float texture_aspect = texWidth / texHeight;
  const float rect_aspect = rect.x / rect.y;
  if (texture_aspect < rect_aspect) {
    // Relatively taller: show a band of its height.
    const float k = texture_aspect / rect_aspect;
    // For a 100 by 100 texture on a 200 by 100 node, k = 1 / 2 = 0.5. Mode 0 centres the band at
    // offset 0.25, mode 1 puts it at the far end with 0.5, and other modes start at 0.
    const float offset = mode == 0 ? (1 - k) / 2 : mode == 1 ? 1 - k : 0;
    SetTexSampleST({1, k, 0, offset});
  } else {
    // Relatively wider, or equal: a 400 by 100 texture on a 200 by 100 node gives {0.5, 1, 0.25,
    // 0}. The width is always centred and mode plays no part; equal proportions give k = 1 and no
    // offset.
    const float k = rect_aspect / texture_aspect;
    SetTexSampleST({k, 1, (1 - k) / 2, 0});
  }
}

void UICornerRadius_Rectangle::Push(engine::Material& material) {
  static const engine::ShaderProperty sample("_TexSampleST");
  PushCorners(material, _cornerRadius, _smooth, _cornerPosInfo, GetNode());
  material.SetVector(sample, m_TexSampleST);
}

void UICornerRadius_Rectangle::Bind(engine::Fields& fields) {
  // As in UICornerRadius, only the values bound through setters are clamped on loading; the corner
  // flags and the crop are taken as stored.
  fields.Property("corner_radius", this, &UICornerRadius_Rectangle::cornerRadius,
                  &UICornerRadius_Rectangle::set_cornerRadius);
  fields.Property("smooth", this, &UICornerRadius_Rectangle::smooth, &UICornerRadius_Rectangle::set_smooth);
  fields("corners_enable", _cornerPosInfo.enable)("corner_bottom_left", _cornerPosInfo.bottomLeft)(
      "corner_top_left", _cornerPosInfo.topLeft)("corner_top_right", _cornerPosInfo.topRight)(
      "corner_bottom_right", _cornerPosInfo.bottomRight);
  fields("tex_sample_st", m_TexSampleST);
}

}  // namespace Tessary::UI
