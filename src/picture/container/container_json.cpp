#include "picture/container/container_json.h"

#include <nlohmann/json.hpp>

#include <array>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string_view>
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

/// A record's keys, in the order of its fields.
template <Record T>
constexpr auto KeysOf() {
  return std::apply([](auto... field) { return std::array<std::string_view, sizeof...(field)>{field.key...}; },
                    Fields(static_cast<const T*>(nullptr)));
}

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

// Reading streams: the parser's events fill the record as they come, with no document built in between. A picture
// of thousands of regions spends its parse building and dropping the tree otherwise.

/// One scalar as the parser gives it.
struct Scalar {
  enum class Kind { Null, Boolean, Integer, Unsigned, Float, Text } kind = Kind::Null;
  int64_t integer = 0;
  uint64_t unsigned_integer = 0;
  double real = 0;
  const std::string* text = nullptr;

  std::string Show() const {
    switch (kind) {
      case Kind::Null:
        return "null";
      case Kind::Boolean:
        return integer ? "true" : "false";
      case Kind::Integer:
        return std::to_string(integer);
      case Kind::Unsigned:
        return std::to_string(unsigned_integer);
      case Kind::Float:
        return fmt::format("{}", real);
      case Kind::Text:
        return Json(*text).dump();
    }
    return "";
  }
};

void Assign(int32_t& value, const Scalar& scalar, const char* key) {
  constexpr int64_t kLowest = std::numeric_limits<int32_t>::min(), kHighest = std::numeric_limits<int32_t>::max();
  if (scalar.kind == Scalar::Kind::Integer && scalar.integer >= kLowest && scalar.integer <= kHighest) {
    value = static_cast<int32_t>(scalar.integer);
  } else if (scalar.kind == Scalar::Kind::Unsigned && scalar.unsigned_integer <= uint64_t(kHighest)) {
    value = static_cast<int32_t>(scalar.unsigned_integer);
  } else {
    throw MappingError(fmt::format("'{}' is not a 32-bit integer: {}", key, scalar.Show()));
  }
}

void Assign(double& value, const Scalar& scalar, const char* key) {
  switch (scalar.kind) {
    case Scalar::Kind::Integer:
      value = static_cast<double>(scalar.integer);
      return;
    case Scalar::Kind::Unsigned:
      value = static_cast<double>(scalar.unsigned_integer);
      return;
    case Scalar::Kind::Float:
      value = scalar.real;
      return;
    default:
      throw MappingError(fmt::format("'{}' is not a number: {}", key, scalar.Show()));
  }
}

void Assign(std::string& value, const Scalar& scalar, const char* key) {
  if (scalar.kind != Scalar::Kind::Text) throw MappingError(fmt::format("'{}' is not a text: {}", key, scalar.Show()));
  value = *scalar.text;
}

template <Record T>
void Assign(T&, const Scalar&, const char* key) {
  throw MappingError(fmt::format("'{}' is not an object", key));
}

template <typename T>
void Assign(std::vector<T>&, const Scalar&, const char* key) {
  throw MappingError(fmt::format("'{}' is not a list", key));
}

/// What an open object or list fills: where its values go, one by one.
class Frame {
 public:
  virtual ~Frame() = default;
  virtual void Key(const std::string&) {}
  virtual void Value(const Scalar& scalar) = 0;
  /// A nested object or list begins here.
  virtual std::unique_ptr<Frame> Open(bool object) = 0;
};

/// An object or list no field wants: read and dropped.
class SkipFrame final : public Frame {
 public:
  void Value(const Scalar&) override {}
  std::unique_ptr<Frame> Open(bool) override { return std::make_unique<SkipFrame>(); }
};

template <typename T>
std::unique_ptr<Frame> OpenFor(T&, bool, const char* key) {
  throw MappingError(fmt::format("'{}' is a list or an object where one value belongs", key));
}

template <Record T>
std::unique_ptr<Frame> OpenFor(T& record, bool object, const char* key);

template <typename T>
std::unique_ptr<Frame> OpenFor(std::vector<T>& list, bool object, const char* key);

template <Record T>
class RecordFrame final : public Frame {
 public:
  explicit RecordFrame(T& record) : record_(record) {}

  void Key(const std::string& key) override {
    // Keys mostly come in the order of the fields, as the writer puts them: the field after the last one found is
    // tried first.
    static constexpr auto kKeys = KeysOf<T>();
    constexpr int kCount = static_cast<int>(kKeys.size());
    for (int tried = 0, index = field_ + 1; tried < kCount; ++tried, ++index) {
      if (index == kCount) index = 0;
      if (kKeys[static_cast<size_t>(index)] == key) {
        field_ = index;
        return;
      }
    }
    field_ = -1;
  }
  void Value(const Scalar& scalar) override {
    // A null leaves the field as it was, as does a key that names none.
    if (scalar.kind == Scalar::Kind::Null) return;
    OnField([&](auto field) { Assign(record_.*field.member, scalar, field.key); });
  }
  std::unique_ptr<Frame> Open(bool object) override {
    std::unique_ptr<Frame> opened;
    OnField([&](auto field) { opened = OpenFor(record_.*field.member, object, field.key); });
    return opened ? std::move(opened) : std::make_unique<SkipFrame>();
  }

 private:
  template <typename F>
  void OnField(F&& act) {
    int index = 0;
    std::apply([&](auto... field) { ((index++ == field_ ? act(field) : void()), ...); },
               Fields(static_cast<const T*>(nullptr)));
  }

  T& record_;
  int field_ = -1;
};

template <typename T>
class ListFrame final : public Frame {
 public:
  ListFrame(std::vector<T>& list, const char* key) : list_(list), key_(key) {}

  void Value(const Scalar& scalar) override { Assign(list_.emplace_back(), scalar, key_); }
  std::unique_ptr<Frame> Open(bool object) override { return OpenFor(list_.emplace_back(), object, key_); }

 private:
  std::vector<T>& list_;
  const char* key_;
};

template <Record T>
std::unique_ptr<Frame> OpenFor(T& record, bool object, const char* key) {
  if (!object) throw MappingError(fmt::format("'{}' is not an object", key));
  return std::make_unique<RecordFrame<T>>(record);
}

template <typename T>
std::unique_ptr<Frame> OpenFor(std::vector<T>& list, bool object, const char* key) {
  if (object) throw MappingError(fmt::format("'{}' is not a list", key));
  list.clear();
  return std::make_unique<ListFrame<T>>(list, key);
}

/// The parser's events, turned into writes through the stack of open frames.
template <Record T>
class Reader final : public nlohmann::json_sax<Json> {
 public:
  explicit Reader(T& record) : record_(record) {}

  bool null() override { return Put({}); }
  bool boolean(bool value) override { return Put({.kind = Scalar::Kind::Boolean, .integer = value}); }
  bool number_integer(number_integer_t value) override {
    return Put({.kind = Scalar::Kind::Integer, .integer = value});
  }
  bool number_unsigned(number_unsigned_t value) override {
    return Put({.kind = Scalar::Kind::Unsigned, .unsigned_integer = value});
  }
  bool number_float(number_float_t value, const string_t&) override {
    return Put({.kind = Scalar::Kind::Float, .real = value});
  }
  bool string(string_t& value) override { return Put({.kind = Scalar::Kind::Text, .text = &value}); }
  bool binary(binary_t&) override { return Put({}); }
  bool start_object(std::size_t) override { return Open(true); }
  bool key(string_t& key) override {
    frames_.back()->Key(key);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& fault) override {
    throw MappingError(fault.what());
  }

 private:
  bool Put(const Scalar& scalar) {
    if (frames_.empty()) throw MappingError("'the top level' is not an object");
    frames_.back()->Value(scalar);
    return true;
  }
  bool Open(bool object) {
    frames_.push_back(frames_.empty() ? OpenFor(record_, object, "the top level") : frames_.back()->Open(object));
    return true;
  }
  bool Close() {
    frames_.pop_back();
    return true;
  }

  T& record_;
  std::vector<std::unique_ptr<Frame>> frames_;
};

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
    Reader<T> reader(record);
    Json::sax_parse(text, &reader);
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
