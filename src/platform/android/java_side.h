#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/result.h"

namespace SDK {

/// An instance on the Java side; empty when a call answered null.
struct JavaObject {
  std::string class_name;
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const JavaObject&) const = default;
};

/// What crosses to the Java side: texts, booleans, ints, longs, floats, doubles and byte arrays go over; booleans,
/// ints, longs, texts and objects come back, or nothing.
using JavaValue =
    std::variant<std::monostate, std::string, bool, int32_t, int64_t, float, double, std::vector<uint8_t>, JavaObject>;

/// The Java kind of each alternative of `JavaValue`, as a method's signature names it.
std::string_view JavaKindName(const JavaValue& value);

/// The Java side as the Android binding reaches it: classes whose static and instance methods are found by name and
/// argument kinds. The running program installs the side it has (on the desktop, the companion); with none, no class
/// is found, as on a phone whose native SDK did not load.
// TODO: engine::CallBridge::Invoke — the engine's call bridge stands behind this once it is in the tree.
class JavaSide {
 public:
  virtual ~JavaSide() = default;

  virtual bool HasClass(std::string_view class_name) const = 0;
  /// Calls the method whose name and argument kinds match. `answer_kind` is what the caller reads ("void" takes any
  /// answer). No such method, a different answer kind or a failure inside the method is an error.
  virtual engine::Result<JavaValue> Invoke(std::string_view class_name, bool is_static, std::string_view method,
                                           std::span<const JavaValue> args, std::string_view answer_kind) = 0;

  /// Installs the side that every later call reaches; none removes it.
  static void Install(std::shared_ptr<JavaSide> side);
  static std::shared_ptr<JavaSide> Installed();
};

}  // namespace SDK
