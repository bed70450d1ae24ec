#pragma once

#include "engine/anim/animation_receiver.h"
#include "engine/core/color.h"
#include "engine/render/shader.h"
#include "engine/ui/graphics/graphic.h"
#include "ui/widgets/core/handler.h"

namespace engine {
class Material;
}

namespace Tessary::UI {

/// One wave of the animated background: a band filled below a sine line of the given frequency, phase offset and
/// amplitude around the height `H` (fractions of the rectangle), tilted by `Angle`.
struct AnimBgWaveParams {
  float Frequency = 6;
  float Offset = 0;
  float Amplitude = 0;
  float H = 0;
  float Angle = 0;
  engine::Color Color{1, 1, 1, 1};
};

/// The shader property names of one parameter set.
struct AnimBgWaveIds {
  engine::ShaderProperty frequency, offset, amplitude, h, angle, color;
};

/// What the animated backgrounds share: a keyframe clip drives their parameters, they draw their rectangle with a
/// material of their own, made with the shader each names, and they tell `onAnimFinish` when the clip reaches its
/// end event.
class AnimBgGraphic : public engine::Graphic, public engine::AnimationReceiver {
 public:
  Handler<void()> onAnimFinish;

  /// Writes the parameters into the material.
  virtual void PushParams() = 0;

  void Awake() override;
  void OnDestroy() override;
  void OnAnimatedFields() override { PushParams(); }
  void OnClipEvent(const engine::ClipEvent&) override;

 protected:
  virtual const char* ShaderName() const = 0;

  engine::Ref<engine::Material> m_Mat;
};

/// A background of two coloured waves.
class AnimBgCtrl final : public AnimBgGraphic {
 public:
  AnimBgCtrl();

  AnimBgWaveParams sp_bg1{6, 0, 0.051f, 0.58f, -0.06f};
  AnimBgWaveParams sp_bg2{6, 0, 0.1f, 0.45f, 0.13f};

  void PushParams() override;
  void Bind(engine::Fields& fields) override;

 protected:
  const char* ShaderName() const override;

 private:
  AnimBgWaveIds m_SP1;
  AnimBgWaveIds m_SP2;
};

/// The colour of the second background.
struct AnimBgFillParams {
  engine::Color Color{0, 0, 0, 0};
  float H = 0;
  float Angle = 0;
  float LerpT = 0;
  engine::Color Color2{0, 0, 0, 0};
};

/// A background filled below a tilted line of height `H`, its colour going from `Color` to `Color2` as `LerpT` goes
/// from 0 to 1, driven by a keyframe clip like `AnimBgCtrl`.
class AnimBgCtrl2 final : public AnimBgGraphic {
 public:
  AnimBgCtrl2();

  AnimBgFillParams sp_bg1;

  void PushParams() override;
  void Bind(engine::Fields& fields) override;

 protected:
  const char* ShaderName() const override;

 private:
  struct Ids {
    engine::ShaderProperty color, h, angle, lerpT, color2;
  };
  Ids m_SP;
};

/// Plays the two animated backgrounds on demand, each from its start, with a handler for the end of each.
class SpecAnimBgController final : public engine::Component {
 public:
  using Action = std::function<void()>;

  /// Restarts background 1; `onFinish` runs once, at the end of its clip.
  void PlayAnim1(Action onFinish);
  void PlayAnim2(Action onFinish);
  void StopAnim1();
  void StopAnim2();

  engine::Ref<AnimBgCtrl> AnimBg1() const { return m_AnimBg1; }
  engine::Ref<AnimBgCtrl2> AnimBg2() const { return m_AnimBg2; }

  void Awake() override;
  void OnDisable() override;
  void Bind(engine::Fields& fields) override;

 private:
  static void Restart(engine::Node& node);
  void OnFinish1();
  void OnFinish2();

  engine::Ref<AnimBgCtrl> m_AnimBg1;
  engine::Ref<AnimBgCtrl2> m_AnimBg2;
  Action m_OnAnimFinish1;
  Action m_OnAnimFinish2;
};

}  // namespace Tessary::UI
