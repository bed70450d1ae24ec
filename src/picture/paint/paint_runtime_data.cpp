/*
 * Keeps the progress of a picture by moving shared region and group entries from the remaining
 * lists to the finished ones. `Initialize` builds the entries from the picture's model, and
 * `OnPaintRoom` then moves one region per successful paint, and its group once that has nothing
 * left. The group's lists point at the same region objects as the picture-wide lists, so a region
 * is looked up by id once and afterwards matched by pointer. Events go out after the lists have
 * changed, so handlers read the new progress.
 */
#include "picture/paint/paint_runtime_data.h"

#include <algorithm>

#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"

#include "picture/model/paint_texture_data.h"
#include "picture/model/room.h"
#include "picture/model/room_group.h"
#include "picture/slots.h"

namespace Tessary {
namespace {

// A linear search through a pointer to the id member, so that regions and groups share it. The
// first match wins, and no match gives null.
template <typename T, typename Id>
std::shared_ptr<T> FindIn(const std::vector<std::shared_ptr<T>>& list, Id T::*key, Id id) {
  const auto found = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.get()->*key == id; });
  return found == list.end() ? nullptr : *found;
}

// The sort is stable, so entries with equal ids keep the order they had in the model.
template <typename T>
void SortById(std::vector<std::shared_ptr<T>>& list, int32_t T::*key) {
  std::stable_sort(list.begin(), list.end(),
                   [key](const auto& a, const auto& b) { return a.get()->*key < b.get()->*key; });
}

}  // namespace

// Each list is cloned by itself, so a region that is in both `remainRooms` and `allRooms` becomes
// two separate objects in the copy. Match regions across a copy's lists by id, not by pointer.
std::shared_ptr<RuntimeRoomGroup> RuntimeRoomGroup::Clone() const {
  auto copy = std::make_shared<RuntimeRoomGroup>();
  copy->groupID = groupID;
  copy->color = color;
  copy->subColor = subColor;
  for (const auto& room : remainRooms) copy->remainRooms.push_back(room->Clone());
  for (const auto& room : paintedRooms) copy->paintedRooms.push_back(room->Clone());
  for (const auto& room : allRooms) copy->allRooms.push_back(room->Clone());
  return copy;
}

void PaintRuntimeData::Initialize(const PaintTextureData& data) {
  Clear();
  picNameID_ = data.picNameID;
  isWallpaper_ = data.isWallpaper;
  for (const auto& group : data.roomGroups) {
    auto runtime = std::make_shared<RuntimeRoomGroup>();
    runtime->groupID = group->groupID;
    runtime->color = group->color.ToColor();
    runtime->subColor = group->subColor.ToColor();
    for (const auto& room : group->rooms) {
      // One object goes into all three lists. `OnPaintRoom` depends on this when it searches the
      // group for the pointer it took from the picture's list.
      auto entry = std::make_shared<RuntimeRoom>(RuntimeRoom{room->roomID, room->color.ToColor()});
      remainRooms.push_back(entry);
      runtime->remainRooms.push_back(entry);
      runtime->allRooms.push_back(entry);
    }
    SortById(runtime->remainRooms, &RuntimeRoom::roomID);
    SortById(runtime->allRooms, &RuntimeRoom::roomID);
    remainGroups.push_back(std::move(runtime));
  }
  SortById(remainGroups, &RuntimeRoomGroup::groupID);
  SortById(remainRooms, &RuntimeRoom::roomID);
}

void PaintRuntimeData::Clear() {
  remainRooms.clear();
  remainGroups.clear();
  finishedRooms.clear();
  finishedGroups.clear();
  hasAlreadyHighlightRoomGroupIDs.clear();
}

std::shared_ptr<RuntimeRoom> PaintRuntimeData::GetRoom(int32_t roomID) const {
  if (auto found = FindIn(finishedRooms, &RuntimeRoom::roomID, roomID)) return found;
  return FindIn(remainRooms, &RuntimeRoom::roomID, roomID);
}

std::shared_ptr<RuntimeRoomGroup> PaintRuntimeData::GetRoomGroup(int32_t groupID) const {
  if (auto found = FindIn(finishedGroups, &RuntimeRoomGroup::groupID, groupID)) return found;
  return FindIn(remainGroups, &RuntimeRoomGroup::groupID, groupID);
}

float PaintRuntimeData::CalculateTotalPaintProgress() const {
  const size_t finished = finishedRooms.size(), remaining = remainRooms.size();
  if (finished + remaining == 0) return 0;
  if (remaining == 0) return 1;
  // With 999 of 1000 regions painted the share is 0.999 and is cut to 0.998; with 1 of 4 it stays
  // 0.25.
  return std::min(static_cast<float>(finished) / static_cast<float>(finished + remaining), kMostUnfinishedProgress);
}

bool PaintRuntimeData::IsPainted(const Room& room) const {
  return FindIn(finishedRooms, &RuntimeRoom::roomID, room.roomID) != nullptr;
}

void PaintRuntimeData::OnHighlightRoomGroup(int32_t groupID, bool& hasAlreadyHighlightBefore) {
  auto& seen = hasAlreadyHighlightRoomGroupIDs;
  hasAlreadyHighlightBefore = std::find(seen.begin(), seen.end(), groupID) != seen.end();
  if (!hasAlreadyHighlightBefore) seen.push_back(groupID);
}

bool PaintRuntimeData::OnPaintRoom(const Room& room, PaintResultType result, const PaintParamsInfo& info,
                                   bool callEvent) {
  // A paint that did not succeed changes no list; it is only reported.
  if (result != PaintResultType::Success) {
    if (callEvent) RaisePaintRoom(room, result, info);
    return false;
  }
  const auto entry = std::find_if(remainRooms.begin(), remainRooms.end(),
                                  [&](const auto& remain) { return remain->roomID == room.roomID; });
  // A region that no longer remains, or is unknown, ends here without an event, so a repeated
  // success is not counted twice.
  if (entry == remainRooms.end()) return false;
  // A copy of the pointer, not a reference: the erase below invalidates `entry`, and the region is
  // still needed for the other lists.
  const std::shared_ptr<RuntimeRoom> painted = *entry;
  remainRooms.erase(entry);
  finishedRooms.push_back(painted);

  bool groupFinished = false;
  const auto group = std::find_if(remainGroups.begin(), remainGroups.end(),
                                  [&](const auto& remain) { return remain->groupID == room.groupID; });
  if (group != remainGroups.end()) {
    auto& remain = (*group)->remainRooms;
    const auto inGroup = std::find(remain.begin(), remain.end(), painted);
    if (inGroup != remain.end()) {
      remain.erase(inGroup);
      (*group)->paintedRooms.push_back(painted);
    }
    if (remain.empty()) {
      // The group is added to the finished list before the erase, which invalidates `group` and
      // could otherwise drop the last owner of the object. From here on the id is taken from
      // `room`.
      finishedGroups.push_back(*group);
      remainGroups.erase(group);
      groupFinished = true;
    }
  }
  if (callEvent) RaisePaintRoom(room, PaintResultType::Success, info);
  // The slot is called even when `callEvent` is false, and it runs between the two events: after
  // `onPaintRoom`, before `onFinishRoomGroup`.
  if (groupFinished && PictureSlots::onGroupFinished) PictureSlots::onGroupFinished(room.groupID);
  if (groupFinished && callEvent) RaiseFinishRoomGroup(room.groupID);
  return groupFinished;
}

void PaintRuntimeData::RaisePaintRoom(const Room& room, PaintResultType result, const PaintParamsInfo& info) {
  // Without handlers no payload is allocated.
  if (!GameResponse::Paint::onPaintRoom.HasHandlers()) return;
  auto args = std::make_shared<PaintRoomArgs>();
  args->result = result;
  args->picNameID = picNameID_;
  args->roomID = room.roomID;
  args->groupID = room.groupID;
  args->triggerdWorldPos = info.triggeredWorldPos;
  args->triggeredScreenPos = info.triggeredScreenPos;
  args->isPaintAllGroup = info.isPaintAllGroup;
  // Locking the weak pointer gives null when no `shared_ptr` owns this object, where
  // `shared_from_this` would throw.
  args->runtimeData = weak_from_this().lock();
  GameResponse::Paint::onPaintRoom(args);
}

void PaintRuntimeData::RaiseFinishRoomGroup(int32_t groupID) {
  if (!GameResponse::Paint::onFinishRoomGroup.HasHandlers()) return;
  auto args = std::make_shared<FinishRoomGroupArgs>();
  args->picNameID = picNameID_;
  args->groupID = groupID;
  args->runtimeData = weak_from_this().lock();
  GameResponse::Paint::onFinishRoomGroup(args);
}

}  // namespace Tessary
