/*
 * Keeps lists of picture names by class key, gathers picture records for saving, and converts a
 * picture class to and from a JSON object. Adding a single name skips duplicates, while setting a
 * whole list replaces the old one unchecked.
 */
#include "net/gallery/net_picture_save_data.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Tessary {

const std::vector<std::string>* NetPictureSaveData::GetPicList(std::string_view key) const {
  if (key.empty()) return nullptr;
  auto it = classDic.find(std::string(key));
  return it == classDic.end() ? nullptr : &it->second;
}

std::vector<std::string>* NetPictureSaveData::GetPicList(std::string_view key) {
  // The const overload does the lookup, and the cast only removes the constness added by as_const.
  // The result points into classDic, so edits through it change the stored list.
  return const_cast<std::vector<std::string>*>(std::as_const(*this).GetPicList(key));
}

void NetPictureSaveData::SetPicList(std::string_view key, std::vector<std::string> list) {
  if (key.empty()) return;
  classDic.insert_or_assign(std::string(key), std::move(list));
}

void NetPictureSaveData::AddPicture(std::string_view key, const std::string& name) {
  // Creates an empty list when the key is new, so the first name needs no earlier SetPicList.
  auto& list = classDic[std::string(key)];
  if (std::find(list.begin(), list.end(), name) != list.end()) {
    engine::LogWarning("NetPictureSaveData => {} is already in class {}", name, key);
    return;
  }
  list.push_back(name);
}

void PictureConfigSaveData::SavePicture(std::shared_ptr<NormalPicture> pic) {
  if (pic) picList.push_back(std::move(pic));
}

}  // namespace Tessary

namespace Game {

JsonValue JsonAdapter<Tessary::PictureClass>::ToJson(const Tessary::PictureClass& value) {
  JsonValue object = JsonValue::MakeObject();
  object.Add("m_id", JsonValue(value.id()));
  object.Add("m_name", JsonValue(value.name()));
  return object;
}

// A JSON null succeeds and leaves the value as it was.
engine::Status JsonAdapter<Tessary::PictureClass>::FromJson(const JsonValue& json, Tessary::PictureClass& value) {
  if (json.IsNull()) return {};
  if (!json.IsObject()) return detail::KindError("an object", json);
  // Starting from the current values lets a missing key keep its old one: an object with only m_id
  // changes the id and not the name.
  int id = value.id();
  std::string name = value.name();
  if (const JsonValue* member = json.Find("m_id")) {
    if (auto status = FromJsonValue(*member, id); !status) return detail::InKey("m_id", status.error());
  }
  if (const JsonValue* member = json.Find("m_name")) {
    if (auto status = FromJsonValue(*member, name); !status) return detail::InKey("m_name", status.error());
  }
  // Assigned only after both members have parsed, so an error in m_name does not leave a new id
  // beside the old name.
  value.set_id(id);
  value.set_name(std::move(name));
  return {};
}

}  // namespace Game
