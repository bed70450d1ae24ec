/*
 * Runs an effect made of the particle systems and clip players found below its node. Init gathers
 * them once, Play starts them and the life timer, and Update asks CheckDisable whether the effect
 * is over, which then calls Stop. The playing flag ties these together: Pause and Stop clear it,
 * and without it neither the timer nor the automatic stop runs. A billboard also takes the
 * camera's rotation in LateUpdate.
 */
#include "framework/effects/base_effect.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/clip_player.h"
#include "engine/anim/particle_system.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace CFrameWork {

ENGINE_COMPONENT(BaseEffect);

namespace {

/// The rotation of a transform, its scale taken out.
glm::quat RotationOf(const glm::mat4& transform) {
  glm::mat3 axes(transform);
  for (int i = 0; i < 3; ++i) {
    const float length = glm::length(axes[i]);
    // Scale is the length of each axis, so unit axes leave the rotation alone. An axis of zero
    // length stays as it is, which avoids a division by zero.
    if (length > 0) axes[i] /= length;
  }
  return glm::quat_cast(axes);
}

}  // namespace

void BaseEffect::Bind(engine::Fields& fields) {
  fields("check_disable", checkDisable)("billboard", m_IsBillboard)("life_time_max", m_LifeTimeMax);
}

void BaseEffect::Awake() { Init(); }

void BaseEffect::Init() {
  // Awake and Play both call this, so Play also works before Awake. Children added after the first
  // call are not gathered.
  if (m_IsInit) return;
  m_IsInit = true;
  m_ParticleSystems = GetNode().GetComponentsInChildren<engine::ParticleSystem>(true);
  m_Animations = GetNode().GetComponentsInChildren<engine::ClipPlayer>(true);
}

void BaseEffect::Play() {
  Init();
  GetNode().SetActive(true);
  m_LifeTimer = 0;
  m_IsPlaying = true;
  for (const auto& system : m_ParticleSystems) {
    if (system) system->Play(true);
  }
  for (const auto& animation : m_Animations) {
    if (!animation || animation->Clips().empty()) continue;
    // Pause sets the speed to 0, so it has to be restored here.
    animation->SetSpeed(1);
    animation->Play(animation->CurrentClip() ? std::string_view(animation->CurrentClip()->Name()) : std::string_view());
  }
  OnPlay();
}

void BaseEffect::Pause() {
  m_IsPlaying = false;
  for (const auto& system : m_ParticleSystems) {
    if (system) system->Pause(true);
  }
  for (const auto& animation : m_Animations) {
    if (animation && !animation->Clips().empty()) animation->SetSpeed(0);
  }
}

void BaseEffect::Stop() {
  // Cleared before the node is deactivated, so that an OnDisable raised by that finds nothing
  // playing and does not stop the effect a second time.
  m_IsPlaying = false;
  for (const auto& system : m_ParticleSystems) {
    if (!system) continue;
    system->Stop(true);
    system->Clear(true);
  }
  for (const auto& animation : m_Animations) {
    if (animation) animation->Stop();
  }
  GetNode().SetActive(false);
  m_LifeTimer = 0;
  // Last, because an override may hand the effect back to a pool, and its state must be reset by
  // then.
  OnStop();
}

void BaseEffect::OnDisable() {
  if (m_IsPlaying) Stop();
}

void BaseEffect::Update() {
  if (checkDisable) CheckDisable(engine::Time::DeltaTime());
}

void BaseEffect::CheckDisable(float deltaTime) {
  if (!m_IsPlaying) return;
  // With a life of 2 seconds and steps of 0.5, the fourth update stops the effect. A fixed life
  // alone decides; particles still alive do not prolong it.
  if (m_LifeTimeMax > 0) {
    m_LifeTimer += deltaTime;
    if (m_LifeTimer >= m_LifeTimeMax) {
      m_LifeTimer = 0;
      Stop();
    }
    return;
  }
  for (const auto& system : m_ParticleSystems) {
    if (system && system->IsAlive(true)) return;
  }
  for (const auto& animation : m_Animations) {
    if (animation && animation->IsPlaying()) return;
  }
  Stop();
}

void BaseEffect::LateUpdate() {
  if (!m_IsBillboard) return;
  if (engine::Ref<engine::Camera> camera = engine::Camera::Main()) {
    // Facing the camera: the same rotation in the world as the camera's own.
    const engine::Node* parent = GetNode().ParentPtr();
    const glm::quat world = RotationOf(camera->GetNode().LocalToWorld());
    // A world rotation is the parent's times the local one, so the parent's inverse is applied
    // first to end up at the camera's.
    GetNode().SetLocalRotation(parent ? glm::inverse(RotationOf(parent->LocalToWorld())) * world : world);
  }
}

void BaseEffect::SetColor(engine::Color color) {
  for (const auto& system : m_ParticleSystems) {
    if (system) system->SetStartColor(color);
  }
}

void BaseEffect::SetRandomColor(engine::Color a, engine::Color b) {
  for (const auto& system : m_ParticleSystems) {
    if (system) system->SetStartColorRandom(a, b);
  }
}

}  // namespace CFrameWork
