#include "minigames/sort/book_game_handler.h"

#include <algorithm>

#include "common/events/game_response_storage_game.h"
#include "engine/scene/node.h"
#include "minigames/frame/storage_game_engine_game_ctrl.h"

namespace Tessary {

ENGINE_COMPONENT(BookGameHandler);

engine::Ref<StorageBookItem> BookGameHandler::GetItemObject(glm::vec2 screenPos) {
  const size_t count = StoragePress::QueryAt(screenPos, StorageGame_EngineGameCtrl::kStorageObjLayer, hitInfos);
  for (size_t i = 0; i < count; ++i) {
    engine::Ref<engine::Node> parent = hitInfos[i] ? hitInfos[i]->GetNode().Parent() : engine::Ref<engine::Node>();
    engine::Ref<engine::Node> owner = parent ? parent->Parent() : engine::Ref<engine::Node>();
    if (engine::Ref<StorageBookItem> book = owner ? owner->GetComponent<StorageBookItem>() : nullptr) {
      tempList.push_back(book);
    }
  }
  const glm::vec3 world = StoragePress::GetWorldPos(screenPos);
  std::stable_sort(tempList.begin(), tempList.end(), [world](const auto& a, const auto& b) {
    return b->CompareOrder(a.Get(), world) < 0;  // the one drawn on top first
  });
  engine::Ref<StorageBookItem> found = tempList.empty() ? engine::Ref<StorageBookItem>() : tempList.front();
  tempList.clear();
  hitInfos.fill({});
  return found;
}

void BookGameHandler::Update() {
  if (!press.CanHandle()) return;
  const StoragePress::Step step = press.UpdateOperation();
  if (step == StoragePress::Step::None) return;
  if (step == StoragePress::Step::Release) {
    if (currentItem) currentItem->DoAnimation_PutDown();
    currentItem = {};
    return;
  }
  const glm::vec2 pointer = StoragePress::PointerPosition();
  if (step == StoragePress::Step::Press && !currentItem) {
    currentItem = GetItemObject(pointer);
    if (!currentItem) return;
    pickOffset = currentItem->GetNode().WorldPosition() - StoragePress::GetWorldPos(pointer);
    currentItem->SetOrderToFront();
    currentItem->DoAnimation_PickUp();
    GameResponse::StorageGame::PickUpItem();
    return;
  }
  if (!currentItem) return;
  const float dx = StoragePress::GetWorldPos(pointer).x + pickOffset.x - currentItem->GetNode().WorldPosition().x;
  currentItem->ChangePositionWithOffsetX(dx);
}

}  // namespace Tessary
