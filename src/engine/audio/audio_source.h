#pragma once

#include <cstddef>

#include "engine/audio/audio_output.h"
#include "engine/scene/component.h"

namespace engine {

class AudioClip;

/// Plays one clip on its node; any number of sources sound at once. The playback position can be read at any time
/// and set before or during play: `Play` starts where it stands, which is where `Pause` left it, or 0 after `Stop` or
/// the clip's end. A source stops when it is disabled or its node deactivated. Without an audio device everything
/// answers as with one, unheard.
class AudioSource final : public Component {
 public:
  Ref<AudioClip> Clip() const { return clip_; }
  /// A new clip stops the old one and starts at position 0.
  void SetClip(Ref<AudioClip> clip);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop);
  /// 0 to 1.
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  bool Mute() const { return mute_; }
  void SetMute(bool mute);
  /// Whether the source starts by itself when enabled.
  bool PlayOnAwake() const { return play_on_awake_; }
  void SetPlayOnAwake(bool play) { play_on_awake_ = play; }

  /// Starts at the current position, resumes after `Pause`, restarts from 0 while playing.
  void Play();
  void Pause();
  void Stop();
  /// Sounding now: false while paused and once a clip that does not loop reached its end.
  bool IsPlaying() const;
  /// Seconds into the clip.
  float Time() const;
  void SetTime(float seconds);

  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  float EffectiveVolume() const { return mute_ ? 0.0f : volume_; }
  int Frequency() const;

  Ref<AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1;
  bool mute_ = false;
  bool play_on_awake_ = false;
  size_t frame_ = 0;  // The position while no voice holds it.
  detail::VoiceHandle voice_;
};

}  // namespace engine
