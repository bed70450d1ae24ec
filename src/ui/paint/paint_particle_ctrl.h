#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "engine/scene/component.h"

namespace Tessary::UI {

class QVPaintEffect;

/// Plays one paint effect from a point to a target, when it is not already running. No layout places it yet: it waits
/// for a painting-screen layout that sends a paint effect to a target.
class PaintParticleCtrl final : public engine::Component {
 public:
  void PlayEffect0(glm::vec3 position, glm::vec3 target, float seconds, std::function<void()> onFinished);
  void Bind(engine::Fields& fields) override;

 private:
  engine::Ref<QVPaintEffect> m_effect0;
};

}  // namespace Tessary::UI
