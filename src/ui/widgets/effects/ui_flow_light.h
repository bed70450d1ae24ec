#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/anim/curve.h"
#include "engine/core/color.h"
#include "ui/widgets/effects/ui_material_effect.h"

namespace engine {
class Texture;
}

namespace Tessary::UI {

/// A light sweep across a picture or a card: a light texture slides over the graphic along a curve, waits, and
/// sweeps again.
class UIFlowLight : public UIMaterialEffect {
 public:
  UIFlowLight() : UIMaterialEffect("Game/UI/UIFlowLight", "UIFlowLight", false) {}

  float ScrollWaitInterval() const { return m_ScrollWaitInterval; }
  void set_ScrollWaitInterval(float seconds) { m_ScrollWaitInterval = seconds; }
  /// Starts the sweep again from its beginning.
  void Reset();
  float OffsetX() const { return m_offsetX; }

  void Update() override;
  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Texture> m_FlowLightTex;
  float m_Multiplier = 1;
  float m_ScrollSpeedX = 1;
  engine::Curve m_ScrollCurve = engine::Curve::Linear(0, 0, 1, 1);
  glm::vec2 m_OffsetMinMax{-1, 1};

 protected:
  void Push(engine::Material& material) override;
  void BeforeFirstPush() override;

 private:
  enum class State { Scroll, Wait };

  void Step(float seconds);
  std::string CurveText() const { return m_ScrollCurve.ToString(); }
  void SetCurveText(std::string text);

  float m_ScrollWaitInterval = 0.5f;
  State m_state = State::Scroll;
  float m_sampler = 0;
  float m_waitTimer = 0;
  float m_curveEnd = 1;
  float m_offsetX = 0;
};

/// A procedural light sweep of one or two slanted bands, moved by `tweenFactor` from one side to the other.
class UIFlowLightProcedural : public UIMaterialEffect {
 public:
  struct Layer {
    float offsetX = 0;
    float width = 0.05f;
  };

  UIFlowLightProcedural() : UIMaterialEffect("Game/UI/UIFlowLightProcedural", "UIFlowLightProcedural", false) {}

  float tweenFactor() const { return _TweenFactor; }
  void set_tweenFactor(float value);
  engine::Color color() const { return _Color; }
  void set_color(engine::Color value);
  float rotateOffset() const { return _RotateOffset; }
  void set_rotateOffset(float value);
  float smooth() const { return _Smooth; }
  void set_smooth(float value);
  bool useBlendAdd() const { return _UseBlendAdd; }
  void set_useBlendAdd(bool value);
  bool useLayer2() const { return _UseLayer2; }
  void set_useLayer2(bool value);
  /// Moves the band now, for a per-frame animation, without storing the value.
  void ChangeAmountFactor(float value);

  void Bind(engine::Fields& fields) override;

 protected:
  void Push(engine::Material& material) override;

 private:
  float _TweenFactor = 0;
  engine::Color _Color{1, 1, 1, 0.8f};
  float _RotateOffset = 0.5f;
  float _Smooth = 0.03f;
  bool _UseBlendAdd = false;
  bool _UseLayer2 = false;
  Layer _layer1;
  Layer _layer2;
};

}  // namespace Tessary::UI
