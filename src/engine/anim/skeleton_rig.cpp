/*
 * Keeps a skeleton and its clip state in step with the data they were built from. The accessors
 * and Advance go through EnsureBuilt first, so new data takes effect on the next use.
 */
#include "engine/anim/skeleton_rig.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"

namespace engine {

void SkeletonRig::SetData(Ref<SkeletonData> data) {
  data_ = data;
  // Clearing this makes EnsureBuilt start over even when the same data is given again.
  built_for_ = Ref<SkeletonData>();
  EnsureBuilt();
}

Skeleton& SkeletonRig::GetSkeleton() {
  EnsureBuilt();
  return skeleton_;
}

SkeletonState& SkeletonRig::State() {
  EnsureBuilt();
  return state_;
}

void SkeletonRig::SetTimeScale(float scale) {
  time_scale_ = scale;
  state_.SetTimeScale(scale);
}

void SkeletonRig::EnsureBuilt() {
  if (built_for_ == data_ && (built_for_ || !data_)) return;
  // Set before the rest, since the Advance(0) below comes back into this method and must find
  // nothing left to do.
  built_for_ = data_;
  // The old state's handlers stay with the state, so that those listening keep hearing the new clips.
  Event<const TrackEntry&> on_start = state_.onStart;
  Event<const TrackEntry&> on_complete = state_.onComplete;
  skeleton_ = Skeleton(data_);
  state_ = SkeletonState(data_);
  state_.onStart = on_start;
  state_.onComplete = on_complete;
  state_.SetTimeScale(time_scale_);
  if (!data_) return;
  if (!starting_skin_.empty() && !skeleton_.SetSkin(starting_skin_)) {
    LogWarning("skeleton: no skin '{}'", starting_skin_);
  }
  if (!starting_clip_.empty()) state_.SetClip(0, starting_clip_, starting_loop_);
  // Poses the new skeleton at once, without moving time.
  Advance(0);
}

void SkeletonRig::Advance(float seconds) {
  EnsureBuilt();
  if (!data_) {
    OnPosed();  // Gone data draws nothing.
    return;
  }
  state_.Advance(seconds);
  state_.Apply(skeleton_);
  skeleton_.UpdateWorldTransform();
  OnPosed();
}

void SkeletonRig::BindRig(Fields& fields) {
  fields.Optional("data", data_);
  fields("skin", starting_skin_)("clip", starting_clip_)("loop", starting_loop_)("time_scale", time_scale_);
}

}  // namespace engine
