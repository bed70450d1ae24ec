#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {

class Skeleton;

/// One clip playing on a track of a `SkeletonState`. Entries are shared, so one kept from a notice or from
/// `SetClip` stays valid after its track has moved on; it just no longer plays.
class TrackEntry {
 public:
  /// The clip's name, as asked for, even when the skeleton has no such clip.
  const std::string& Name() const { return name_; }
  int Track() const { return track_; }
  /// False when the skeleton has no clip of that name: the entry plays nothing and completes at once.
  bool HasClip() const { return clip_ != nullptr; }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  /// Seconds played, running on past the end.
  float TrackTime() const { return track_time_; }
  /// Places the play at `seconds`: the end of a clip that does not loop shows its last pose and completes.
  void SetTrackTime(float seconds);
  /// Scales this entry's time on top of the state's.
  float TimeScale() const { return time_scale_; }
  void SetTimeScale(float scale) { time_scale_ = scale; }
  float AnimationStart() const { return 0; }
  float AnimationEnd() const { return duration_; }
  /// Where in the clip the pose is: the track time, wrapped for a loop or held at the end.
  float AnimationTime() const;

 private:
  friend class SkeletonState;
  std::string name_;
  int track_ = 0;
  const SkeletonClip* clip_ = nullptr;  // Into the data, which the state holds.
  float duration_ = 0;
  bool loop_ = false;
  float track_time_ = 0;
  float time_scale_ = 1;
  bool started_ = false;
  long completions_ = 0;  // Completion notices given.
};

/// Plays clips on numbered tracks over a `Skeleton`, later tracks over earlier ones, and tells when each clip starts
/// and completes: a looping clip completes at the end of EVERY loop. Notices are raised from `Advance`, after the
/// tracks have moved, so a handler may set the next clip or clear the tracks.
class SkeletonState {
 public:
  SkeletonState() = default;
  explicit SkeletonState(Ref<SkeletonData> data) : data_(data) {}

  /// Plays the clip on the track from its start, replacing what played there. A name the skeleton does not have is
  /// logged and still gets an entry, which starts and completes with the next advance, so those waiting hear of it.
  std::shared_ptr<TrackEntry> SetClip(int track, std::string_view name, bool loop);
  /// What plays on the track, or null.
  std::shared_ptr<TrackEntry> Current(int track) const;
  void ClearTrack(int track);
  void ClearTracks();

  /// Scales every track's time; 0 freezes the skeleton.
  float TimeScale() const { return time_scale_; }
  void SetTimeScale(float scale) { time_scale_ = scale; }

  /// Moves the tracks on by `seconds` of game time, then raises the notices that this gave.
  void Advance(float seconds);
  /// Poses the skeleton for where the tracks are. Values that no clip drives stay as they were.
  void Apply(Skeleton& skeleton) const;

  Event<const TrackEntry&> onStart;
  Event<const TrackEntry&> onComplete;

 private:
  Ref<SkeletonData> data_;
  std::vector<std::shared_ptr<TrackEntry>> tracks_;
  float time_scale_ = 1;
};

}  // namespace engine
