#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/color.h"
#include "picture/textures/cache_extension.h"
#include "ui/widgets/effects/ui_material_effect.h"

namespace engine {
class Texture;
}

namespace Tessary::UI {

/// Which corners a rounded-corner effect rounds, when `enable` limits them at all.
struct CornerPosInfo {
  bool enable = false;
  bool bottomLeft = true;
  bool topLeft = true;
  bool topRight = true;
  bool bottomRight = true;
};

/// Rounds the corners of picture thumbnails and of the detail and finish pictures, by a radius given as a fraction
/// of the shorter side, and can add an outline, a round mask of a colour, and a colour lookup. The texture is
/// sampled through a scale and offset, so a wide or tall picture can be cropped to its centred square.
class UICornerRadius : public UIMaterialEffect {
 public:
  struct OutlineInfo {
    bool enable = false;
    float size = 0.05f;
    engine::Color color = engine::Color::kBlack;
  };
  struct MaskInfo {
    bool enable = false;
    float amount = 0.5f;
    float smooth = 0.03f;
    engine::Color color = engine::Color::kWhite;
  };
  struct ColorReplacementInfo {
    bool enable = false;
    engine::Ref<engine::Texture> texture;
  };

  UICornerRadius() : UIMaterialEffect("Game/UI/UICornerRadius", "UICornerRadius", true) {}

  float cornerRadius() const { return _cornerRadius; }
  void set_cornerRadius(float value);
  float smooth() const { return _smooth; }
  void set_smooth(float value);
  float innerSize() const { return _innerSize; }
  void set_innerSize(float value);
  bool cornerPos_enable() const { return _cornerPosInfo.enable; }
  void set_cornerPos_enable(bool value);
  bool cornerPos_bottomLeft() const { return _cornerPosInfo.bottomLeft; }
  void set_cornerPos_bottomLeft(bool value);
  bool cornerPos_topLeft() const { return _cornerPosInfo.topLeft; }
  void set_cornerPos_topLeft(bool value);
  bool cornerPos_topRight() const { return _cornerPosInfo.topRight; }
  void set_cornerPos_topRight(bool value);
  bool cornerPos_bottomRight() const { return _cornerPosInfo.bottomRight; }
  void set_cornerPos_bottomRight(bool value);
  bool outline_enable() const { return _outline.enable; }
  void set_outline_enable(bool value);
  float outline_size() const { return _outline.size; }
  void set_outline_size(float value);
  engine::Color outline_color() const { return _outline.color; }
  void set_outline_color(engine::Color value);
  bool mask_enable() const { return _maskInfo.enable; }
  void set_mask_enable(bool value);
  float mask_amount() const { return _maskInfo.amount; }
  void set_mask_amount(float value);
  float mask_amooth() const { return _maskInfo.smooth; }
  void set_mask_amooth(float value);
  engine::Color mask_color() const { return _maskInfo.color; }
  void set_mask_color(engine::Color value);
  bool replacementEnable() const { return _colorReplacementInfo.enable; }
  void set_replacementEnable(bool value);
  engine::Ref<engine::Texture> colorReplacementTex() const { return _colorReplacementInfo.texture; }
  void set_colorReplacementTex(engine::Ref<engine::Texture> texture);
  /// Graphics that draw with the same material, such as a picture's frame.
  void SetChildTargets(std::vector<engine::Ref<engine::Graphic>> targets);
  glm::vec4 TexSampleST() const { return m_TexSampleST; }
  /// Crops a texture of this size to its centred square.
  void AdaptTextureSize(float width, float height);

  void Bind(engine::Fields& fields) override;
  void OnDestroy() override;

 protected:
  void Push(engine::Material& material) override;
  bool NeedsPush() const override { return m_IsDirty || m_childrenDirty || m_texSampleDirty; }

 private:
  float _cornerRadius = 0.1f;
  float _smooth = 0;
  float _innerSize = 0;
  CornerPosInfo _cornerPosInfo;
  OutlineInfo _outline;
  MaskInfo _maskInfo;
  ColorReplacementInfo _colorReplacementInfo;
  std::vector<engine::Ref<engine::Graphic>> _applyToChildTargets;
  glm::vec4 m_TexSampleST{1, 1, 0, 0};
  bool m_childrenDirty = true;
  bool m_texSampleDirty = true;
};

/// The plain rounded rectangle: corners and the texture's scale and offset only.
class UICornerRadius_Rectangle : public UIMaterialEffect, public ITextureSizeAdaptor {
 public:
  UICornerRadius_Rectangle() : UIMaterialEffect("Game/UI/UICornerRadius_Rectangle", "UICornerRadius_Rectangle", true) {}

  float cornerRadius() const { return _cornerRadius; }
  void set_cornerRadius(float value);
  float smooth() const { return _smooth; }
  void set_smooth(float value);
  const CornerPosInfo& cornerPos() const { return _cornerPosInfo; }
  void set_cornerPos(CornerPosInfo info);
  glm::vec4 GetTexSampleST() const { return m_TexSampleST; }
  /// Takes a new scale and offset only when it differs from the current one.
  void SetTexSampleST(glm::vec4 value);
  /// Fits a texture of this size to the rectangle by cropping: a relatively taller one keeps its top (mode 1),
  /// middle (mode 0) or bottom (other modes); a relatively wider one keeps its middle.
  void AdaptTextureSize(float texWidth, float texHeight, int mode);
  void AdaptTextureSize(int width, int height, TextureSizeAdaptStyle adaptStyle) override {
    AdaptTextureSize(static_cast<float>(width), static_cast<float>(height), static_cast<int>(adaptStyle));
  }

  void Bind(engine::Fields& fields) override;

 protected:
  void Push(engine::Material& material) override;

 private:
  float _cornerRadius = 0.1f;
  float _smooth = 0;
  CornerPosInfo _cornerPosInfo;
  glm::vec4 m_TexSampleST{1, 1, 0, 0};
};

/// The rectangle's aspect on screen: its scaled width over its scaled height, 1 when it cannot be told.
float ScaledAspect(const engine::Node& node);

}  // namespace Tessary::UI
