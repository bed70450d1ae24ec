#include "picture/model/paint_texture_data.h"

#include "picture/model/grid_core_data.h"
#include "picture/model/room.h"
#include "picture/model/room_group.h"

namespace Tessary {

void PaintTextureData::ProcessData() {
  roomsDic.clear();
  for (const auto& room : rooms) roomsDic.emplace(room->roomID, room);
}

std::shared_ptr<Room> PaintTextureData::GetRoom(int32_t roomID) const {
  const auto found = roomsDic.find(roomID);
  return found == roomsDic.end() ? nullptr : found->second;
}

void PaintTextureData::Dispose() {
  gridData.reset();
  lineLayer.reset();
  roomGroups.clear();
  rooms.clear();
  roomsDic.clear();
  if (!isNewLineTex) {
    // TODO: DataCacheManager::ReleaseTexture(picNameID, NoPaint_High, isWallpaper ? Wallpaper : Normal, false)
  }
  lineTexture = {};
  lineTextureColors = {};
  if (useOriginalPicColors) {
    originalColorTex.reset();
    originalColorTex_loadImageReturnValue.reset();
  }
}

}  // namespace Tessary
