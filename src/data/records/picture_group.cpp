/*
 * Works out a group's completion by looking up each picture's name in the running player save,
 * caching nothing, so answers follow the save.
 */
#include "data/records/picture_group.h"

#include "data/records/player_pictures.h"
#include "data/records/player_save_data.h"

namespace Tessary {

bool BasePictureGroup::isFinishAll() const {
  for (const auto& pic : m_picList) {
    // A null entry blocks completion here, while GetFinishCount merely skips it.
    if (!pic) return false;
    const MyPictureInfo* record = FD::PlayerPictures::Find(pic->GetPicNameID());
    if (!record || !record->isFinished) return false;
  }
  return true;
}

int BasePictureGroup::GetFinishCount() const {
  int count = 0;
  for (const auto& pic : m_picList) {
    if (pic && FD::PlayerPictures::IsFinished(pic->GetPicNameID())) ++count;
  }
  return count;
}

}  // namespace Tessary
