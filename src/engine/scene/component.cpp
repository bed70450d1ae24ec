/*
 * Keeps the registry of component classes and the `Component` methods that need it or the node.
 * One map leads from name to factory for `Make`, the other from C++ type to name for `ClassName`,
 * and `Add` fills both.
 */
#include "engine/scene/component.h"

#include <cxxabi.h>

#include <map>
#include <typeindex>

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

struct TypeTable {
  std::map<std::string, ComponentTypes::Factory, std::less<>> factories;
  std::map<std::type_index, std::string> names;
};

TypeTable& Types() {
  // Built on first use, because registrations run from static initialisers in several .cpp files,
  // whose relative order is not fixed.
  static TypeTable table;
  return table;
}

std::string Demangled(const std::type_info& type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string result = status == 0 && name ? name : type.name();
  // `__cxa_demangle` allocates with malloc, so the buffer is freed here, after its text was
  // copied; freeing null is harmless.
  std::free(name);
  return result;
}

}  // namespace

Ref<Node> Component::NodeRef() const { return Ref<Node>(node_); }

bool Component::IsActiveAndEnabled() const { return enabled_ && node_ && node_->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  // Only the node's activity counts: a disabled component on an active node can still start
  // routines.
  if (!node_ || !node_->ActiveInHierarchy()) {
    LogError("{}: cannot start a routine on the inactive '{}'", ClassName(), node_ ? node_->Path() : "?");
    return {};
  }
  return Routines::Start(std::move(routine), Ref<Object>(this));
}

void Component::StopAllRoutines() { Routines::StopAll(this); }

std::string Component::ClassName() const {
  const std::string_view name = ComponentTypes::NameOf(typeid(*this));
  return name.empty() ? Demangled(typeid(*this)) : std::string(name);
}

bool ComponentTypes::Add(std::string name, const std::type_info& type, Factory factory) {
  TypeTable& table = Types();
  // Copied here because the next line moves `name` away. A name already taken keeps its first
  // factory and yields false.
  table.names[std::type_index(type)] = name;
  return table.factories.emplace(std::move(name), std::move(factory)).second;
}

std::unique_ptr<Component> ComponentTypes::Make(std::string_view name) {
  const TypeTable& table = Types();
  auto found = table.factories.find(name);
  return found == table.factories.end() ? nullptr : found->second();
}

bool ComponentTypes::Has(std::string_view name) { return Types().factories.contains(name); }

std::string_view ComponentTypes::NameOf(const std::type_info& type) {
  const TypeTable& table = Types();
  auto found = table.names.find(std::type_index(type));
  return found == table.names.end() ? std::string_view() : std::string_view(found->second);
}

}  // namespace engine
