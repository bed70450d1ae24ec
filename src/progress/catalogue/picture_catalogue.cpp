#include "progress/catalogue/picture_catalogue.h"

#include "data/records/pic_data.h"
#include "data/records/picture_group.h"
#include "facades/content/net_data_helper.h"
#include "facades/player/data_helper.h"

namespace Tessary {
namespace {

std::unique_ptr<PictureCatalogue>& InUse() {
  static std::unique_ptr<PictureCatalogue> catalogue = std::make_unique<PictureCatalogue>();
  return catalogue;
}

}  // namespace

std::shared_ptr<IPicData> PictureCatalogue::GetGenericPicData(std::string_view picNameID) const {
  return DataHelper::GetGenericPicData(picNameID);
}

std::shared_ptr<JigsawPictureGroup> PictureCatalogue::GetJigsawPictureByJigsawId(std::string_view jigsawId) const {
  if (jigsawId.empty()) return nullptr;
  return NetDataHelper::GetJigsawPictureByJigsawId(jigsawId);
}

std::optional<int> PictureCatalogue::GetPicClassIdByName(std::string_view className) const {
  if (className.empty()) return std::nullopt;
  auto pictureClass = NetDataHelper::GetPicClassByName(className);
  if (!pictureClass) return std::nullopt;
  return pictureClass->id();
}

const PictureCatalogue& PictureCatalogue::Current() { return *InUse(); }

void PictureCatalogue::Use(std::unique_ptr<PictureCatalogue> catalogue) {
  InUse() = catalogue ? std::move(catalogue) : std::make_unique<PictureCatalogue>();
}

}  // namespace Tessary
