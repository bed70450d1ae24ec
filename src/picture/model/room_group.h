#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "picture/model/color32.h"

namespace Tessary {

class Room;

/// One colour group: the regions that take one colour of the palette, and optionally a second colour for their
/// sub-colour parts.
class RoomGroup {
 public:
  int32_t groupID = -1;
  Color32 color;
  /// Alpha 0 means the group has no sub colour.
  Color32 subColor;
  std::vector<std::shared_ptr<Room>> rooms;

  /// Does not change the region's `groupID`; `UpdateRoomsData` does.
  void Add(std::shared_ptr<Room> room) { rooms.push_back(std::move(room)); }
  void UpdateRoomsData();
  int64_t CalcTotalGridCount() const;
  int64_t CalcAverageGridCount() const;
  bool HasSubColor() const { return subColor.a != 0; }
};

}  // namespace Tessary
