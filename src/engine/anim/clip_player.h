#pragma once

#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/clip_playhead.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays keyframe clips by name, once or looping as each clip says, which effects poll to know when they are done.
/// With `play_automatically` it plays its first clip whenever it becomes active.
class ClipPlayer : public Component {
 public:
  /// Plays the clip of that name, or the first one, from its start. Answers false when there is no such clip.
  bool Play(std::string_view clip = {});
  /// Holds the current pose and stops.
  void Stop() { playing_ = false; }
  /// True until a clip that does not loop reaches its end, or until stopped; a speed of 0 still counts as playing.
  bool IsPlaying() const { return playing_; }
  bool IsPlaying(std::string_view clip) const;
  Ref<AnimationClip> CurrentClip() const { return playhead_.Clip(); }

  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  const std::vector<Ref<AnimationClip>>& Clips() const { return clips_; }
  void SetClips(std::vector<Ref<AnimationClip>> clips) { clips_ = std::move(clips); }
  void SetPlayAutomatically(bool play) { play_automatically_ = play; }

  void Bind(Fields& fields) override;
  void OnEnable() override;
  void Update() override;

 private:
  std::vector<Ref<AnimationClip>> clips_;
  float speed_ = 1;
  bool play_automatically_ = true;
  bool playing_ = false;
  detail::ClipPlayhead playhead_;
};

}  // namespace engine
