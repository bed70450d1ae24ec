/*
 * Plays clips on tracks and turns them into bone and slot values. Advance moves the track times,
 * gathers the start and completion notices and raises them last; Apply samples each track's clip
 * at its AnimationTime and writes the result to the skeleton. Driven bone values are worked out
 * from the setup pose, not from the current one, so applying twice does not add up. Keys are found
 * by binary search and must be sorted by time.
 */
#include "engine/anim/skeleton_state.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/skeleton.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr long kMostCompletionsAtOnce = 100;  // A huge step through a short loop tells only this many.

/// The values of a timeline at `time`: the first key's before it, the last one's after it.
std::array<float, 4> Sample(const std::vector<SkeletonKey>& keys, float time) {
  // Reads the front key without a check, so callers must not pass an empty list.
  if (time <= keys.front().time) return keys.front().values;
  if (time >= keys.back().time) return keys.back().values;
  // Finds the first key later than `time`, so the key before it is the one in force. Keys at 1 s
  // and 3 s with the values 10 and 20 give 12.5 at 1.5 s with a linear ease, a quarter of the way.
  const auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const SkeletonKey& key) { return t < key.time; });
  const SkeletonKey& a = *(next - 1);
  const SkeletonKey& b = *next;
  const float span = b.time - a.time;
  if (a.stepped || span <= 0) return a.values;
  const float t = Evaluate(a.ease, (time - a.time) / span);
  std::array<float, 4> values;
  for (size_t i = 0; i < values.size(); ++i) values[i] = a.values[i] + (b.values[i] - a.values[i]) * t;
  return values;
}

void ApplyClip(const SkeletonClip& clip, float time, const SkeletonData& data, Skeleton& skeleton) {
  auto& bones = skeleton.Bones();
  for (const BoneTimeline& timeline : clip.bones) {
    // A negative index becomes a huge size_t here, so this one test covers both ends of the range.
    if (static_cast<size_t>(timeline.bone) >= bones.size()) continue;
    const BoneData& setup = data.Bones()[timeline.bone];
    Skeleton::Bone& bone = bones[timeline.bone];
    // A setup angle of 30 and a sampled 15 put the bone at 45. An empty list leaves what a lower
    // track has set.
    if (!timeline.rotate.empty()) bone.rotation = setup.rotation + Sample(timeline.rotate, time)[0];
    if (!timeline.translate.empty()) {
      const auto v = Sample(timeline.translate, time);
      bone.x = setup.x + v[0];
      bone.y = setup.y + v[1];
    }
    if (!timeline.scale.empty()) {
      const auto v = Sample(timeline.scale, time);
      bone.scale_x = setup.scale_x * v[0];
      bone.scale_y = setup.scale_y * v[1];
    }
  }
  auto& slots = skeleton.Slots();
  for (const SlotTimeline& timeline : clip.slots) {
    if (static_cast<size_t>(timeline.slot) >= slots.size()) continue;
    Skeleton::Slot& slot = slots[timeline.slot];
    // Before its first key a timeline leaves the slot's attachment alone. From then on the latest
    // key reached decides, with no blending.
    if (!timeline.attachment.empty() && time >= timeline.attachment.front().time) {
      const auto next = std::upper_bound(timeline.attachment.begin(), timeline.attachment.end(), time,
                                         [](float t, const AttachmentKey& key) { return t < key.time; });
      slot.attachment = (next - 1)->attachment;
    }
    if (!timeline.color.empty()) {
      const auto v = Sample(timeline.color, time);
      slot.color = {v[0], v[1], v[2], v[3]};
    }
  }
}

}  // namespace

// Placing a 2 s loop at 5 s counts two loops as told, so the next completion comes at 6 s.
void TrackEntry::SetTrackTime(float seconds) {
  track_time_ = std::max(0.f, seconds);
  // Loops already behind the new time are not told again; the end of a clip that does not loop still is.
  completions_ = loop_ && duration_ > 0 ? static_cast<long>(std::floor(track_time_ / duration_)) : 0;
}

float TrackEntry::AnimationTime() const {
  if (duration_ <= 0) return 0;
  if (!loop_) return std::min(track_time_, duration_);
  const float local = std::fmod(track_time_, duration_);
  return local == 0 && track_time_ > 0 ? duration_ : local;  // A loop's end shows the end pose.
}

std::shared_ptr<TrackEntry> SkeletonState::SetClip(int track, std::string_view name, bool loop) {
  if (track < 0) return nullptr;
  auto entry = std::make_shared<TrackEntry>();
  entry->name_ = std::string(name);
  entry->track_ = track;
  entry->loop_ = loop;
  if (const SkeletonData* data = data_.Get()) entry->clip_ = data->FindClip(name);
  if (entry->clip_) {
    entry->duration_ = entry->clip_->duration;
  } else {
    LogWarning("skeleton: no clip '{}'", name);
  }
  // Tracks skipped over by a higher number stay null, which Advance and Apply pass by.
  if (tracks_.size() <= static_cast<size_t>(track)) tracks_.resize(track + 1);
  tracks_[track] = entry;
  return entry;
}

std::shared_ptr<TrackEntry> SkeletonState::Current(int track) const {
  return track >= 0 && static_cast<size_t>(track) < tracks_.size() ? tracks_[track] : nullptr;
}

void SkeletonState::ClearTrack(int track) {
  if (track >= 0 && static_cast<size_t>(track) < tracks_.size()) tracks_[track].reset();
}

void SkeletonState::ClearTracks() { tracks_.clear(); }

void SkeletonState::Advance(float seconds) {
  // The notices wait until every track has moved; the list keeps their entries alive through the handlers.
  std::vector<std::pair<bool, std::shared_ptr<TrackEntry>>> notices;  // true: start, false: complete.
  for (const std::shared_ptr<TrackEntry>& entry : tracks_) {
    if (!entry) continue;
    if (!entry->started_) {
      entry->started_ = true;
      notices.emplace_back(true, entry);
    }
    entry->track_time_ = std::max(0.f, entry->track_time_ + seconds * time_scale_ * entry->time_scale_);
    long done = 0;
    if (entry->duration_ <= 0) {
      done = 1;  // Nothing to play, a missing clip included: complete at once, and only once.
    } else if (entry->loop_) {
      done = static_cast<long>(std::floor(entry->track_time_ / entry->duration_));
    } else {
      done = entry->track_time_ >= entry->duration_ ? 1 : 0;
    }
    // A jump across 250 loops lifts the count from 0 to 150, and the loop below gives the last 100
    // notices. The outer max keeps the count from falling when time runs backwards, so a loop
    // played again is not told twice.
    entry->completions_ = std::max(entry->completions_, done - kMostCompletionsAtOnce);
    for (; entry->completions_ < done; ++entry->completions_) notices.emplace_back(false, entry);
  }
  for (const auto& [start, entry] : notices) (start ? onStart : onComplete).Raise(*entry);
}

void SkeletonState::Apply(Skeleton& skeleton) const {
  const SkeletonData* data = data_.Get();
  // Clips address bones and slots by index, so they fit only a skeleton made from this very data.
  if (!data || skeleton.Data().Get() != data) return;
  for (const std::shared_ptr<TrackEntry>& entry : tracks_) {
    if (entry && entry->clip_) ApplyClip(*entry->clip_, entry->AnimationTime(), *data, skeleton);
  }
}

}  // namespace engine
