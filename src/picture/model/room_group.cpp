/*
 * Stamps a group's id onto its regions and sums their grid counts; the average drops the fraction,
 * and an empty group averages 0.
 */
#include "picture/model/room_group.h"

#include "picture/model/room.h"

namespace Tessary {

void RoomGroup::UpdateRoomsData() {
  for (const auto& room : rooms) room->groupID = groupID;
}

int64_t RoomGroup::CalcTotalGridCount() const {
  int64_t total = 0;
  for (const auto& room : rooms) total += room->GridCount();
  return total;
}

int64_t RoomGroup::CalcAverageGridCount() const {
  return rooms.empty() ? 0 : CalcTotalGridCount() / static_cast<int64_t>(rooms.size());
}

}  // namespace Tessary
