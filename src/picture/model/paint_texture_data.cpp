/*
 * Indexes a picture's regions by id, hands out the line pixels and takes the model apart at the
 * end. `ProcessData` has to run once `rooms` is filled, because `GetRoom` looks only in the index.
 * After `ReleaseImagePixels` an 8-bit line image can still be rebuilt from the grid, while one in
 * another format comes back empty.
 */
#include "picture/model/paint_texture_data.h"

#include "data/records/picture_types.h"
#include "picture/caches/data_cache_manager.h"
#include "picture/model/grid_core_data.h"
#include "picture/model/room.h"
#include "picture/model/room_group.h"

namespace Tessary {

void PaintTextureData::ProcessData() {
  roomsDic.clear();
  // The regions come in ascending ids, so each goes in at the end without a search.
  for (const auto& room : rooms) roomsDic.emplace_hint(roomsDic.end(), room->roomID, room);
}

std::shared_ptr<Room> PaintTextureData::GetRoom(int32_t roomID) const {
  const auto found = roomsDic.find(roomID);
  return found == roomsDic.end() ? nullptr : found->second;
}

engine::Image PaintTextureData::LineImage() const {
  if (!lineTexture.pixels.empty()) return lineTexture;
  if (lineTexture.format != engine::PixelFormat::Alpha8 || !gridData) return {};
  const size_t length = static_cast<size_t>(lineTexture.width) * lineTexture.height;
  // A grid with fewer bytes than the image needs gives an empty image instead of a read past its
  // end.
  if (length == 0 || gridData->lineFactors.size() < length) return {};
  engine::Image image{.width = lineTexture.width, .height = lineTexture.height, .format = engine::PixelFormat::Alpha8};
  image.pixels.assign(gridData->lineFactors.begin(),
                      gridData->lineFactors.begin() + static_cast<std::ptrdiff_t>(length));
  return image;
}

void PaintTextureData::ReleaseImagePixels() {
  // Assigning a new vector gives the memory back, whereas `clear()` would keep the capacity.
  lineTexture.pixels = std::vector<uint8_t>();
  if (originalColorTex) originalColorTex->pixels = std::vector<uint8_t>();
}

void PaintTextureData::Dispose() {
  gridData.reset();
  lineLayer.reset();
  roomGroups.clear();
  rooms.clear();
  roomsDic.clear();
  if (!isNewLineTex) {
    // The line texture was the cached uncoloured picture: the model gives back the reference it held.
    if (const engine::Ref<FD::DataCacheManager> caches = FD::DataCacheManager::InstanceNotAutoCreate()) {
      // The cache is asked only if it already exists, so disposing never creates one.
      caches->ReleaseTexture(picNameID, PicTextureType::NoPaint_High,
                             isWallpaper ? PicAspectType::Wallpaper : PicAspectType::Normal, false);
    }
  }
  lineTexture = {};
  lineTextureColors = std::vector<Color32>();
  if (useOriginalPicColors) {
    originalColorTex.reset();
    originalColorTex_loadImageReturnValue.reset();
  }
}

}  // namespace Tessary
