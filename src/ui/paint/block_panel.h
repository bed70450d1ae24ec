#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "common/events/payloads/ui_response_args.h"
#include "engine/anim/tween.h"
#include "framework/ui/base_ui_component.h"

namespace engine {
class Node;
class ScrollRect;
}  // namespace engine

namespace Tessary {
struct RuntimeRoomGroup;
}

namespace Tessary::UI {

class BlockItem;

/// The palette: a horizontal strip with one swatch for each colour group of the picture. It keeps the current
/// colour selected and in view, tells the paint controller of every choice through `UIResponse::onClickColorBlock`,
/// and moves a finished colour to the end with an animation. Its swatches are pooled across pictures.
class BlockPanel final : public Game::UI::BaseUIComponent {
 public:
  using TriggerType = ClickColorBlockArgs::TriggerType;
  using Step = std::function<void()>;

  static constexpr float kSpaceDesign = 40;
  static constexpr float kLayoutSeconds = 0.2f;
  static constexpr float kScrollSeconds = 0.4f;

  std::function<void(engine::Ref<BlockItem>)> onSelItem;

  void InitData(const std::vector<std::shared_ptr<RuntimeRoomGroup>>& groups);
  void RefreshItemActive();
  void RefreshItemFillAmount(int groupId);
  engine::Ref<BlockItem> FindItem(int groupId) const;
  int GetItemIndex(int groupId) const;
  bool IsItemFullVisible(const engine::Ref<BlockItem>& item) const;
  bool IsItemFullVisible(int groupId) const { return IsItemFullVisible(FindItem(groupId)); }
  bool IsItemFullVisible(const engine::Ref<BlockItem>& item, float& rightDis, float& leftDis) const;
  /// Moves every item to its place over 0.2 s. Asked while another palette animation runs, it waits for that one
  /// to end, so that a colour finished meanwhile still gets its steps.
  void LayoutWithEffect(Step onFinish);
  void FinishAllItemAnimationImmediately();
  void MoveItemToLast(const engine::Ref<BlockItem>& item, Step onFinish);
  void PlayItemFinishAnimation(const engine::Ref<BlockItem>& item, Step onFinish);
  void PlayItemCloseAnimation(const engine::Ref<BlockItem>& item, Step onFinish);

  void SelectFirstItem();
  void SelectItemByGroupId(int groupId);
  void SelectNextItem(int index);
  void SelectNextItem(const engine::Ref<BlockItem>& item);
  void UnSelectCurItem() { ClearCurSelItem(); }
  void Clear() { m_curSelItem = {}; }

  void AdjustCurItemToMiddle(bool tween);
  /// Centres the item. With `tween` and asked while another palette animation runs, it waits for that one to end
  /// when a caller waits on `onFinish`.
  void AdjustItemToMiddle(const engine::Ref<BlockItem>& item, bool tween, Step onFinish);
  void AdjustItemToViewPos(const engine::Ref<BlockItem>& item, Step onFinish);

  engine::Ref<BlockItem> curSelItem() const { return m_curSelItem; }
  bool isCanClickItem() const { return !m_isPlayingAnimation; }
  const std::vector<engine::Ref<BlockItem>>& Items() const { return m_itemList; }
  size_t PoolSize() const { return m_itemPool.size(); }
  float SpaceX() const { return spaceX; }
  float ContentWidth() const;
  float ContentX() const;
  float ViewportWidth() const;
  /// The content's x that centring the item would scroll to.
  float CalculateContentTargetMoveX(float shift) const;

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;

 private:
  engine::Ref<BlockItem> GetItem();
  void RecycleItem(const engine::Ref<BlockItem>& item);
  void Layout();
  /// The laid-out anchored x of every shown item, in list order, and the content's width.
  std::vector<float> Positions(float& contentWidth) const;
  void SetContentWidth(float width);
  /// Lines the shown items up: `place` moves each one that may be laid out to its x, the others only learn it.
  void PlaceItems(const std::function<void(BlockItem&, float)>& place);
  void OnItemClick(engine::Ref<BlockItem> item);
  void OnSelectItem(const engine::Ref<BlockItem>& item);
  void ClearCurSelItem();
  engine::Ref<BlockItem> FindUnFinishItem(int index) const;
  void SendSelectBlockMsg(bool isRepeat, int groupId, TriggerType triggerType);
  void MoveContentTo(float x, Step onFinish, bool ownsAnimation);
  void EndAnimation();
  void RunHeldSteps();

  engine::Ref<BlockItem> itemTemplate;
  engine::Ref<engine::Node> rect_pool;
  engine::Ref<engine::ScrollRect> scrollRect;

  std::vector<engine::Ref<BlockItem>> m_itemList;
  std::vector<engine::Ref<BlockItem>> m_itemPool;
  engine::Ref<BlockItem> m_curSelItem;
  float height_design = 0;
  float spaceX = kSpaceDesign;
  bool m_isPlayingAnimation = false;
  /// Steps that asked for a palette animation while another ran; each runs once that one has ended.
  std::vector<Step> m_heldSteps;
  engine::Tween m_contentTween;
};

}  // namespace Tessary::UI
