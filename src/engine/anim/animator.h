#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/clip_playhead.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays keyframe clips as named states: each clip is a state of its own name, and the first one is where the
/// animator starts whenever its node becomes active or it is enabled again. Disabled, it holds its pose.
///
///   animator->Play("MenuText_Select", 1);  // The selected look at once: the state's last frame.
///   if (animator->NormalizedTime() > 0.99f) Hide();
class Animator : public Component {
 public:
  /// Plays the state from `normalized_time` (0 its start, 1 its end) and shows that pose at once. An unknown state
  /// is reported and changes nothing.
  void Play(std::string_view state, float normalized_time = 0);
  bool HasState(std::string_view state) const;
  /// Plays the state named by a trigger from its start, as a widget asks for the look of its visual state. A trigger
  /// without a state of its name changes nothing and is not reported, since a widget names all its states whether
  /// the animator has them or not.
  void SetTrigger(std::string_view trigger);
  /// The state playing, empty before any.
  std::string CurrentState() const;
  /// Time over the state's length; it runs on past 1, by the loops done for a looping clip.
  float NormalizedTime() const { return playhead_.NormalizedTime(); }

  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  const std::vector<Ref<AnimationClip>>& Clips() const { return clips_; }
  void SetClips(std::vector<Ref<AnimationClip>> clips) { clips_ = std::move(clips); }

  void Bind(Fields& fields) override;
  void OnEnable() override;
  void Update() override;

 private:
  Ref<AnimationClip> Find(std::string_view state) const;

  std::vector<Ref<AnimationClip>> clips_;
  float speed_ = 1;
  detail::ClipPlayhead playhead_;
};

}  // namespace engine
