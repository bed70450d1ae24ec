#pragma once

#include <map>
#include <memory>
#include <string>

#include "data/manager/data_manager.h"
#include "data/records/base_picture.h"
#include "data/records/picture_group.h"
#include "data/records/player_save_data.h"
#include "progress/catalogue/picture_catalogue.h"
#include "progress/save/player_data_proxy.h"

namespace Tessary::UI {

/// A small catalogue of jigsaw sets for the pages to find their pieces in.
class JigsawCatalogue final : public PictureCatalogue {
 public:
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

/// The player's record of finished pictures, in a fresh save.
inline FD::PlayerDataProxy& FreshPlayer() {
  FD::DataManager& data = *FD::DataManager::Instance();
  data.playerDataProxy()->Load();
  return *data.playerDataProxy();
}

inline void MarkFinished(const std::string& picName, const std::string& timestamp = "1709640000") {
  PlayerSaveData* save = FD::DataManager::Instance()->playerDataProxy()->GetPlayerData();
  save->AddPic({.picNameID = picName, .isFinished = true, .timestamp = timestamp});
}

}  // namespace Tessary::UI
