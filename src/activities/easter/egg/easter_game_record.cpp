/*
 * Looks up parts of an egg's record by number and returns pointers into the record itself, or null
 * when nothing matches.
 */
#include "activities/easter/egg/easter_game_record.h"

#include <algorithm>

namespace Tessary::FD {

bool* EasterGameRecord::WaterMarkFlag(int scene) {
  switch (scene) {
    case 0:
      return &haveRemoveWaterMark_0;
    case 1:
      return &haveRemoveWaterMark_1;
    case 2:
      return &haveRemoveWaterMark_2;
    case 3:
      return &haveRemoveWaterMark_3;
    default:
      return nullptr;
  }
}

// The pointer is good only until stickerRecords next changes.
const StickerRecord* EasterGameRecord::FindSticker(int id) const {
  auto found = std::ranges::find(stickerRecords, id, &StickerRecord::index);
  return found == stickerRecords.end() ? nullptr : &*found;
}

}  // namespace Tessary::FD
