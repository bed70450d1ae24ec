#include "picture/container/container_json.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <stdexcept>
#include <tuple>

#include <fmt/format.h>

namespace Tessary {
namespace {

using Json = nlohmann::ordered_json;

template <typename Record, typename T>
struct Field {
  const char* key;
  T Record::*member;
};

template <typename Record, typename T>
constexpr Field<Record, T> F(const char* key, T Record::*member) {
  return {key, member};
}

// Each record's fields, once, in the order they are written.
constexpr auto Fields(const RoomData*) {
  return std::tuple{F("id", &RoomData::id),
                    F("parent", &RoomData::parent),
                    F("valid", &RoomData::valid),
                    F("notPaintCol", &RoomData::notPaintCol),
                    F("px", &RoomData::px),
                    F("py", &RoomData::py),
                    F("pr", &RoomData::pr),
                    F("R", &RoomData::R),
                    F("G", &RoomData::G),
                    F("B", &RoomData::B),
                    F("useAreaData", &RoomData::useAreaData)};
}

constexpr auto Fields(const RoomGroupData*) {
  return std::tuple{F("id", &RoomGroupData::id), F("roomIds", &RoomGroupData::roomIds),
                    F("R", &RoomGroupData::R),   F("G", &RoomGroupData::G),
                    F("B", &RoomGroupData::B),   F("SR", &RoomGroupData::SR),
                    F("SG", &RoomGroupData::SG), F("SB", &RoomGroupData::SB)};
}

constexpr auto Fields(const ImageItemData*) {
  return std::tuple{F("itemName", &ImageItemData::itemName), F("itemType", &ImageItemData::itemType),
                    F("roomdIds", &ImageItemData::roomdIds), F("cx", &ImageItemData::cx), F("cy", &ImageItemData::cy)};
}

constexpr auto Fields(const ImageMetaData*) {
  using M = ImageMetaData;
  return std::tuple{F("roomDatas", &M::roomDatas),
                    F("roomGroupsData", &M::roomGroupsData),
                    F("itemDatas", &M::itemDatas),
                    F("colorDiff", &M::colorDiff),
                    F("lineFactorDiff", &M::lineFactorDiff),
                    F("size", &M::size),
                    F("width", &M::width),
                    F("height", &M::height),
                    F("useOriginLineColor", &M::useOriginLineColor),
                    F("useOriginPicColor", &M::useOriginPicColor),
                    F("useCustomLineColor", &M::useCustomLineColor),
                    F("customLineColor_R", &M::customLineColor_R),
                    F("customLineColor_G", &M::customLineColor_G),
                    F("customLineColor_B", &M::customLineColor_B),
                    F("hasDividedArea", &M::hasDividedArea),
                    F("useLineCutout", &M::useLineCutout),
                    F("lineCutoutThreshold", &M::lineCutoutThreshold),
                    F("scaleNumWhenOver100", &M::scaleNumWhenOver100)};
}

constexpr auto Fields(const RoomAreaRawData*) {
  return std::tuple{F("roomID", &RoomAreaRawData::roomID), F("indexList", &RoomAreaRawData::indexList),
                    F("sizeList", &RoomAreaRawData::sizeList)};
}

constexpr auto Fields(const RoomAreaData*) { return std::tuple{F("datas", &RoomAreaData::datas)}; }

template <typename T>
concept Record = requires {
  Fields(static_cast<const T*>(nullptr));
};

/// A value that does not fit its field. Thrown only inside this file.
struct MappingError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void Write(Json& json, int32_t value) { json = value; }
void Write(Json& json, double value) { json = value; }
void Write(Json& json, const std::string& value) { json = value; }

template <Record T>
void Write(Json& json, const T& record);

template <typename T>
void Write(Json& json, const std::vector<T>& list) {
  json = Json::array();
  for (const T& item : list) Write(json.emplace_back(), item);
}

template <Record T>
void Write(Json& json, const T& record) {
  json = Json::object();
  std::apply([&](auto... field) { (Write(json[field.key], record.*field.member), ...); },
             Fields(static_cast<const T*>(nullptr)));
}

void Read(const Json& json, int32_t& value, const char* key) {
  if (json.is_number_integer()) {
    const int64_t wide =
        json.is_number_unsigned() && json.get<uint64_t>() > uint64_t(INT64_MAX) ? INT64_MAX : json.get<int64_t>();
    if (wide >= std::numeric_limits<int32_t>::min() && wide <= std::numeric_limits<int32_t>::max()) {
      value = static_cast<int32_t>(wide);
      return;
    }
  }
  throw MappingError(fmt::format("'{}' is not a 32-bit integer: {}", key, json.dump()));
}

void Read(const Json& json, double& value, const char* key) {
  if (!json.is_number()) throw MappingError(fmt::format("'{}' is not a number: {}", key, json.dump()));
  value = json.get<double>();
}

void Read(const Json& json, std::string& value, const char* key) {
  if (!json.is_string()) throw MappingError(fmt::format("'{}' is not a text: {}", key, json.dump()));
  value = json.get<std::string>();
}

template <Record T>
void Read(const Json& json, T& record, const char* key);

template <typename T>
void Read(const Json& json, std::vector<T>& list, const char* key) {
  if (!json.is_array()) throw MappingError(fmt::format("'{}' is not a list", key));
  list.clear();
  list.reserve(json.size());
  for (const Json& item : json) Read(item, list.emplace_back(), key);
}

template <Record T>
void Read(const Json& json, T& record, const char* key) {
  if (!json.is_object()) throw MappingError(fmt::format("'{}' is not an object", key));
  auto read_field = [&](auto field) {
    auto found = json.find(field.key);
    if (found != json.end() && !found->is_null()) Read(*found, record.*field.member, field.key);
  };
  std::apply([&](auto... field) { (read_field(field), ...); }, Fields(static_cast<const T*>(nullptr)));
}

template <Record T>
std::string ToText(const T& record) {
  Json json;
  Write(json, record);
  return json.dump();
}

template <Record T>
engine::Result<T> FromText(std::string_view text) {
  try {
    T record;
    Read(Json::parse(text), record, "the top level");
    return record;
  } catch (const std::exception& fault) {
    return engine::Error{fault.what()};
  }
}

}  // namespace

std::string ToJsonText(const ImageMetaData& record) { return ToText(record); }
std::string ToJsonText(const RoomAreaData& record) { return ToText(record); }
engine::Result<ImageMetaData> ImageMetaDataFromJson(std::string_view text) { return FromText<ImageMetaData>(text); }
engine::Result<RoomAreaData> RoomAreaDataFromJson(std::string_view text) { return FromText<RoomAreaData>(text); }

}  // namespace Tessary
