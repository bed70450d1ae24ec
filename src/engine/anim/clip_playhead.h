#pragma once

#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/object.h"
#include "engine/scene/fields.h"

namespace engine {

class Component;
class Node;

namespace detail {

/// Plays one clip on a node for the clip players: finds what its curves drive, shows its pose at a time and fires
/// the events passed on the way to the receivers on the node.
class ClipPlayhead {
 public:
  /// Starts `clip` on `root` at `seconds` from its start and shows that pose. Events at that very moment fire with
  /// the next `Advance`.
  void Start(Node& root, Ref<AnimationClip> clip, float seconds);
  /// Moves on and shows the pose. A looping clip wraps; another holds its end pose while its time runs on.
  void Advance(float seconds);
  void Clear();

  Ref<AnimationClip> Clip() const { return clip_; }
  /// Seconds since the clip's start, running on past its length.
  float Time() const { return time_; }
  /// Time over length: past 1 once a clip has played through (by the loops done, for a looping one).
  float NormalizedTime() const;
  bool AtEnd() const;

 private:
  enum class NodeValue { None, LocalPosition, LocalScale, LocalEulerAngles, AnchoredPosition, SizeDelta, Active };
  struct Target {
    size_t curve = 0;  // Index into the clip's curves.
    Ref<Node> node;
    NodeValue node_value = NodeValue::None;
    Ref<Component> component;
    Fields::Access field;
    int part = -1;  // Which component of a vector or colour; -1 for the whole value.
  };

  void BindTargets();
  void Show();
  void FireEvents(float from, float to);

  Ref<Node> root_;
  Ref<AnimationClip> clip_;
  size_t bound_curves_ = 0;
  float time_ = 0;
  bool fresh_ = false;   // Nothing has been passed yet, so events at the start time still fire.
  uint64_t starts_ = 0;  // Counts starts, so that a show or an event that starts another clip ends the old one.
  std::vector<Target> targets_;
};

}  // namespace detail
}  // namespace engine
