#include "picture/recovery/paint_recover_tools.h"

#include <unordered_set>

#include "picture/model/grid_core_data.h"
#include "picture/model/paint_texture_data.h"
#include "picture/model/room.h"
#include "picture/model/room_group.h"

namespace Tessary {

PictureSaveData PaintRecoverTools::BuildRecoveryRecord(const PaintTextureData& data, std::string timestamp) {
  PictureSaveData record{.picNameID = data.picNameID, .timestamp = std::move(timestamp)};
  const int32_t width = data.width > 0 ? data.width : 1;
  for (const auto& group : data.roomGroups) {
    for (const auto& room : group->rooms) {
      record.record.steps.push_back({room->roomID, room->centerGrid % width, room->centerGrid / width});
    }
  }
  return record;
}

bool PaintRecoverTools::RecordCoversEveryRoom(const PictureSaveData& record, const PaintTextureData& data) {
  std::unordered_set<int32_t> painted;
  for (const StepInfo& step : record.record.steps) painted.insert(step.roomID);
  for (const auto& group : data.roomGroups) {
    for (const auto& room : group->rooms) {
      if (!painted.count(room->roomID)) return false;
    }
  }
  return true;
}

std::optional<PictureSaveData> PaintRecoverTools::RecordToWrite(const PictureSaveData* existing,
                                                                const PaintTextureData& data, std::string timestamp) {
  if (existing && RecordCoversEveryRoom(*existing, data)) return std::nullopt;
  return BuildRecoveryRecord(data, std::move(timestamp));
}

RecoveredTextureSizes PaintRecoverTools::TextureSizesFor(int targetWidth, int targetHeight) {
  if (targetWidth != targetHeight) return {350, 700, 700, 1400};
  return {400, 400, 1024, 1024};
}

}  // namespace Tessary
