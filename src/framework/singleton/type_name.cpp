/*
 * Demangles a `std::type_info` name through the C++ ABI, falling back to the raw name, and cuts
 * the short name out of the full one.
 */
#include "framework/singleton/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string_view>

namespace Game {

std::string FullTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string full = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  return full;
}

std::string ShortTypeName(const std::type_info& type) {
  const std::string full = FullTypeName(type);
  std::string_view name = full;
  // Arguments go first, as a "::" inside them would otherwise be found last: "A::B<C::D>" gives
  // "B".
  if (const size_t open = name.find('<'); open != std::string_view::npos) name = name.substr(0, open);
  if (const size_t colon = name.rfind("::"); colon != std::string_view::npos) name = name.substr(colon + 2);
  return std::string(name);
}

}  // namespace Game
