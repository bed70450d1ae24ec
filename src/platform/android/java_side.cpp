/*
 * Holds the installed Java side behind a mutex and names the kinds of the values that cross to it.
 */
#include "platform/android/java_side.h"

#include <array>
#include <mutex>

namespace SDK {
namespace {

// The order must follow the alternatives of JavaValue, since index() picks the name: an int32_t
// has index 3 and reads as "int".
constexpr std::array<std::string_view, std::variant_size_v<JavaValue>> kKindNames = {
    "void", "string", "boolean", "int", "long", "float", "double", "byte[]", "object"};

struct Installation {
  std::mutex mutex;
  std::shared_ptr<JavaSide> side;
};

Installation& TheInstallation() {
  static Installation installation;
  return installation;
}

}  // namespace

std::string_view JavaKindName(const JavaValue& value) { return kKindNames[value.index()]; }

void JavaSide::Install(std::shared_ptr<JavaSide> side) {
  std::lock_guard lock(TheInstallation().mutex);
  TheInstallation().side = std::move(side);
}

std::shared_ptr<JavaSide> JavaSide::Installed() {
  std::lock_guard lock(TheInstallation().mutex);
  return TheInstallation().side;
}

}  // namespace SDK
