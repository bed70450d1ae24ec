#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/anim/tween.h"
#include "engine/core/event.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "ui/widgets/lists/scroll_view_item.h"
#include "ui/widgets/lists/scroll_view_item_data.h"

namespace engine {
class Canvas;
struct PointerEventData;
}  // namespace engine

namespace Tessary::UI {

/// Which way the content moved when a list added items at one end.
enum class MoveDirection { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

/// Margins of a list's content, in canvas units.
struct Padding {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

/// The recycling list under every long list of the game. It keeps a list of entries, gives each a top-left place in
/// the content, and makes items only for the entries that meet the viewport, reusing those that scroll away for
/// those that scroll in. One list scrolls one way. Inside another list it hands the drags of the other direction to
/// the outer list.
///
/// Content space has its origin at the content's top-left corner, y up, so items sit at negative y; the content is
/// anchored and pivoted at the top-left, so its anchored position is the scroll offset. The layout gives the
/// templates (children of `rect_templatePool`, found by object name, each with an item component), a hidden
/// `rect_itemPool`, a viewport anchored and pivoted at its top-left, the drag thresholds, padding and spacing.
///
///   list->Init();
///   for (const auto& row : rows) list->AddData(std::make_shared<ScrollViewItemData>("Row", row, glm::vec2(1080,
///   400))); list->Refresh(true);
class ScrollView : public engine::ScrollRect {
 public:
  using ItemStatus = Tessary::UI::ItemStatus;
  using Item = IScrollViewItemHandler;
  using ItemRef = engine::Ref<IScrollViewItemHandler>;
  using Entry = std::shared_ptr<IScrollViewItemDataHandler>;
  using Touch = engine::PointerEventData;

  // Events, raised only when someone listens.
  engine::Event<glm::vec2, Touch&> OnTouchScrollBegin;
  engine::Event<glm::vec2, glm::vec2, Touch&> OnTouchScroll;
  engine::Event<glm::vec2, glm::vec2, Touch&> OnTouchScrollEnd;
  /// After a turn of the mouse wheel moved the list, with the wheel's delta (y < 0 shows more of what lies below).
  engine::Event<glm::vec2> OnWheelScroll;
  /// Every frame while a drag is in progress or the list moves by itself: dragging, previous and current position.
  engine::Event<bool, glm::vec2, glm::vec2> OnScrolling;
  /// Every frame, also when nothing moved.
  engine::Event<glm::vec2, glm::vec2> OnValueChanged;
  engine::Event<glm::vec2, glm::vec2> OnScrollUp;
  engine::Event<glm::vec2, glm::vec2> OnScrollDown;
  engine::Event<glm::vec2, glm::vec2> OnScrollLeft;
  engine::Event<glm::vec2, glm::vec2> OnScrollRight;
  engine::Event<Item&> OnActivateItem;
  engine::Event<Item&> OnRecycleItem;
  engine::Event<Item&> OnBeforeRefreshItem;
  engine::Event<Item&> OnAfterRefreshItem;
  /// The per-frame upkeep added items at the head or the tail.
  engine::Event<MoveDirection> OnReuseItem;

  // Set-up and data.
  void Init();
  bool isInit() const { return m_isInit; }
  void AddData(Entry entry);
  void InsertData(int index, Entry entry);
  void DeleteData(int index);
  virtual void ClearData();
  virtual void Clear();
  virtual void Release();
  /// Lays every entry out again and rebuilds the shown items; with `isClamp` the content is first kept in bounds.
  void Refresh(bool isClamp);
  /// Redraws every shown item from the data it holds, head to tail, without binding again.
  virtual void RefreshItem();
  virtual void RecycleAllItem();
  virtual Entry GetDataByIndex(int index) const;
  virtual void ForeachItem(const std::function<void(Item&)>& handler);
  /// The first shown item, from the head, that shows what `para` names.
  virtual ItemRef FindItem(const std::any& para);
  glm::vec2 GetFirstItemLeftTopPos();
  int GetFirstItemIndex();
  void CalculateItemPos() { OnCalculateItemPos(); }
  void Layout();
  const std::vector<Entry>& DataList() const { return m_dataList; }

  // Moving the content.
  void ResetContentAnchoredPosition();
  virtual void SetContentPosition(glm::vec2 pos, bool isClamp);
  void ClampContentPosition();
  glm::vec2 GetClampContentPosition(glm::vec2 pos) const;
  virtual void ScrollToItem(int index, std::function<void()> onFinish = nullptr);
  virtual void ScrollToItem(int index, float time, std::function<void()> onFinish);
  void ScrollToPos(glm::vec2 pos, float time, std::function<void()> onFinish);
  virtual void MoveToItem(int index);
  virtual void StopScroll(bool isInvokeComplete);
  glm::vec2 CalculateContentTargetPosByItem(const IScrollViewItemDataHandler& entry);
  virtual void SetContentWidth(float width);
  virtual void SetContentHeight(float height);

  // State.
  virtual bool isAutoScrolling() const;
  virtual int DataCount() const { return static_cast<int>(m_dataList.size()); }
  bool isCanDrag() const { return m_isCanDrag; }
  void set_isCanDrag(bool can) { m_isCanDrag = can; }
  bool isDrag() const { return m_isDrag; }
  bool isTweening() const { return m_isTweening; }
  bool isTriggerScroll() const { return m_isTriggerScroll; }
  bool isTriggerParentScroll() const { return m_isTriggerParentScroll; }
  float dragX() const { return m_dragX; }
  void set_dragX(float x) { m_dragX = x; }
  float dragY() const { return m_dragY; }
  void set_dragY(float y) { m_dragY = y; }
  engine::Ref<engine::Node> itemPool() const { return rect_itemPool; }
  virtual engine::Ref<engine::Node> SubContent() const { return m_subContent; }
  virtual ItemRef FirstItem() const { return m_firstItem; }
  virtual void set_FirstItem(ItemRef item) { m_firstItem = item; }
  virtual ItemRef LastItem() const { return m_lastItem; }
  virtual void set_LastItem(ItemRef item) { m_lastItem = item; }

  virtual Padding padding() const { return m_padding; }
  virtual void set_padding(Padding padding) { m_padding = padding; }
  virtual int paddingLeft() const { return m_padding.left; }
  virtual void set_paddingLeft(int value) { m_padding.left = value; }
  virtual int paddingTop() const { return m_padding.top; }
  virtual void set_paddingTop(int value) { m_padding.top = value; }
  virtual int paddingRight() const { return m_padding.right; }
  virtual void set_paddingRight(int value) { m_padding.right = value; }
  virtual int paddingBottom() const { return m_padding.bottom; }
  virtual void set_paddingBottom(int value) { m_padding.bottom = value; }
  virtual glm::vec2 space() const { return m_space; }
  virtual void set_space(glm::vec2 space) { m_space = space; }
  virtual float spaceX() const { return m_space.x; }
  virtual void set_spaceX(float value) { m_space.x = value; }
  virtual float spaceY() const { return m_space.y; }
  virtual void set_spaceY(float value) { m_space.y = value; }
  /// The viewport box, in the space that items' viewport bounds use: left, right, top, bottom.
  float ViewLeft() const { return m_viewportBounds.min().x; }
  float ViewRight() const { return m_viewportBounds.max().x; }
  float ViewTop() const { return m_viewportBounds.max().y; }
  float ViewBottom() const { return m_viewportBounds.min().y; }
  glm::vec2 ViewSize() const { return glm::vec2(m_viewportBounds.extents) * 2.f; }
  glm::vec2 ContentPosition() const;
  glm::vec2 ContentSize() const;

  // Input. Nested lists forward the drags of the other direction to the nearest enclosing scroll rectangle.
  void OnBeginDrag(Touch& event) override;
  void OnDrag(Touch& event) override;
  void OnEndDrag(Touch& event) override;
  void OnScroll(Touch& event) override;
  void DoBaseOnBeginDrag(Touch& event) { engine::ScrollRect::OnBeginDrag(event); }
  void DoBaseOnDrag(Touch& event) { engine::ScrollRect::OnDrag(event); }
  void DoBaseOnEndDrag(Touch& event) { engine::ScrollRect::OnEndDrag(event); }
  glm::vec2 TransformScreenVectorToCanvasVector(glm::vec2 v) const { return v * m_scale_Canvas_Screen; }

  void LateUpdate() override;
  void Bind(engine::Fields& fields) override;

 protected:
  virtual void OnLateUpdate();
  virtual void InitContent();
  virtual void InitViewport();
  virtual void OnInit();
  virtual void OnCheckInit();
  virtual void CheckCanvas();
  virtual void CheckTemplate();
  virtual void OnBeforeLayout() {}
  virtual void OnLayout() {}
  virtual void OnAfterLayout() {}
  virtual void UpdateContentSize();
  virtual void TouchScrollBegin(glm::vec2 pressPos, Touch& event);
  virtual void TouchScroll(glm::vec2 prePos, glm::vec2 curPos, Touch& event);
  virtual void TouchScrollEnd(glm::vec2 prePos, glm::vec2 curPos, Touch& event);
  virtual void OnScrollUpStep(bool isCheck);
  virtual void OnScrollDownStep(bool isCheck);
  virtual void OnScrollLeftStep(bool isCheck);
  virtual void OnScrollRightStep(bool isCheck);
  virtual void OnCalculateItemPos();
  virtual void OnCalculateItemPosByHorizontal();
  virtual void OnCalculateItemPosByVertical();
  virtual void OnRefresh();
  virtual bool OnInsertData(int index, Entry entry);
  virtual bool OnDeleteData(int index);
  virtual void CheckFirstItemIsNeedRecycle();
  virtual bool CheckFirstItemIsNeedUpdate();
  virtual void CheckLastItemIsNeedRecycle();
  virtual bool CheckLastItemIsNeedUpdate();

  // Item supply and the chain of shown items, for the variants.
  glm::vec2 GetSize(const IScrollViewItemDataHandler& entry) const;
  ItemRef GetItem(const std::string& templateName);
  ItemRef CreateItem(const std::string& templateName);
  /// Takes an item into use under the content; `siblingIndex` -1 puts it last.
  void ActivateItem(Item& item, int siblingIndex);
  void RefreshItem(Item& item, const IScrollViewItemDataHandler& entry);
  void ReadyRecycleItem(Item& item);
  void RecycleWaitingItems();
  void AppendToChain(Item& item);
  void PrependToChain(Item& item);
  bool InView(glm::vec2 cursor, glm::vec2 size) const;
  void DoContentScroll(glm::vec2 target, float time, std::function<void()> onFinish);
  /// Called when an animated scroll ends, before its `onFinish`.
  virtual void OnContentScrollEnd() {}
  /// Takes the head (tail) off screen while it lies wholly before (after) the viewport, at most `maxPasses` items.
  void RecycleHeadWhileOutside(int maxPasses, bool logAsError);
  void RecycleTailWhileOutside(int maxPasses, bool logAsError);
  /// Overscrolling a short list can carry every item out of view, after which the head and tail loops have nothing
  /// to start from and the list would stay blank once it springs back; this rebuilds it from the positions.
  void RefreshIfNothingShown();
  /// The content-space placing of a bound item at its entry's preset top-left corner.
  static void PlaceAtPreset(Item& item, const IScrollViewItemDataHandler& entry) {
    item.SetAnchoredPositionByLeftTopPos(entry.presetPos());
  }
  void RefreshDataIndex();
  /// Debug lines and warnings only when the layout asks for them.
  bool DebugLog() const { return m_debugLog; }

  bool m_debugLog = false;
  bool m_isCanDrag = true;
  engine::Ref<engine::Node> m_subContent;
  engine::Ref<engine::Node> rect_templatePool;
  engine::Ref<engine::Node> rect_itemPool;
  std::vector<engine::Ref<engine::Node>> m_templateList;
  float m_dragX = 0;
  float m_dragY = 0;
  Padding m_padding;
  glm::vec2 m_space{0, 0};
  bool m_isTriggerScroll = false;
  bool m_isTriggerParentScroll = false;
  bool m_isDrag = false;
  bool m_isTweening = false;
  float m_dragStartTime = 0;
  float m_dragEndTime = 0;
  glm::vec2 m_preTouchPos{0, 0};
  glm::vec2 m_contentPreAnchoredPosition{0, 0};
  std::vector<ItemRef> m_waitRecycleItemList;
  std::vector<ItemRef> m_itemPoolList;
  std::vector<Entry> m_dataList;
  ItemBounds m_viewportBounds;
  engine::Ref<engine::Canvas> m_rootCanvas;
  glm::vec2 m_canvasSize{0, 0};
  glm::vec2 m_scale_Canvas_Screen{1, 1};
  ItemRef m_firstItem;
  ItemRef m_lastItem;
  engine::Sequence m_seq;
  bool m_isInit = false;

 private:
  engine::ScrollRect* EnclosingScrollRect() const;
  ScrollView* EnclosingScrollView() const;
  void OnSequenceComplete();

  std::function<void()> m_seqFinish;
};

}  // namespace Tessary::UI
