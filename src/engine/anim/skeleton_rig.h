#pragma once

#include <string>

#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_data.h"
#include "engine/anim/skeleton_state.h"
#include "engine/core/object.h"

namespace engine {

class Fields;

/// What the skeleton components share: their data, the posed skeleton and the clips playing on it. Layouts give
/// the data and, optionally, a skin and a clip to start with.
///
///   graphic->State().SetClip(0, "appear", false);
///   graphic->Advance(0);  // Shows the first pose now rather than next frame.
class SkeletonRig {
 public:
  virtual ~SkeletonRig() = default;

  Ref<SkeletonData> Data() const { return data_; }
  /// Builds the skeleton anew from `data` with the starting skin and clip.
  void SetData(Ref<SkeletonData> data);
  /// Empty, drawing nothing, until there is data.
  Skeleton& GetSkeleton();
  SkeletonState& State();

  /// 0 freezes it; kept across `SetData`.
  float TimeScale() const { return time_scale_; }
  void SetTimeScale(float scale);

  /// Moves the clips on by `seconds` times the time scale, poses the skeleton and redraws it. 0 shows the pose of
  /// where the clips are now, as after a change of clip or track time.
  void Advance(float seconds);

  void SetStartingClip(std::string clip, bool loop) {
    starting_clip_ = std::move(clip);
    starting_loop_ = loop;
  }
  void SetStartingSkin(std::string skin) { starting_skin_ = std::move(skin); }

 protected:
  void BindRig(Fields& fields);
  /// Builds the skeleton when the data has changed since it was last built, as when a layout set it.
  void EnsureBuilt();
  /// The pose changed and the drawing with it.
  virtual void OnPosed() {}

 private:
  Ref<SkeletonData> data_;
  Ref<SkeletonData> built_for_;
  Skeleton skeleton_;
  SkeletonState state_;
  float time_scale_ = 1;
  std::string starting_skin_;
  std::string starting_clip_;
  bool starting_loop_ = true;
};

}  // namespace engine
