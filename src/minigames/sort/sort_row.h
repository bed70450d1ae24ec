#pragma once

#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/node.h"

namespace Tessary {

// The rules of a sort puzzle's row that its three games share; `type` names the item's type field.

/// Exchanges the items at `x` and `y`; nothing when either is negative or beyond the last, or when they are one.
template <typename Item>
void SwapInRow(std::vector<engine::Ref<Item>>& row, int x, int y) {
  const int last = static_cast<int>(row.size()) - 1;
  if (x < 0 || y < 0 || x == y || x > last || y > last) return;
  std::swap(row[x], row[y]);
}

/// Scales the row's drawn root and sets its height in the world.
inline void PlaceRowRoot(engine::Node* root, float scale, float worldY) {
  if (!root) return;
  root->SetLocalScale(glm::vec3(scale));
  glm::vec3 world = root->WorldPosition();
  world.y = worldY;
  root->SetWorldPosition(world);
}

/// Puts the row in its begin order, only when `begin` names all `slots`: for each slot in turn whose item is not of
/// the type named there, the first later item of that type is swapped in.
template <typename Item, typename Type>
void ArrangeInBeginOrder(std::vector<engine::Ref<Item>>& row, const std::vector<int>& begin, int slots,
                         Type Item::*type) {
  if (static_cast<int>(begin.size()) != slots) return;
  const int count = static_cast<int>(row.size());
  const auto is = [&](int at, int wanted) { return row[at] && static_cast<int>(row[at].Get()->*type) == wanted; };
  for (int i = 0; i < count && i < slots; ++i) {
    if (is(i, begin[i])) continue;
    for (int j = i + 1; j < count; ++j) {
      if (is(j, begin[i])) {
        SwapInRow(row, i, j);
        break;
      }
    }
  }
}

/// The items' types in slot order, -1 for an empty slot, written into `out`.
template <typename Item, typename Type>
const std::vector<int>& TypesInRow(const std::vector<engine::Ref<Item>>& row, Type Item::*type, std::vector<int>& out) {
  out.clear();
  for (const engine::Ref<Item>& item : row) out.push_back(item ? static_cast<int>(item.Get()->*type) : -1);
  return out;
}

}  // namespace Tessary
