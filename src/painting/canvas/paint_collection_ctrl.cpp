/*
 * Tracks sets of rooms, each collected once all its rooms are painted. SetItems fills the lists
 * and switches the check on; a painted room is struck from the items' remaining lists and sets a
 * dirty flag, and LateUpdate then runs one Check for the frame. Check moves complete items to the
 * finished list, announces them, and starts the hold when the whole picture is done. IsAllFinish
 * reads the dirty flag and the state, so it answers false while a check is pending or the hold
 * lasts.
 */
#include "painting/canvas/paint_collection_ctrl.h"

#include <algorithm>

#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "data/records/pic_data.h"
#include "engine/render/camera.h"
#include "facades/player/data_helper.h"
#include "painting/canvas/paint_controller.h"
#include "picture/paint/paint_runtime_data.h"

namespace Tessary {

ENGINE_COMPONENT(PaintCollectionCtrl);

bool PaintCollectionCtrl::CollectionItemInfo::AddRoom(int roomID) {
  const auto found = std::find(remainRoomIds.begin(), remainRoomIds.end(), roomID);
  if (found == remainRoomIds.end()) return false;
  // One entry goes per call, so an id listed twice in roomIds has to be struck twice.
  remainRoomIds.erase(found);
  return true;
}

void PaintCollectionCtrl::Init(PaintController* pc) { m_PaintController = engine::Ref<PaintController>(pc); }

void PaintCollectionCtrl::OnEnable() { GameResponse::Paint::onPaintRoom.Add(this, &PaintCollectionCtrl::OnPaintRoom); }
void PaintCollectionCtrl::OnDisable() { GameResponse::Paint::onPaintRoom.RemoveAll(this); }

void PaintCollectionCtrl::InitData() {
  // This switches the check off, so SetItems has to come after InitData to have an effect.
  m_ShouldCheckCollection = false;
  m_State = State::None;
  PaintController* pc = m_PaintController.Get();
  m_PicNameID = pc ? pc->currentPicNameID() : std::string();
  if (const std::shared_ptr<IPicData> record = DataHelper::GetGenericPicData(m_PicNameID)) {
    m_PicType = static_cast<int>(record->GetPicDataType());
  }
}

void PaintCollectionCtrl::SetItems(std::vector<CollectionItemInfo> items, std::vector<KeyItemInfo> keys) {
  m_ItemCollectionList = std::move(items);
  // Fills the remaining rooms from roomIds; an item left without them would count as finished at
  // once.
  for (CollectionItemInfo& item : m_ItemCollectionList) item.Preprocess();
  m_ItemKeyList = std::move(keys);
  m_ShouldCheckCollection = true;
}

void PaintCollectionCtrl::InitKeyItem(const PaintTextureData&) {
  // The key items only name their regions; nothing about them changes at the start.
}

void PaintCollectionCtrl::ResetData() {
  m_ItemCollectionList.clear();
  m_Finished_ItemCollectionList.clear();
  m_ItemKeyList.clear();
  m_StoryItemConfig.reset();
  m_ShouldCheckCollection = false;
  m_IsCollectionDirty = false;
  m_State = State::None;
}

void PaintCollectionCtrl::OnPaintRoom(const std::shared_ptr<PaintRoomArgs>& args) {
  if (args && args->result == PaintResultType::Success) DoPaintRoomCheck(args->roomID, true);
}

void PaintCollectionCtrl::DoPaintRoomCheck(int roomID, bool canMarkDirty) {
  if (!m_ShouldCheckCollection || m_ItemCollectionList.empty()) return;
  bool lost = false;
  // The operator does not short-circuit, so each item strikes the room, even when several items
  // share it.
  for (CollectionItemInfo& item : m_ItemCollectionList) lost |= item.AddRoom(roomID);
  if (canMarkDirty && lost) m_IsCollectionDirty = true;
}

void PaintCollectionCtrl::LateUpdate() {
  if (!m_IsCollectionDirty) return;
  m_IsCollectionDirty = false;
  if (m_ShouldCheckCollection) Check();
}

void PaintCollectionCtrl::Check() {
  PaintController* pc = m_PaintController.Get();
  bool collected = false;
  // Walks from the back so that erasing does not shift the entries still to visit. The test comes
  // before the decrement takes effect, so three items give 2, 1, 0 and the unsigned index never
  // wraps inside the loop.
  for (size_t i = m_ItemCollectionList.size(); i-- > 0;) {
    if (!m_ItemCollectionList[i].IsFinish()) continue;
    CollectionItemInfo item = std::move(m_ItemCollectionList[i]);
    m_ItemCollectionList.erase(m_ItemCollectionList.begin() + static_cast<std::ptrdiff_t>(i));
    collected = true;
    // Without handlers the item still moves to the finished list; just the event is left out.
    if (pc && GameResponse::Paint::onPaintCollectionNewItem.HasHandlers()) {
      auto args = std::make_shared<PaintCollectionNewItemArgs>();
      args->picNameID = m_PicNameID;
      args->picType = static_cast<PicDataType>(m_PicType);
      if (m_StoryItemConfig && args->picType == PicDataType::Storybook) {
        args->storyName = m_StoryItemConfig->storyName;
        args->storyID = m_StoryItemConfig->storyID;
      }
      args->collectedItemName = item.itemName;
      args->itemWorldPos = pc->GridPosToWorldPos(item.centerX, item.centerY);
      if (const engine::Ref<engine::Camera> camera = engine::Camera::Main()) {
        args->itemScreenPos = glm::vec2(camera->WorldToScreenPoint(args->itemWorldPos));
      }
      GameResponse::Paint::onPaintCollectionNewItem(args);
    }
    m_Finished_ItemCollectionList.push_back(std::move(item));
  }
  if (!collected || !pc) return;
  const std::shared_ptr<PaintRuntimeData> runtime = pc->GetCurrentRuntimeData();
  // The runtime data is null unless the controller is ready or finished, and then nothing is held.
  if (runtime && runtime->GetRemainRooms(false).empty()) StartRoutine(FinishHold());
}

engine::Routine PaintCollectionCtrl::FinishHold() {
  m_UIFinishFlag = false;
  m_State = State::WaitForFinish;
  co_await engine::NextFrame{};
  m_UIFinishFlag = false;
  m_State = State::None;
}

}  // namespace Tessary
