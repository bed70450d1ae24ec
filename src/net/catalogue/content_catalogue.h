#pragma once

#include "data/catalogue/picture_catalogue.h"

namespace Tessary {

/// The picture catalogue of the content stores: a picture across them (the pictures met outside the lists
/// included), a jigsaw set and a class of the gallery's list. The content manager puts it in place with its stores.
class ContentCatalogue final : public PictureCatalogue {
 public:
  std::shared_ptr<IPicData> GetGenericPicData(std::string_view picNameID) const override;
  std::shared_ptr<JigsawPictureGroup> GetJigsawPictureByJigsawId(std::string_view jigsawId) const override;
  std::optional<int> GetPicClassIdByName(std::string_view className) const override;
};

}  // namespace Tessary
