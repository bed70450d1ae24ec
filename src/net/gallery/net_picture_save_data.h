#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/base_picture.h"
#include "data/records/base_save_data.h"
#include "data/records/content_records.h"
#include "data/records/player_side_records.h"
#include "framework/json/json_record.h"
#include "framework/json/json_shared_record.h"

namespace Tessary {

/// The picture names of each gallery class, keyed by the class id written in decimal.
class NetPictureSaveData final : public FD::BaseSaveData {
 public:
  NetPictureSaveData() : BaseSaveData(2) {}
  int targetVersion() const override { return 2; }

  /// The list of that key, or none (also for an empty key).
  const std::vector<std::string>* GetPicList(std::string_view key) const;
  std::vector<std::string>* GetPicList(std::string_view key);
  /// Replaces or adds the list; an empty key is ignored.
  void SetPicList(std::string_view key, std::vector<std::string> list);
  /// Appends a name to the key's list, creating it; a name already there is logged and not added.
  void AddPicture(std::string_view key, const std::string& name);

  std::map<std::string, std::vector<std::string>> classDic;
  VEYRIN_JSON_FIELDS(NetPictureSaveData, classDic, version)
};

/// Every gallery picture record ever received.
class PictureConfigSaveData final : public FD::BaseSaveData {
 public:
  PictureConfigSaveData() : BaseSaveData(1) {}

  /// Appends a record; a missing one is ignored.
  void SavePicture(std::shared_ptr<NormalPicture> pic);

  std::vector<std::shared_ptr<NormalPicture>> picList;
  VEYRIN_JSON_FIELDS(PictureConfigSaveData, picList, version)
};

/// What the gallery keeps of the player and of the last run: the player's class order, the server's last class list
/// and the pictures fetched ahead of use.
class CustomConfigSaveData final : public FD::BaseSaveData {
 public:
  CustomConfigSaveData() : BaseSaveData(1) {}

  std::vector<int> classList;
  std::vector<PictureClass> cacheClassList;
  std::vector<PreloadPictureInfo> preloadPicList;
  VEYRIN_JSON_FIELDS(CustomConfigSaveData, classList, cacheClassList, preloadPicList, version)
};

}  // namespace Tessary

namespace Game {

/// A class is stored as its id and name.
template <>
struct JsonAdapter<Tessary::PictureClass> {
  static JsonValue ToJson(const Tessary::PictureClass& value);
  static engine::Status FromJson(const JsonValue& json, Tessary::PictureClass& value);
};

}  // namespace Game
