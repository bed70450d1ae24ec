#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/story_config_records.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace Tessary {

class PaintController;
class PaintTextureData;
struct PaintRoomArgs;
enum class PicDataType : int;

/// The collection items of the open picture: named sets of regions that the player collects by painting all of
/// them. A collected item is announced, and the last one, collected with the whole picture, holds the finish for a
/// frame. No picture of the game carries items yet, so the check stays off and `IsAllFinish` answers true.
class PaintCollectionCtrl final : public engine::Component {
 public:
  enum class State { None = 0, WaitForFinish = 1 };
  enum class ItemType { Collection = 0, Key = 1 };

  struct CollectionItemInfo {
    std::string itemName;
    ItemType itemType = ItemType::Collection;
    std::vector<int> roomIds;
    int centerX = 0;
    int centerY = 0;
    std::vector<int> remainRoomIds;

    void Preprocess() { remainRoomIds = roomIds; }
    /// Takes the first entry of `roomID` out of the remaining rooms; whether there was one.
    bool AddRoom(int roomID);
    bool IsFinish() const { return remainRoomIds.empty(); }
  };
  struct KeyItemInfo {
    std::string itemName;
    ItemType itemType = ItemType::Key;
    std::vector<int> roomIds;
    int centerX = 0;
    int centerY = 0;
  };

  void Init(PaintController* pc);
  void InitData();
  void InitKeyItem(const PaintTextureData& paintTextureData);
  void ResetData();
  void DoPaintRoomCheck(int roomID, bool canMarkDirty);
  void OnRestoreRoom(int roomId) { DoPaintRoomCheck(roomId, false); }
  bool IsAllFinish() const { return !m_IsCollectionDirty && m_State != State::WaitForFinish; }
  void MarkUIFinish() { m_UIFinishFlag = true; }
  bool IsCollectionHasGet(const std::string&) const { return false; }

  /// Items to collect in the open picture, with the check switched on; nothing in the game calls it yet.
  void SetItems(std::vector<CollectionItemInfo> items, std::vector<KeyItemInfo> keys);
  /// The story of a story-book picture, whose name and id go with each collected item.
  void SetStoryItemConfig(std::optional<StoryItemConfig> config) { m_StoryItemConfig = std::move(config); }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void OnPaintRoom(const std::shared_ptr<PaintRoomArgs>& args);
  void Check();
  engine::Routine FinishHold();

  engine::Ref<PaintController> m_PaintController;
  std::optional<StoryItemConfig> m_StoryItemConfig;
  std::vector<CollectionItemInfo> m_ItemCollectionList;
  std::vector<CollectionItemInfo> m_Finished_ItemCollectionList;
  std::vector<KeyItemInfo> m_ItemKeyList;
  bool m_ShouldCheckCollection = false;
  bool m_IsCollectionDirty = false;
  int m_PicType = 0;
  std::string m_PicNameID;
  State m_State = State::None;
  bool m_UIFinishFlag = true;
};

}  // namespace Tessary
