#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Game {

/// A record in the published binary object format (MS-NRBF), in the subset the game stores: one class whose members
/// are 32-bit integers, texts and lists of texts, in that order of declaration.
struct BinaryRecord {
  using Value = std::variant<int32_t, std::optional<std::string>, std::vector<std::string>>;
  struct Member {
    std::string name;
    Value value;
    bool operator==(const Member&) const = default;
  };

  std::string className;
  std::vector<Member> members;

  const Member* Find(std::string_view name) const;
  bool operator==(const BinaryRecord&) const = default;
};

/// Writes and reads `BinaryRecord`s. Reading checks every length against the bytes that are left, so damaged or
/// hostile input is answered with none and one error line, never with a crash or a large allocation.
class SerializeCenter {
 public:
  /// The serialised bytes: header, library, class, member values, the lists' arrays and the message end.
  static std::vector<uint8_t> SerializeObject(const BinaryRecord& record);
  /// The record read from the bytes; none for empty bytes, and none after one error line when the bytes are damaged
  /// or hold a class other than `className` (compared without namespace). A list may be stored as a text array or
  /// as a generic list object of items and size, as other writers of the format do.
  static std::optional<BinaryRecord> DeSerializeObject(std::span<const uint8_t> bytes, std::string_view className);
};

}  // namespace Game
