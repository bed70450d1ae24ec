/*
 * Picks a clip by name and lets the playhead show it, with Update moving the time on by the scaled
 * frame time.
 */
#include "engine/anim/animator.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace engine {

ENGINE_COMPONENT(Animator);

// Empty references are skipped, and of several clips with one name the first wins.
Ref<AnimationClip> Animator::Find(std::string_view state) const {
  for (const Ref<AnimationClip>& clip : clips_) {
    if (clip && clip->Name() == state) return clip;
  }
  return {};
}

bool Animator::HasState(std::string_view state) const { return static_cast<bool>(Find(state)); }

std::string Animator::CurrentState() const {
  const AnimationClip* clip = playhead_.Clip().Get();
  return clip ? clip->Name() : std::string();
}

void Animator::Play(std::string_view state, float normalized_time) {
  Ref<AnimationClip> clip = Find(state);
  if (!clip) {
    LogWarning("Animator on '{}': no state '{}'", GetNode().Path(), state);
    return;
  }
  // A share becomes seconds: 0.5 of a 2 second clip starts at 1.
  playhead_.Start(GetNode(), clip, normalized_time * clip->Length());
}

void Animator::SetTrigger(std::string_view trigger) {
  if (Ref<AnimationClip> clip = Find(trigger)) playhead_.Start(GetNode(), clip, 0);
}

void Animator::Bind(Fields& fields) { fields("clips", clips_)("speed", speed_); }

void Animator::OnEnable() {
  for (const Ref<AnimationClip>& clip : clips_) {
    if (!clip) continue;
    playhead_.Start(GetNode(), clip, 0);
    return;
  }
  // Without a usable clip the playhead must forget the one it showed before, or Update would go on
  // with it.
  playhead_.Clear();
}

void Animator::Update() { playhead_.Advance(Time::DeltaTime() * speed_); }

}  // namespace engine
