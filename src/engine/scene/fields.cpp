/*
 * Holds the single asset resolver and the node and component lookups that `AssignRef` uses to turn
 * a value into a reference.
 */
#include "engine/scene/fields.h"

#include "engine/scene/node.h"

namespace engine::detail {
namespace {

AssetResolver& TheResolver() {
  static AssetResolver resolver;
  return resolver;
}

}  // namespace

void SetAssetResolver(AssetResolver resolver) { TheResolver() = std::move(resolver); }

Object* ResolveAsset(std::string_view path, const std::type_info& type) {
  const AssetResolver& resolver = TheResolver();
  // Before a resolver is installed each path gives null, which `AssignRef` reports as a failure.
  return resolver ? resolver(path, type) : nullptr;
}

Object* NodeOf(Object* object) {
  // Null passes through both casts and comes out as null.
  if (auto* node = dynamic_cast<Node*>(object)) return node;
  if (auto* component = dynamic_cast<Component*>(object)) return &component->GetNode();
  return nullptr;
}

Object* FindComponentOn(Object* node, const std::function<bool(Object*)>& matches) {
  auto* typed = dynamic_cast<Node*>(node);
  if (!typed) return nullptr;
  for (size_t i = 0; i < typed->ComponentCount(); ++i) {
    Component& component = typed->ComponentAt(i);
    if (!component.IsDestroying() && matches(&component)) return &component;
  }
  return nullptr;
}

}  // namespace engine::detail
