/*
 * Plays one clip at a time for a node, through a voice of the sound output. Settings are kept here
 * and also passed to the current voice, so they take effect at once and carry over to the next
 * one. The voice handle may outlast its voice, and calls on it then do nothing, which is why the
 * setters don't check it. The play position lives in the voice while that is alive, and in frame_
 * otherwise.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace engine {

ENGINE_COMPONENT(AudioSource);

void AudioSource::Bind(Fields& fields) {
  fields.Optional("clip", clip_);
  fields.Property("loop", this, &AudioSource::Loop, &AudioSource::SetLoop);
  fields.Property("volume", this, &AudioSource::Volume, &AudioSource::SetVolume);
  fields.Property("mute", this, &AudioSource::Mute, &AudioSource::SetMute);
  fields("play_on_awake", play_on_awake_);
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
  // Setting the same clip again leaves it playing. Another clip stops the voice and forgets the
  // position, which counted frames of the old one.
  if (clip == clip_) return;
  Stop();
  clip_ = clip;
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  detail::Voices::SetLoop(voice_, loop);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  detail::Voices::SetVolume(voice_, EffectiveVolume());
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  detail::Voices::SetVolume(voice_, EffectiveVolume());
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) {
    LogWarning("AudioSource on '{}': cannot play while disabled", GetNode().Path());
    return;
  }
  AudioClip* clip = clip_.Get();
  if (!clip) return;
  if (detail::Voices::Alive(voice_)) {
    // A paused voice goes on from where it stood, while one that is sounding starts over on its
    // own channel, so a source never overlaps itself.
    if (detail::Voices::Paused(voice_)) {
      detail::Voices::SetPaused(voice_, false);
    } else {
      detail::Voices::SetFrame(voice_, 0);
    }
    return;
  }
  detail::Voices::Stop(voice_);  // A voice that reached its end gives its channel back.
  voice_ = detail::Voices::Start(clip->Samples(), frame_, loop_, EffectiveVolume());
  // A position set while nothing played counts for one start only; the next voice begins at 0
  // again.
  frame_ = 0;
}

void AudioSource::Pause() { detail::Voices::SetPaused(voice_, true); }

// This also drops a position set with SetTime, so to start elsewhere, set the time after stopping.
void AudioSource::Stop() {
  detail::Voices::Stop(voice_);
  voice_ = {};
  frame_ = 0;
}

bool AudioSource::IsPlaying() const { return detail::Voices::Alive(voice_) && !detail::Voices::Paused(voice_); }

int AudioSource::Frequency() const {
  const AudioClip* clip = clip_.Get();
  return clip ? clip->Frequency() : AudioOutput::Frequency();
}

float AudioSource::Time() const {
  const size_t frame = detail::Voices::Alive(voice_) ? detail::Voices::Frame(voice_) : frame_;
  return static_cast<float>(static_cast<double>(frame) / Frequency());
}

void AudioSource::SetTime(float seconds) {
  const AudioClip* clip = clip_.Get();
  const size_t frames = clip ? clip->Frames() : 0;
  const double wanted = std::max(0.0, static_cast<double>(seconds)) * Frequency();
  // Keeps the position on an existing frame: 1 second at 44100 in a clip of 22050 frames becomes
  // frame 22049. The test for 0 frames keeps frames - 1 from wrapping around.
  const size_t frame = frames == 0 ? 0 : std::min(static_cast<size_t>(std::llround(wanted)), frames - 1);
  if (detail::Voices::Alive(voice_)) {
    detail::Voices::SetFrame(voice_, frame);
  } else {
    frame_ = frame;
  }
}

// Since OnDisable stops the voice and clears the position, disabling and enabling again plays the
// clip from its start.
void AudioSource::OnEnable() {
  if (play_on_awake_) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
