#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/anim/tween.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "ui/widgets/core/handler.h"

namespace engine {
struct PointerEventData;
}

namespace Tessary::UI {

class DragCallBackScrollRect;

/// Which item now shows which entry.
struct AdsorbSrToolArgs {
  int itemIndex = 0;
  int beforeID = 0;
  int afterID = 0;
};

/// Turns a drag-reporting list of equal entries into a paged strip: it snaps to an entry when the finger lifts, and
/// shows many entries with a few items by moving whole lines of items from one end of the strip to the other. The
/// owner fills an item whenever it is given another entry.
class AdsorbScrollRectTool final : public engine::Component {
 public:
  bool isHorizontal = true;
  int countPerLine = 1;
  int realTarCount = 10;
  /// From `realTarCount` on, every entry has its own item and nothing moves.
  int maxShowCount = 10;
  float paddingHead = 0;
  float paddingTail = 0;
  float spacing = 0;
  /// The swipe speed that turns a page, on a 1080-wide canvas.
  float dragNextSpeed = 1000;
  bool calculateShowingIndex = true;
  bool autoInit = true;
  bool changeObjName = true;
  bool isAdsorb = true;
  bool adsorbByDistance = true;
  bool dragOnlyOnePage = false;

  Handler<void(int)> onCurShowingIndexChanged;
  Handler<void(int)> onDragEndToChooseCatalog;
  Handler<void(int)> onLeftRightMoveFinished;
  Handler<void(const AdsorbSrToolArgs&)> onIDChanged;

  void SetContentSize();
  void Init();
  void SetHeadStartMoveDis() { headMove2TailDis = 0.01f; }
  /// Scrolls the content by `contentTarPos` at once and places every item for it.
  void Set2TargetPos(float contentTarPos);
  void Set2TagetIdPos(int itemId);
  void Move2NextLast(bool isNext);
  void KillAdsorbTween();
  void MoveFinished();
  void DelayMoveFinishedCallBack() { MoveFinished(); }
  void DelayMoveFinished();

  int GetHeadMovedLinesCount() const;
  void CalculateHeadIndex();
  void CheckCurShowingIndex();
  void CheckMoveHeadAndTail();
  void CheckMoveTail2Head();
  void CheckMoveHead2Tail();
  float GetAnchorPosByLineIndex(int lineIndex) const;
  int GetNextLineHierarchyIndex(int i, int addLine) const;
  int GetLastLineHierarchyIndex(int i, int reduceLine) const;
  bool IsCanMoveHeadID2Tail() const;
  bool IsCanMoveTailID2Head() const;
  void SetItemsId(int i, int Id);

  bool isPlayingAdsorbTween() const { return adsorbTween.IsActive(); }
  const std::vector<int>& ItemsId() const { return itemsId; }
  int CurShowingHierarchyIndex() const { return curShowingHierarchyIndex; }
  int NowHierarchyHeadIndex() const { return nowHierarchyHeadIndex; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void Bind(engine::Fields& fields) override;

 private:
  int ItemCount() const { return static_cast<int>(items.size()); }
  float Pitch() const { return itemsDirSize + spacing; }
  float ScrollableLength() const;
  /// How far the content is scrolled from the head, never below 0.
  float Scrolled() const;
  float ItemPlace(const engine::Node& item) const;
  void PlaceItem(engine::Node& item, float place) const;
  float CanvasAlong() const { return isHorizontal ? canvasSize.x : canvasSize.y; }
  float ItemSizeAlong() const;
  /// The normalised scroll position that brings entry `id` to the head.
  float TargetOf(int id) const;
  void TweenTo(float normalized);
  void OnBeginDrag(engine::PointerEventData& event);
  void Adsorb(engine::PointerEventData& event);
  engine::Routine DelayMoveFinishedRoutine();

  engine::Ref<DragCallBackScrollRect> sr;
  std::vector<engine::Ref<engine::Node>> items;
  float headMove2TailDis = 1080;
  float itemsDirSize = 0;
  int nowHierarchyHeadIndex = 0;
  int calculateHierarchyHeadIndex = 0;
  int curShowingHierarchyIndex = 0;
  std::vector<int> itemsId;
  int curMovedLinesCount = 0;
  int itemsLines = 0;
  int realItemsLines = 0;
  glm::vec2 lastFrameContentPos{0, 0};
  float dragBeginTime = 0;
  bool isDragging = false;
  glm::vec2 canvasSize{1080, 1920};
  engine::Tween adsorbTween;
  glm::vec2 beginDragPointerPos{0, 0};
  int onBegingDragChoosingIndex = 0;
};

}  // namespace Tessary::UI
