#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/component.h"

namespace engine {
class Node;
}

namespace Tessary::UI {

class UIFlowLightProcedural;

/// A looping light sweep with particles over a reward: after a random start delay, the light sweeps from
/// `m_animationFactor.x` to `.y`, holds there with the particles shown, rests back at the start, and again.
class AwardAnimation : public engine::Component {
 public:
  /// Puts the light's sweep at a position at once.
  void set_SGAmount(float value);
  int status() const { return m_status; }
  float delayTime() const { return m_delayTime; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { m_animationRun = false; }
  void Update() override;
  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Node> m_particleObj;
  engine::Ref<UIFlowLightProcedural> m_light;
  glm::vec2 m_delayFactor{0, 1};
  glm::vec2 m_animationFactor{0, 1};
  float m_animationPart0Time = 1;
  float m_animationPart1Time = 1.5f;
  float m_intervalTime = 1;

 private:
  void ShowParticles(bool shown);

  bool m_animationRun = false;
  float m_delayTime = 0;
  float m_totalTime = 0;
  float m_timer = 0;
  int m_status = 0;
};

/// A spinner of two rings turning at different speeds.
class loading_Img : public engine::Component {
 public:
  void Update() override;
  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Node> image_middle;
  engine::Ref<engine::Node> image_big;

 private:
  float rotateTime_small = 0;
  float rotateTime_big = 0;
};

/// A component with no behaviour. No layout places it yet: it waits for a progress layout that marks its node by this
/// class.
class PaintProgress : public engine::Component {};

}  // namespace Tessary::UI
