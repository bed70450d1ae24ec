/*
 * Gives the different kinds of animation in a picture's scene one pair of controls, Play and Stop,
 * so that a caller can start or reset an area without knowing what moves in it. Each player acts
 * on components of its own node, except the material one, which drives the renderers it was given.
 * A missing component turns the calls into no-ops instead of failures. Stop generally means back
 * to the resting look, not a pause.
 */
#include "painting/animated/ap_anim_player.h"

#include "engine/anim/animator.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "painting/canvas/paint_controller.h"

namespace Tessary {
namespace {

// Serves both as the test for which materials take part and as the property that Write sets.
constexpr const char* kTimeProperty = "_APTime";

}  // namespace

ENGINE_COMPONENT(APAnimPlayer_Active);
ENGINE_COMPONENT(APAnimPlayer_Animation);
ENGINE_COMPONENT(APAnimPlayer_Animator);
ENGINE_COMPONENT(APAnimPlayer_Material);
ENGINE_COMPONENT(APAnimPlayer_Particle);
ENGINE_COMPONENT(APAnimPlayer_Skeleton);

void APAnimPlayer_Active::Play() { GetNode().SetActive(true); }
void APAnimPlayer_Active::Stop() { GetNode().SetActive(false); }

void APAnimPlayer_Animation::Bind(engine::Fields& fields) { fields("animName", animName); }

void APAnimPlayer_Animation::Play() {
  if (const engine::Ref<engine::ClipPlayer> clips = GetNode().GetComponent<engine::ClipPlayer>()) {
    // Ends whatever clip is running, so that animName is the only one left playing.
    clips->Stop();
    clips->Play(animName);
  }
}

void APAnimPlayer_Animation::Stop() {
  if (const engine::Ref<engine::ClipPlayer> clips = GetNode().GetComponent<engine::ClipPlayer>()) clips->Stop();
}

void APAnimPlayer_Animator::Bind(engine::Fields& fields) {
  fields("playStateName", playStateName)("stopStateName", stopStateName);
}

void APAnimPlayer_Animator::Play() {
  const engine::Ref<engine::Animator> animator = GetNode().GetComponent<engine::Animator>();
  // An empty state name leaves the animator as it is, so an object may be set up with only one of
  // the two states.
  if (animator && !playStateName.empty()) animator->Play(playStateName, 0);
}

void APAnimPlayer_Animator::Stop() {
  const engine::Ref<engine::Animator> animator = GetNode().GetComponent<engine::Animator>();
  if (animator && !stopStateName.empty()) animator->Play(stopStateName, 0);
}

void APAnimPlayer_Material::Bind(engine::Fields& fields) { fields("targetRenders", targetRenders); }

void APAnimPlayer_Material::Start() {
  for (const engine::Ref<engine::Renderer>& renderer : targetRenders) {
    if (!renderer) continue;
    // The shared material is enough to test for the property; GetMaterial is called only for
    // renderers that pass.
    const engine::Ref<engine::Material> shared = renderer->SharedMaterial();
    if (shared && shared->HasProperty(kTimeProperty)) m_MaterialList.push_back(renderer->GetMaterial());
  }
  // Play may have run before Start, while the list was still empty. Its flag and clock were kept,
  // and this hands the current time to the materials just collected.
  Write();
}

void APAnimPlayer_Material::Update() {
  if (!m_StartPlay) return;
  m_PlayTime += engine::Time::DeltaTime();
  Write();
}

void APAnimPlayer_Material::Play() {
  m_StartPlay = true;
  m_PlayTime = 0;
  Write();
}

void APAnimPlayer_Material::Stop() {
  m_StartPlay = false;
  m_PlayTime = 0;
  Write();
}

void APAnimPlayer_Material::Write() {
  for (const engine::Ref<engine::Material>& material : m_MaterialList) {
    if (material) material->SetFloat(kTimeProperty, m_PlayTime);
  }
}

void APAnimPlayer_Particle::Bind(engine::Fields& fields) { fields("playAllchildren", playAllchildren); }

void APAnimPlayer_Particle::Play() {
  if (playAllchildren) {
    // The list already holds the nested systems, so each is told to act alone; passing true would
    // start the deeper ones again through their parents.
    for (const auto& system : GetNode().GetComponentsInChildren<engine::ParticleSystem>()) system->Play(false);
  } else if (const auto own = GetNode().GetComponent<engine::ParticleSystem>()) {
    own->Play(true);
  }
}

void APAnimPlayer_Particle::Stop() {
  if (playAllchildren) {
    for (const auto& system : GetNode().GetComponentsInChildren<engine::ParticleSystem>()) {
      system->Stop(false);
      // Clear goes with Stop so that particles already emitted disappear as well instead of living
      // out their time.
      system->Clear(false);
    }
  } else if (const auto own = GetNode().GetComponent<engine::ParticleSystem>()) {
    own->Stop(true);
    own->Clear(true);
  }
}

void APAnimPlayer_Skeleton::Bind(engine::Fields& fields) { fields("oneshot", oneshot); }

// Looked up in Awake so that it is there for Start and for callers of GetAnimDuration.
void APAnimPlayer_Skeleton::Awake() { m_Skeleton = GetNode().GetComponent<engine::SkeletonAnimation>(); }

void APAnimPlayer_Skeleton::Start() {
  if (!m_Skeleton) {
    const engine::Ref<PaintController> controller = PaintController::InstanceNotAutoCreate();
    engine::LogError("APAnimPlayer_Skeleton: no skeleton animation on '{}', picture '{}'", GetNode().Path(),
                     controller ? controller->currentPicNameID() : std::string());
    return;
  }
  // Registered under this component, because the handler captures it and OnDestroy removes it by
  // the same key.
  m_Skeleton->State().onComplete.Add(this, [this](const engine::TrackEntry&) { OnComplete(); });
}

void APAnimPlayer_Skeleton::OnDestroy() {
  if (m_Skeleton) m_Skeleton->State().onComplete.RemoveAll(this);
}

void APAnimPlayer_Skeleton::OnComplete() {
  if (!oneshot || !onOneShotComplete) return;
  // The callback is taken out before it is called, so it fires once even if the clip completes
  // again, and it may set a new one while it runs. The explicit null is needed because a
  // moved-from std::function has an unspecified state.
  const std::function<void()> callback = std::move(onOneShotComplete);
  onOneShotComplete = nullptr;
  callback();
}

void APAnimPlayer_Skeleton::Play() {
  if (m_Skeleton) m_Skeleton->SetTimeScale(1);
}

// Rewinds to the first frame and freezes there. The clip name has to be read before ClearTracks
// empties track 0, and the clip is then set anew so that Play has something to release. Without a
// clip the skeleton stays in its setup pose.
void APAnimPlayer_Skeleton::Stop() {
  if (!m_Skeleton) return;
  const std::shared_ptr<engine::TrackEntry> current = m_Skeleton->State().Current(0);
  const std::string clip = current ? current->Name() : std::string();
  m_Skeleton->GetSkeleton().SetToSetupPose();
  m_Skeleton->State().ClearTracks();
  if (!clip.empty()) m_Skeleton->State().SetClip(0, clip, true);
  m_Skeleton->SetTimeScale(0);
  // Applies the rewound pose at once without moving time on.
  m_Skeleton->Advance(0);
}

float APAnimPlayer_Skeleton::GetAnimDuration() const {
  if (!m_Skeleton) return 0;
  const std::shared_ptr<engine::TrackEntry> current = m_Skeleton->State().Current(0);
  // A clip section from 0.5 to 3 gives 2.5.
  return current && current->HasClip() ? current->AnimationEnd() - current->AnimationStart() : 0;
}

}  // namespace Tessary
