/*
 * Starts a clip on the playhead by name and advances it each frame until the clip ends or Stop is
 * called.
 */
#include "engine/anim/clip_player.h"

#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace engine {

ENGINE_COMPONENT(ClipPlayer);

bool ClipPlayer::Play(std::string_view name) {
  for (const Ref<AnimationClip>& clip : clips_) {
    if (!clip || (!name.empty() && clip->Name() != name)) continue;
    // Set before Start, which writes the pose at once and may run hooks that call Stop.
    playing_ = true;
    playhead_.Start(GetNode(), clip, 0);
    return true;
  }
  return false;
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
  const AnimationClip* clip = playhead_.Clip().Get();
  return playing_ && clip && clip->Name() == name;
}

void ClipPlayer::Bind(Fields& fields) {
  fields("clips", clips_)("speed", speed_)("play_automatically", play_automatically_);
}

void ClipPlayer::OnEnable() {
  if (play_automatically_) Play();
}

void ClipPlayer::Update() {
  if (!playing_) return;
  playhead_.Advance(Time::DeltaTime() * speed_);
  // Checked after the advance, so the last pose and events are out first.
  if (playhead_.AtEnd()) playing_ = false;
}

}  // namespace engine
