/*
 * Answers picture and jigsaw lookups from two in-memory maps that tests fill directly or through
 * AddJigsaw.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "data/catalogue/picture_catalogue.h"
#include "data/records/base_picture.h"
#include "data/records/picture_group.h"

namespace Tessary::testing_support {

/// A picture catalogue of a few entries held in maps, in place of the server's.
class MapCatalogue : public PictureCatalogue {
 public:
  // The map's default ordering cannot search by string_view, hence the temporary string. An
  // unknown name gives null.
  std::shared_ptr<IPicData> GetGenericPicData(std::string_view name) const override {
    auto found = pictures.find(std::string(name));
    return found == pictures.end() ? nullptr : found->second;
  }
  std::shared_ptr<JigsawPictureGroup> GetJigsawPictureByJigsawId(std::string_view id) const override {
    auto found = jigsaws.find(std::string(id));
    return found == jigsaws.end() ? nullptr : found->second;
  }

  /// A set of pieces "<id>_0", "<id>_1", ...
  void AddJigsaw(const std::string& id, int pieces) {
    // AddJigsaw("set", 2) makes "set_0" and "set_1" with indexes 0 and 1. Both maps share the same
    // piece objects, so a change made through one shows in the other. An id used again replaces
    // its group.
    auto group = std::make_shared<JigsawPictureGroup>();
    group->set_groupId(id);
    for (int i = 0; i < pieces; ++i) {
      auto piece = std::make_shared<NormalPicture>();
      piece->picName = id + "_" + std::to_string(i);
      piece->jigsawId = id;
      piece->jigsawIndex = i;
      pictures[piece->picName] = piece;
      group->picList().push_back(piece);
    }
    jigsaws[id] = group;
  }

  std::map<std::string, std::shared_ptr<NormalPicture>> pictures;
  std::map<std::string, std::shared_ptr<JigsawPictureGroup>> jigsaws;
};

}  // namespace Tessary::testing_support
