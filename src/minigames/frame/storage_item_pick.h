#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/collider2d.h"
#include "engine/scene/node.h"
#include "minigames/frame/storage_game_engine_game_ctrl.h"
#include "minigames/frame/storage_press.h"

namespace Tessary {

/// Of the items `found` under a screen point, the one that `before(a, b, world)` puts first; empty when there is
/// none. `hits` and `found` are the caller's buffers, left empty again.
template <typename Item, typename Before>
engine::Ref<Item> FirstFoundItem(glm::vec2 screenPos, std::array<engine::Ref<engine::Collider2D>, 10>& hits,
                                 std::vector<engine::Ref<Item>>& found, Before before) {
  const glm::vec3 world = StoragePress::GetWorldPos(screenPos);
  std::stable_sort(found.begin(), found.end(), [&](const auto& a, const auto& b) { return before(*a, *b, world); });
  engine::Ref<Item> first = found.empty() ? engine::Ref<Item>() : found.front();
  found.clear();
  hits.fill({});
  return first;
}

/// The item under a screen point whose touch area lies two levels below it on the puzzles' layer; of several, the
/// one that `before(a, b, world)` puts first. Empty when there is none. `hits` and `found` are the caller's
/// buffers, left empty again.
template <typename Item, typename Before>
engine::Ref<Item> PickStorageItem(glm::vec2 screenPos, std::array<engine::Ref<engine::Collider2D>, 10>& hits,
                                  std::vector<engine::Ref<Item>>& found, Before before) {
  const size_t count = StoragePress::QueryAt(screenPos, StorageGame_EngineGameCtrl::kStorageObjLayer, hits);
  for (size_t i = 0; i < count; ++i) {
    engine::Ref<engine::Node> parent = hits[i] ? hits[i]->GetNode().Parent() : engine::Ref<engine::Node>();
    engine::Ref<engine::Node> owner = parent ? parent->Parent() : engine::Ref<engine::Node>();
    if (engine::Ref<Item> item = owner ? owner->template GetComponent<Item>() : nullptr) found.push_back(item);
  }
  return FirstFoundItem(screenPos, hits, found, before);
}

}  // namespace Tessary
