#pragma once

#include <map>
#include <memory>
#include <string>

#include "data/records/base_picture.h"
#include "data/records/picture_group.h"
#include "data/records/player_save_data.h"
#include "facades/data_manager/data_manager.h"
#include "progress/map_catalogue.h"
#include "progress/save/player_data_proxy.h"

namespace Tessary::UI {

/// A small catalogue of jigsaw sets for the pages to find their pieces in.
using JigsawCatalogue = testing_support::MapCatalogue;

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
