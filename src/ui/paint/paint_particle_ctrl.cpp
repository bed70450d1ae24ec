/*
 * Forwards a play request to a single optional effect, if there is one and it is idle.
 */
#include "ui/paint/paint_particle_ctrl.h"

#include "engine/scene/fields.h"
#include "ui/widgets/effects/qv_paint_effect.h"

namespace Tessary::UI {

ENGINE_COMPONENT(PaintParticleCtrl);

void PaintParticleCtrl::Bind(engine::Fields& fields) { fields.Optional("m_effect0", m_effect0); }

void PaintParticleCtrl::PlayEffect0(glm::vec3 position, glm::vec3 target, float seconds,
                                    std::function<void()> onFinished) {
  QVPaintEffect* effect = m_effect0.Get();
  // A request made while the effect runs is dropped, not queued, and its onFinished is not called.
  if (!effect || effect->OnAnimation()) return;
  effect->StartAnimation(position, target, seconds, std::move(onFinished));
}

}  // namespace Tessary::UI
