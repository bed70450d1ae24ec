#include "progress/catalogue/picture_catalogue.h"

#include "data/proxies/running_proxy.h"
#include "data/records/pic_data.h"
#include "data/records/picture_group.h"
#include "net/catalogue/net_pictures.h"
#include "net/gallery/net_picture_data_proxy.h"

namespace Tessary {
namespace {

std::unique_ptr<PictureCatalogue>& InUse() {
  static std::unique_ptr<PictureCatalogue> catalogue = std::make_unique<PictureCatalogue>();
  return catalogue;
}

}  // namespace

std::shared_ptr<IPicData> PictureCatalogue::GetGenericPicData(std::string_view picNameID) const {
  if (picNameID.empty()) return nullptr;
  return NetPictures::Find(picNameID, true);
}

std::shared_ptr<JigsawPictureGroup> PictureCatalogue::GetJigsawPictureByJigsawId(std::string_view jigsawId) const {
  if (jigsawId.empty()) return nullptr;
  return NetPictures::FindJigsawGroup(jigsawId);
}

std::optional<int> PictureCatalogue::GetPicClassIdByName(std::string_view className) const {
  if (className.empty()) return std::nullopt;
  const FD::NetPictureDataProxy* gallery = FD::RunningProxy<FD::NetPictureDataProxy>::Get();
  auto pictureClass = gallery ? gallery->GetPicClassByName(className) : std::nullopt;
  if (!pictureClass) return std::nullopt;
  return pictureClass->id();
}

const PictureCatalogue& PictureCatalogue::Current() { return *InUse(); }

void PictureCatalogue::Use(std::unique_ptr<PictureCatalogue> catalogue) {
  InUse() = catalogue ? std::move(catalogue) : std::make_unique<PictureCatalogue>();
}

}  // namespace Tessary
