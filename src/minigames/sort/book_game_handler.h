#pragma once

#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "minigames/frame/storage_press.h"
#include "minigames/sort/storage_book_item.h"

namespace Tessary {

/// The finger on the book puzzle: lifts the book drawn on top under it, slides it along the shelf and drops it.
class BookGameHandler final : public engine::Component {
 public:
  engine::Ref<StorageBookItem> CurrentItem() const { return currentItem; }
  /// The topmost book under a screen point, or empty.
  engine::Ref<StorageBookItem> GetItemObject(glm::vec2 screenPos);

 private:
  void Update() override;

  StoragePress press;
  glm::vec3 pickOffset{0, 0, 0};
  engine::Ref<StorageBookItem> currentItem;
  std::array<engine::Ref<engine::Collider2D>, 10> hitInfos;
  std::vector<engine::Ref<StorageBookItem>> tempList;
};

}  // namespace Tessary
