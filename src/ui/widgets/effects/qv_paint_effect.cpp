/*
 * Moves through three phases: flight, burst and rest. StartAnimation begins the flight, the
 * tween's completion calls OnArrived to start the burst, and LateUpdate watches the particles
 * until they are done and then runs the handler.
 */
#include "ui/widgets/effects/qv_paint_effect.h"

#include <algorithm>
#include <utility>

#include "engine/anim/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace Tessary::UI {

ENGINE_COMPONENT(QVPaintEffect);

namespace {

void Show(const engine::Ref<engine::Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

void QVPaintEffect::Init() {
  Show(m_beforeDisplayUIObj, true);
  Show(m_afterDisplayEffectObj, false);
}

void QVPaintEffect::StartAnimation(glm::vec3 position, glm::vec3 targetPos, float durationTime,
                                   Action onfinishedAction) {
  // Replaces the handler of an unfinished run, which is then not called.
  m_finishedAction = std::move(onfinishedAction);
  Show(m_beforeDisplayUIObj, true);
  Show(m_afterDisplayEffectObj, false);
  // Cleared so that a restart during a burst is not ended by the old particles.
  m_checkAliveAndPlaying = false;
  // The start is put at depth 0; the target keeps its own z.
  GetNode().SetWorldPosition({position.x, position.y, 0});
  m_onAnimation = true;
  // Otherwise the old flight could arrive and start the burst early.
  m_move.Kill();
  m_move = engine::Tween::Move(NodeRef(), targetPos, durationTime).OnComplete(this, &QVPaintEffect::OnArrived);
}

void QVPaintEffect::OnArrived() {
  m_move = {};
  Show(m_beforeDisplayUIObj, false);
  Show(m_afterDisplayEffectObj, true);
  m_checkAliveAndPlaying = true;
}

bool QVPaintEffect::ParticlesDone() const {
  // Missing systems count as done, and an empty list is done at once.
  return std::all_of(m_ps.begin(), m_ps.end(), [](const engine::Ref<engine::ParticleSystem>& ps) {
    return !ps || !ps->IsPlaying() || !ps->IsAlive();
  });
}

void QVPaintEffect::LateUpdate() {
  if (!m_checkAliveAndPlaying || !ParticlesDone()) return;
  m_checkAliveAndPlaying = false;
  m_onAnimation = false;
  Show(m_afterDisplayEffectObj, false);
  // Runs last, with the state already at rest, so the handler may start the next animation.
  if (Action finished = std::exchange(m_finishedAction, nullptr)) finished();
}

void QVPaintEffect::Bind(engine::Fields& fields) {
  fields.Optional("m_beforeDisplayUIObj", m_beforeDisplayUIObj)
      .Optional("m_afterDisplayEffectObj", m_afterDisplayEffectObj);
  fields("m_ps", m_ps);
}

}  // namespace Tessary::UI
