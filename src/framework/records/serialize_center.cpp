/*
 * Converts a flat record to and from a stream of tagged binary records. Writing is one pass:
 * header, library, the class with its member values, then the arrays that the members refer to by
 * id. Reading takes two steps, because a reference may come before the object it names: the reader
 * first parses the whole stream into a table of objects by id, and only then are the root's
 * members resolved through that table into integers, texts and lists. A failure while parsing
 * passes up as an empty result, with the first reason kept for the log.
 */
#include "framework/records/serialize_center.h"

#include <map>
#include <memory>
#include <utility>

#include "engine/core/log.h"

namespace Game {
namespace {

// Record kinds of the format.
enum Kind : uint8_t {
  kHeader = 0,
  kClassWithId = 1,
  kSystemClassWithMembersAndTypes = 4,
  kClassWithMembersAndTypes = 5,
  kObjectString = 6,
  kMemberPrimitiveTyped = 8,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kLibrary = 12,
  kObjectNullMultiple256 = 13,
  kObjectNullMultiple = 14,
  kArraySingleString = 17,
};

// Member kinds.
enum MemberKind : uint8_t {
  kPrimitive = 0,
  kString = 1,
  kObject = 2,
  kSystemClass = 3,
  kClass = 4,
  kObjectArray = 5,
  kStringArray = 6,
  kPrimitiveArray = 7,
};

constexpr uint8_t kInt32 = 8;
constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
// Our own library name: readers only match it against the class's library id.
constexpr std::string_view kLibraryName = "Veyrin, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
// Bounds the recursion, and so the stack, that nested objects can use: top-level records are at
// depth 0 and a record at depth 17 is refused.
constexpr int kMostDepth = 16;
constexpr size_t kMostObjects = 1u << 20;
// Items of all the arrays together, nulls included: a run of nulls takes five bytes whatever its length.
constexpr size_t kMostArrayItems = 1u << 20;

class Writer {
 public:
  void Byte(uint8_t value) { bytes_.push_back(value); }
  void Int(int32_t value) {
    for (int i = 0; i < 4; ++i) Byte(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
  }
  // The length in bytes goes first, seven bits at a time from the lowest, with the top bit set
  // while more follow. A length of 300 gives AC 02: 300 & 0x7F is 0x2C, plus 0x80, then 300 >> 7
  // is 2. The loop tests at its end so that an empty text still writes its single 0 byte.
  void Text(std::string_view text) {
    uint32_t length = static_cast<uint32_t>(text.size());
    do {
      Byte(static_cast<uint8_t>((length & 0x7F) | (length > 0x7F ? 0x80 : 0)));
      length >>= 7;
    } while (length);
    bytes_.insert(bytes_.end(), text.begin(), text.end());
  }
  void ObjectString(int32_t id, std::string_view text) {
    Byte(kObjectString);
    Int(id);
    Text(text);
  }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
};

// What the reader found: objects by id, each a class instance, a text or an array of texts.
struct Value;
using ValueList = std::vector<Value>;
// One member or array item as read, before references are resolved. `Other` marks a primitive
// whose bytes were skipped and whose value is lost; a default `Value` is a null, which runs of
// nulls rely on.
struct Value {
  enum class Is { Null, Int, Other, Text, Reference, Object } is = Is::Null;
  int32_t number = 0;  ///< The integer, or the id of a reference or an object.
  std::string text;
};

struct Object {
  std::string className;  ///< Empty for an array.
  std::vector<std::string> names;
  ValueList values;
  bool is_text = false;
  std::string text;
};

// What a class record declares ahead of its values, kept by object id so that a later
// `kClassWithId` record can reuse it by naming that object.
struct ClassShape {
  std::string name;
  std::vector<std::string> members;
  std::vector<uint8_t> kinds;
  std::vector<uint8_t> primitives;
};

// Cursor over bytes it does not own: the span must outlive the reading, but the objects hold
// copies. After a failure callers must stop at once, since the position may then be in the middle
// of a record.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  // Reads the whole stream; answers the root id.
  std::optional<int32_t> ReadAll() {
    if (!Expect(kHeader)) return Fail("no header");
    auto root = Int();
    // The first number names the root object; the other three must be present but their values are
    // ignored.
    if (!root || !Int() || !Int() || !Int()) return std::nullopt;
    while (true) {
      auto kind = Byte();
      if (!kind) return Fail("no message end");
      if (*kind == kMessageEnd) return root;
      if (!Record(*kind, 0)) return std::nullopt;
    }
  }

  const std::map<int32_t, Object>& objects() const { return objects_; }
  const std::string& error() const { return error_; }

 private:
  // Keeps the first reason only. The innermost call fails first, so a cut-off count is logged as
  // "truncated" and not as the caller's vaguer "count past the end".
  std::nullopt_t Fail(std::string why) {
    if (error_.empty()) error_ = std::move(why);
    return std::nullopt;
  }
  // Cannot wrap below zero, because `at_` moves forward only after a check against this.
  size_t Left() const { return bytes_.size() - at_; }
  std::optional<uint8_t> Byte() {
    if (Left() < 1) return Fail("truncated");
    return bytes_[at_++];
  }
  bool Expect(uint8_t kind) {
    auto byte = Byte();
    return byte && *byte == kind;
  }
  std::optional<int32_t> Int() {
    if (Left() < 4) return Fail("truncated");
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(bytes_[at_++]) << (8 * i);
    return static_cast<int32_t>(value);
  }
  bool Skip(size_t count) {
    if (Left() < count) return Fail("truncated"), false;
    at_ += count;
    return true;
  }
  std::optional<std::string> Text() {
    uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
      auto byte = Byte();
      // Shifts run 0, 7, 14, 21, 28, so a length has at most five bytes; a sixth is refused before
      // its shift would exceed the 32 bits.
      if (!byte || shift > 28) return Fail("bad text length");
      length |= static_cast<uint32_t>(*byte & 0x7F) << shift;
      if (!(*byte & 0x80)) break;
    }
    if (length > Left()) return Fail("text past the end");
    std::string text(reinterpret_cast<const char*>(bytes_.data() + at_), length);
    at_ += length;
    return text;
  }
  // Reads a count that the remaining bytes can hold, at `size` bytes an item.
  std::optional<size_t> Count(size_t size) {
    auto count = Int();
    // Dividing what is left needs no multiplication that could overflow. With 11 bytes left and 2
    // an item, 5 passes and 6 fails.
    if (!count || *count < 0 || static_cast<size_t>(*count) > Left() / size) return Fail("count past the end");
    return static_cast<size_t>(*count);
  }

  bool CountItems(size_t count) {
    if (count > kMostArrayItems - items_) return Fail("too many array items"), false;
    items_ += count;
    return true;
  }

  bool Store(int32_t id, Object object) {
    if (objects_.size() >= kMostObjects || !objects_.emplace(id, std::move(object)).second) {
      return Fail("repeated or too many objects"), false;
    }
    return true;
  }

  // Reads the parts of a class in stream order: name, member count, all names, all kinds, then the
  // extra type data that some kinds carry, and the library id unless it is a system class. Type
  // names and library ids are read only to move past them.
  std::optional<ClassShape> Shape(bool with_types, bool system) {
    ClassShape shape;
    auto name = Text();
    // Each member needs at least two more bytes, one for its name's length and one for its kind,
    // so the count is checked against that before any member is read.
    auto count = name ? Count(2) : std::nullopt;
    if (!count) return std::nullopt;
    shape.name = *name;
    for (size_t i = 0; i < *count; ++i) {
      auto member = Text();
      if (!member) return std::nullopt;
      shape.members.push_back(*member);
    }
    if (!with_types) return Fail("members without types");
    for (size_t i = 0; i < *count; ++i) {
      auto kind = Byte();
      if (!kind) return std::nullopt;
      shape.kinds.push_back(*kind);
    }
    shape.primitives.resize(*count);
    for (size_t i = 0; i < *count; ++i) {
      switch (shape.kinds[i]) {
        case kPrimitive:
        case kPrimitiveArray: {
          auto primitive = Byte();
          if (!primitive) return std::nullopt;
          shape.primitives[i] = *primitive;
          break;
        }
        case kSystemClass:
          if (!Text()) return std::nullopt;
          break;
        case kClass:
          if (!Text() || !Int()) return std::nullopt;
          break;
        case kString:
        case kObject:
        case kObjectArray:
        case kStringArray:
          break;
        default:
          return Fail("unknown member kind");
      }
    }
    if (!system && !Int()) return std::nullopt;
    return shape;
  }

  // The size of a primitive value, or none for kinds of variable size.
  static std::optional<size_t> PrimitiveSize(uint8_t primitive) {
    switch (primitive) {
      case 1:
      case 2:
      case 10:
        return 1;  // Boolean, Byte, SByte
      case 7:
      case 14:
        return 2;  // Int16, UInt16
      case 8:
      case 11:
      case 15:
        return 4;  // Int32, Single, UInt32
      case 6:
      case 9:
      case 12:
      case 13:
      case 16:
        return 8;  // Double, Int64, TimeSpan, DateTime, UInt64
      default:
        return std::nullopt;
    }
  }

  std::optional<Value> Primitive(uint8_t primitive) {
    if (primitive == kInt32) {
      auto number = Int();
      if (!number) return std::nullopt;
      return Value{Value::Is::Int, *number, {}};
    }
    if (primitive == 18) {  // String
      auto text = Text();
      if (!text) return std::nullopt;
      return Value{Value::Is::Text, 0, *text};
    }
    auto size = PrimitiveSize(primitive);
    if (!size) return Fail("unsupported primitive");
    // Only the width matters here: skipping keeps the cursor on the next value, so a list object
    // with a Boolean field beside its items can still be read.
    if (!Skip(*size)) return std::nullopt;
    return Value{Value::Is::Other, 0, {}};
  }

  // A text object: its id and its text, kept under that id.
  std::optional<std::pair<int32_t, std::string>> TextRecord() {
    auto id = Int();
    auto text = id ? Text() : std::nullopt;
    if (!text) return std::nullopt;
    Object object;
    object.is_text = true;
    object.text = *text;
    // Stored as an object as well as returned, because a later member may refer to this id instead
    // of repeating the text.
    if (!Store(*id, std::move(object))) return std::nullopt;
    return std::pair{*id, std::move(*text)};
  }

  // A member value that is a record of its own: a text, a reference, a null or a nested object.
  std::optional<Value> RecordValue(int depth) {
    auto kind = Byte();
    if (!kind) return std::nullopt;
    switch (*kind) {
      case kObjectNull:
        return Value{};
      case kMemberReference: {
        auto id = Int();
        if (!id) return std::nullopt;
        return Value{Value::Is::Reference, *id, {}};
      }
      case kObjectString: {
        auto text = TextRecord();
        if (!text) return std::nullopt;
        return Value{Value::Is::Text, text->first, std::move(text->second)};
      }
      case kMemberPrimitiveTyped: {
        auto primitive = Byte();
        if (!primitive) return std::nullopt;
        return Primitive(*primitive);
      }
      default: {
        auto id = Record(*kind, depth + 1);
        if (!id) return std::nullopt;
        return Value{Value::Is::Object, *id, {}};
      }
    }
  }

  std::optional<int32_t> ClassRecord(std::optional<ClassShape> shape, int32_t id, int depth) {
    if (!shape) return std::nullopt;
    Object object;
    object.className = shape->name;
    object.names = shape->members;
    for (size_t i = 0; i < shape->kinds.size(); ++i) {
      // A primitive member has no tag of its own: its bytes follow directly, with the type taken
      // from the shape. Other members begin with a tag byte.
      auto value = shape->kinds[i] == kPrimitive ? Primitive(shape->primitives[i]) : RecordValue(depth);
      if (!value) return std::nullopt;
      object.values.push_back(*value);
    }
    shapes_[id] = *shape;
    if (!Store(id, std::move(object))) return std::nullopt;
    return id;
  }

  // Reads one top-level or nested record; answers the id of the object it made, or 0 for records without one.
  std::optional<int32_t> Record(uint8_t kind, int depth) {
    if (depth > kMostDepth) return Fail("nested too deeply");
    switch (kind) {
      case kLibrary:
        if (!Int() || !Text()) return std::nullopt;
        return 0;
      case kClassWithMembersAndTypes:
      case kSystemClassWithMembersAndTypes: {
        auto id = Int();
        if (!id) return std::nullopt;
        return ClassRecord(Shape(true, kind == kSystemClassWithMembersAndTypes), *id, depth);
      }
      case kClassWithId: {
        auto id = Int();
        auto like = id ? Int() : std::nullopt;
        if (!like) return std::nullopt;
        const auto shape = shapes_.find(*like);
        if (shape == shapes_.end()) return Fail("class of an unknown object");
        return ClassRecord(shape->second, *id, depth);
      }
      case kObjectString: {
        auto text = TextRecord();
        if (!text) return std::nullopt;
        return text->first;
      }
      case kArraySingleString:
        return TextArray(depth);
      default:
        return Fail("unsupported record " + std::to_string(kind));
    }
  }

  // The declared length is not compared with the bytes left, as a run of nulls covers many items
  // in a few bytes. Nothing is reserved from it; `values` grows only as items are read, and
  // `CountItems` limits the total.
  std::optional<int32_t> TextArray(int depth) {
    auto id = Int();
    auto length = id ? Int() : std::nullopt;
    if (!length || *length < 0) return Fail("bad array");
    Object array;
    for (int64_t i = 0; i < *length;) {
      auto kind = Byte();
      if (!kind) return std::nullopt;
      if (*kind == kObjectNullMultiple256 || *kind == kObjectNullMultiple) {
        std::optional<int32_t> nulls;
        if (*kind == kObjectNullMultiple256) {
          auto byte = Byte();
          if (byte) nulls = *byte;
        } else {
          nulls = Int();
        }
        // `i` counts the items already filled. In an array of 5 with 2 read, a run of 3 fits and a
        // run of 4 is refused.
        if (!nulls || *nulls < 0 || *nulls > *length - i) return Fail("bad run of nulls");
        // Comes before the resize, so that the limit is met before memory is taken.
        if (!CountItems(static_cast<size_t>(*nulls))) return std::nullopt;
        array.values.resize(array.values.size() + static_cast<size_t>(*nulls));
        i += *nulls;
        continue;
      }
      // Puts the tag byte back, because `RecordValue` reads it itself.
      --at_;
      auto value = RecordValue(depth);
      if (!value || !CountItems(1)) return std::nullopt;
      array.values.push_back(*value);
      ++i;
    }
    if (!Store(*id, std::move(array))) return std::nullopt;
    return *id;
  }

  std::span<const uint8_t> bytes_;
  size_t at_ = 0;
  std::map<int32_t, ClassShape> shapes_;
  std::map<int32_t, Object> objects_;
  size_t items_ = 0;  // Array items read so far.
  std::string error_;
};

std::string_view ShortName(std::string_view name) {
  const size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

// Follows references and nested objects to the object a value stands for.
const Object* Target(const Reader& reader, const Value& value) {
  if (value.is != Value::Is::Reference && value.is != Value::Is::Object) return nullptr;
  const auto found = reader.objects().find(value.number);
  return found == reader.objects().end() ? nullptr : &found->second;
}

// Covers a text stored in place and a reference to one; other values give none, which
// `DeSerializeObject` uses to go on and try a list.
std::optional<std::string> TextOf(const Reader& reader, const Value& value) {
  if (value.is == Value::Is::Text) return value.text;
  const Object* object = Target(reader, value);
  if (object && object->is_text) return object->text;
  return std::nullopt;
}

// A list of texts: a text array, or a generic list object whose "_items" array holds "_size" used items.
std::optional<std::vector<std::string>> TextList(const Reader& reader, const Object& list) {
  const ValueList* items = &list.values;
  size_t size = list.values.size();
  if (!list.className.empty()) {
    const Object* array = nullptr;
    std::optional<int32_t> used;
    for (size_t i = 0; i < list.names.size(); ++i) {
      if (list.names[i] == "_items") array = Target(reader, list.values[i]);
      if (list.names[i] == "_size" && list.values[i].is == Value::Is::Int) used = list.values[i].number;
    }
    // `_items` may have spare room behind the used items: with 4 slots and a `_size` of 2 only the
    // first two are read. A size beyond the array, or a missing part, makes this no list.
    if (!array || !array->className.empty() || !used || *used < 0 ||
        static_cast<size_t>(*used) > array->values.size()) {
      return std::nullopt;
    }
    items = &array->values;
    size = static_cast<size_t>(*used);
  }
  std::vector<std::string> texts;
  for (size_t i = 0; i < size; ++i) {
    // Nulls are dropped, so the result can be shorter than the stored list and later items move
    // up.
    if ((*items)[i].is == Value::Is::Null) continue;
    auto text = TextOf(reader, (*items)[i]);
    if (!text) return std::nullopt;
    texts.push_back(std::move(*text));
  }
  return texts;
}

}  // namespace

const BinaryRecord::Member* BinaryRecord::Find(std::string_view name) const {
  for (const Member& member : members) {
    if (member.name == name) return &member;
  }
  return nullptr;
}

std::vector<uint8_t> SerializeCenter::SerializeObject(const BinaryRecord& record) {
  Writer writer;
  writer.Byte(kHeader);
  writer.Int(kRootId);
  writer.Int(-1);
  writer.Int(1);
  writer.Int(0);
  writer.Byte(kLibrary);
  writer.Int(kLibraryId);
  writer.Text(kLibraryName);

  writer.Byte(kClassWithMembersAndTypes);
  writer.Int(kRootId);
  writer.Text(record.className);
  writer.Int(static_cast<int32_t>(record.members.size()));
  for (const auto& member : record.members) writer.Text(member.name);
  for (const auto& member : record.members) {
    writer.Byte(member.value.index() == 0 ? kPrimitive : member.value.index() == 1 ? kString : kStringArray);
  }
  for (const auto& member : record.members) {
    if (member.value.index() == 0) writer.Byte(kInt32);
  }
  writer.Int(kLibraryId);

  // Each object needs its own id, and a reference must carry the id its array is written with. For
  // an integer, a text and a list of two texts, the text gets 3, the list 4 and its items 5 and 6.
  int32_t next_id = kLibraryId + 1;
  std::vector<std::pair<int32_t, const std::vector<std::string>*>> arrays;
  for (const auto& member : record.members) {
    if (const int32_t* number = std::get_if<int32_t>(&member.value)) {
      writer.Int(*number);
    } else if (const auto* text = std::get_if<std::optional<std::string>>(&member.value)) {
      // A null text and an empty one stay distinct: the first is a bare null tag, the second a
      // text record of length 0.
      if (*text) {
        writer.ObjectString(next_id++, **text);
      } else {
        writer.Byte(kObjectNull);
      }
    } else {
      // Only the id goes here; the array's own record follows after the class record, in the order
      // the ids were given.
      writer.Byte(kMemberReference);
      writer.Int(next_id);
      arrays.emplace_back(next_id++, &std::get<std::vector<std::string>>(member.value));
    }
  }
  for (const auto& [id, texts] : arrays) {
    writer.Byte(kArraySingleString);
    writer.Int(id);
    writer.Int(static_cast<int32_t>(texts->size()));
    for (const std::string& text : *texts) writer.ObjectString(next_id++, text);
  }
  writer.Byte(kMessageEnd);
  return writer.Take();
}

std::optional<BinaryRecord> SerializeCenter::DeSerializeObject(std::span<const uint8_t> bytes,
                                                               std::string_view className) {
  if (bytes.empty()) return std::nullopt;
  Reader reader(bytes);
  const auto root_id = reader.ReadAll();
  const auto fail = [&](std::string_view why) -> std::optional<BinaryRecord> {
    engine::LogError("SerializeCenter.DeSerializeObject: {}", why);
    return std::nullopt;
  };
  if (!root_id) return fail(reader.error());
  const auto root = reader.objects().find(*root_id);
  if (root == reader.objects().end() || root->second.className.empty()) return fail("no root object");
  if (ShortName(root->second.className) != ShortName(className)) {
    return fail("the bytes hold a " + root->second.className + ", not a " + std::string(className));
  }
  BinaryRecord record{root->second.className, {}};
  const Object& object = root->second;
  for (size_t i = 0; i < object.names.size(); ++i) {
    const Value& value = object.values[i];
    BinaryRecord::Member member{object.names[i], {}};
    // The order of the tests matters: `Target` would also find a text object, so texts are taken
    // before lists.
    if (value.is == Value::Is::Int) {
      member.value = value.number;
    } else if (value.is == Value::Is::Null) {
      // A null carries no type, so a null list comes back as a text without value; code that reads
      // a list member must allow for that alternative.
      member.value = std::optional<std::string>();
    } else if (auto text = TextOf(reader, value)) {
      member.value = std::optional<std::string>(std::move(*text));
    } else if (const Object* list = Target(reader, value)) {
      auto texts = TextList(reader, *list);
      if (!texts) return fail("member " + object.names[i] + " is not a list of texts");
      member.value = std::move(*texts);
    } else {
      // Reached for skipped primitives and for references to an id that no record defined.
      return fail("member " + object.names[i] + " is of a kind the game does not store");
    }
    record.members.push_back(std::move(member));
  }
  return record;
}

}  // namespace Game
