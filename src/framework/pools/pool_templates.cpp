/*
 * Builds one template node per layout for the pools to copy, and turns paths into pool ids.
 * Templates are cached by layout, so different paths that load the same layout share one node.
 */
#include "framework/pools/pool_templates.h"

#include <map>

#include "engine/core/log.h"
#include "engine/scene/layout.h"
#include "engine/scene/node.h"
#include "framework/logging/debuger.h"
#include "framework/resources/resource_manager.h"

namespace Game {
namespace {

engine::Ref<engine::Node> Holder() {
  static engine::Ref<engine::Node> holder;
  if (!holder) {
    holder = engine::Node::Create("[PoolTemplates]");
    engine::Scenes::KeepAcrossLoads(*holder);
    // Switched off before a template is built under it, so that no template is ever active in the
    // scene.
    holder->SetActive(false);
  }
  return holder;
}

}  // namespace

engine::Ref<engine::Node> LoadPoolTemplate(std::string_view path) {
  static std::map<uint64_t, engine::Ref<engine::Node>> built;  // By the layout's instance id.
  engine::Ref<engine::Layout> layout = ResourceManager::Instance()->Load<engine::Layout>(path);
  if (!layout) return {};
  // The reference is to the map's own slot. A failed build leaves it empty, and the next call
  // tries again.
  engine::Ref<engine::Node>& node = built[layout->InstanceId()];
  if (node) return node;
  engine::Result<engine::Ref<engine::Node>> made = layout->Instantiate(Holder());
  if (!made) {
    Debuger::LogError(made.message());
    return {};
  }
  node = *made;
  return node;
}

int PoolIdOf(std::string_view text) {
  // FNV-1a, so that ids do not depend on the standard library's hash.
  uint32_t hash = 2166136261u;
  // The unsigned char cast keeps bytes above 127 from being sign-extended into the hash.
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return static_cast<int>(hash);
}

}  // namespace Game
