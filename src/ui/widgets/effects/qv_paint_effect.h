#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace Tessary::UI {

/// A paint splash that flies to a point and bursts there: one object shows on the way, another with its particles
/// on arrival, and the handler runs once every particle system has finished.
class QVPaintEffect final : public engine::Component {
 public:
  using Action = std::function<void()>;

  void Init();
  /// Flies from the world `position` to `targetPos` in `durationTime` seconds, then bursts; `onfinishedAction` runs
  /// when the burst is over.
  void StartAnimation(glm::vec3 position, glm::vec3 targetPos, float durationTime, Action onfinishedAction);
  bool OnAnimation() const { return m_onAnimation; }

  void LateUpdate() override;
  void Bind(engine::Fields& fields) override;

 private:
  void OnArrived();
  bool ParticlesDone() const;

  bool m_onAnimation = false;
  bool m_checkAliveAndPlaying = false;
  engine::Ref<engine::Node> m_beforeDisplayUIObj;
  engine::Ref<engine::Node> m_afterDisplayEffectObj;
  std::vector<engine::Ref<engine::ParticleSystem>> m_ps;
  Action m_finishedAction;
  engine::Tween m_move;
};

}  // namespace Tessary::UI
