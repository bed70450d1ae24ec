/*
 * Answers catalogue questions by passing them to the content store lookups, turning away empty
 * names before any store is asked. Pictures and jigsaw sets are searched across stores, while
 * class names are looked up in the gallery alone.
 */
#include "net/catalogue/content_catalogue.h"

#include "data/proxies/running_proxy.h"
#include "data/records/pic_data.h"
#include "data/records/picture_group.h"
#include "net/catalogue/net_pictures.h"
#include "net/gallery/net_picture_data_proxy.h"

namespace Tessary {

std::shared_ptr<IPicData> ContentCatalogue::GetGenericPicData(std::string_view picNameID) const {
  if (picNameID.empty()) return nullptr;
  return NetPictures::Find(picNameID, true);
}

std::shared_ptr<JigsawPictureGroup> ContentCatalogue::GetJigsawPictureByJigsawId(std::string_view jigsawId) const {
  if (jigsawId.empty()) return nullptr;
  return NetPictures::FindJigsawGroup(jigsawId);
}

std::optional<int> ContentCatalogue::GetPicClassIdByName(std::string_view className) const {
  if (className.empty()) return std::nullopt;
  const FD::NetPictureDataProxy* gallery = FD::RunningProxy<FD::NetPictureDataProxy>::Get();
  // A gallery that is not running and an unknown class name both end as no id.
  auto pictureClass = gallery ? gallery->GetPicClassByName(className) : std::nullopt;
  if (!pictureClass) return std::nullopt;
  return pictureClass->id();
}

}  // namespace Tessary
