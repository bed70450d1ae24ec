#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/events/pointer_handlers.h"

namespace engine {
class ScrollRect;
}

namespace Tessary::UI {

/// What a sample cell shows: any shared object, told apart by identity.
using SampleData = std::shared_ptr<void>;

/// The optional component of a sample cell's template, which fills the cell's object from its data.
class SampleCellMono : public engine::Component {
 public:
  /// Once, when an object is made from the template.
  virtual void SampleInit(engine::Ref<engine::Node> newObj) { obj = std::move(newObj); }
  /// The container has just shown or hidden the object.
  virtual void OnObjVisibleChanged(bool /*visible*/) {}
  virtual void RefreshData(const SampleData& /*data*/) {}
  /// Whether the data the object already shows is skipped rather than shown again.
  virtual bool ignoreSameData() { return true; }
  /// The container has just jumped to this cell.
  virtual void MoveToPosCB() {}

  int mIndex = 0;
  const SampleData& OldData() const { return mOldData; }

 private:
  friend class SampleCell;
  friend class SampleContainer;
  /// Shows `data` unless it is the data already shown and that is to be skipped.
  void Show(int index, const SampleData& data);

  SampleData mOldData;
  engine::Ref<engine::Node> obj;
};

/// Parked cell objects, one stack for each template.
class SamplePool {
 public:
  /// The last parked object of `key`, or a new copy of `objTemplate`.
  engine::Ref<engine::Node> pop(uint64_t key, const engine::Ref<engine::Node>& objTemplate);
  void push(uint64_t key, engine::Ref<engine::Node> obj);
  size_t Parked(uint64_t key) const;

 private:
  std::map<uint64_t, std::vector<engine::Ref<engine::Node>>> mMap;
};

/// One entry of a sample container: its place in the content (x to the right, y down from the top-left), its data
/// and template, and the object showing it while it is in view.
class SampleCell {
 public:
  void init(engine::Ref<engine::Node> objTemplate, SampleData data);
  void setSize(glm::vec2 size) { mSize = size; }
  /// The explicit size, else the template's size delta.
  glm::vec2 getSize() const;
  void setRect(glm::vec2 point) { mRect = {point, getSize()}; }
  glm::vec2 getPos() const { return mRect.min; }
  const engine::Rect& rect() const { return mRect; }
  bool getDisplayState() const { return mObjInstance && mObjInstance->ActiveSelf(); }
  /// Shows the cell under `parent` when its rectangle overlaps `window`, else parks its object.
  void display(const engine::Rect& window, const engine::Ref<engine::Node>& parent);
  void clear();

  const SampleData& ObjData() const { return mObjData; }
  const engine::Ref<engine::Node>& ObjInstance() const { return mObjInstance; }
  int Index() const { return mIndex; }
  bool IsShow() const { return mIsShow; }

 private:
  friend class SampleContainer;
  void Park();

  engine::Rect mRect;
  SampleData mObjData;
  engine::Ref<engine::Node> mObjTemplate;
  engine::Ref<engine::Node> mObjInstance;
  SamplePool* mPool = nullptr;
  uint64_t mType = 0;
  std::optional<glm::vec2> mSize;
  int mIndex = 0;
  bool mIsShow = false;
};

using SampleCellList = std::vector<std::shared_ptr<SampleCell>>;

/// A recycling list that needs no item classes: its owner hands it every cell at once, it places them all, and as
/// the list scrolls it shows the cells inside its mask and parks the others' objects by template.
class SampleContainer : public engine::Component,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
 public:
  std::function<void(engine::PointerEventData&)> OnBegionDragCallBack;
  std::function<void(glm::vec2)> OnScrollValueChangedCallBack;

  float BeginOffset = 0;
  float EndOffset = 0;
  float CellSpace = 0;

  virtual void OnDrag(engine::PointerEventData& event) override;
  virtual void setAnchor() {}
  virtual void display() {}
  virtual void setDatas(std::shared_ptr<SampleCellList> cells);
  virtual void moveToIndex(int /*index*/) {}
  virtual void moveToIndexInMiddle(int /*index*/) {}
  virtual void gotoOffset(float /*offset*/) {}
  virtual float getOffset() { return 0; }
  virtual void moveToPosCallback(int /*index*/) {}
  virtual void refreshIfVisible();

  void goToIndex(int index);
  void goToIndexInMiddle(int index);
  std::shared_ptr<SampleCell> getCurIndxCell(int index) const;
  void stopMovement();
  int Count() const { return mCount; }

  void OnBeginDrag(engine::PointerEventData& event) override { OnDrag(event); }
  void OnEndDrag(engine::PointerEventData& event) override { OnDrag(event); }
  void Awake() override;
  void OnDestroy() override;
  void Bind(engine::Fields& fields) override;

 protected:
  bool ValidIndex(int index) const { return mCells && index >= 0 && index < mCount; }
  glm::vec2 MaskSize() const { return MaskContent ? MaskContent->Size() : glm::vec2(0); }
  glm::vec2 ContentSize() const { return RtContent ? RtContent->Size() : glm::vec2(0); }
  void SetContentPosition(glm::vec2 position);
  /// Anchors and pivot of the content and of every template, and the scroll directions.
  void Anchor(glm::vec2 pivot, bool horizontal);
  /// Shows every cell against the window, in list order.
  void DisplayWindow(const engine::Rect& window);
  /// The top of a vertical list's window, or the left of a horizontal one's.
  engine::Rect VerticalWindow();
  engine::Rect HorizontalWindow();
  /// The content position that brings the cell's start to the window's start, within the content.
  float VerticalScrollTo(const SampleCell& cell);
  float HorizontalScrollTo(const SampleCell& cell);

  engine::Ref<engine::Node> MaskContent;
  engine::Ref<engine::ScrollRect> Scroll;
  engine::Ref<engine::Node> RtContent;
  int mCount = 0;
  std::shared_ptr<SampleCellList> mCells;
  std::unique_ptr<SamplePool> mPool = std::make_unique<SamplePool>();

 private:
  void OnScrollChanged(glm::vec2 position);
};

/// Cells one below another, centred across.
class SampleVerticalContainer final : public SampleContainer {
 public:
  void setAnchor() override { Anchor({0.5f, 1}, false); }
  void setDatas(std::shared_ptr<SampleCellList> cells) override;
  void display() override;
  void moveToIndex(int index) override;
  void moveToIndexInMiddle(int index) override;
  void moveToPosCallback(int index) override;
  /// The last cell shown by the last display pass.
  int BottomIndex = 0;
};

/// Cells side by side from the left. No layout places it yet: it waits for a list of cells side by side.
class SampleHorizonContainer final : public SampleContainer {
 public:
  void setAnchor() override { Anchor({0, 1}, true); }
  void setDatas(std::shared_ptr<SampleCellList> cells) override;
  void display() override { DisplayWindow(HorizontalWindow()); }
  void moveToIndex(int index) override;
  void moveToPosCallback(int index) override;
  void gotoOffset(float offset) override;
  float getOffset() override;
};

/// Rows of `rowNum` cells with margins on both sides, scrolling up and down.
class SampleGridContainer final : public SampleContainer {
 public:
  void setAnchor() override { Anchor({0, 1}, false); }
  void setDatas(std::shared_ptr<SampleCellList> cells) override;
  void display() override { DisplayWindow(VerticalWindow()); }
  void moveToIndex(int index) override;
  void Bind(engine::Fields& fields) override;

  int rowNum = 4;
  float leftOffset = 0;
  float rightOffset = 0;
};

/// Rows of `rowNum` cells with their own gaps across and down, scrolling up and down. No layout places it yet: it waits
/// for a list of cells in rows that scrolls up and down.
class SampleGridVerticalContainer final : public SampleContainer {
 public:
  void setAnchor() override { Anchor({0, 1}, false); }
  void setDatas(std::shared_ptr<SampleCellList> cells) override;
  void display() override { DisplayWindow(VerticalWindow()); }
  void moveToIndex(int index) override;
  void gotoOffset(float offset) override;
  float getOffset() override;
  void Bind(engine::Fields& fields) override;

  int rowNum = 4;
  float CellSpaceX = 0;
  float CellSpaceY = 0;
};

/// Columns of `rowNum` cells, scrolling sideways.
class SampleGridHorizonContainer final : public SampleContainer {
 public:
  void setAnchor() override { Anchor({0, 1}, true); }
  void setDatas(std::shared_ptr<SampleCellList> cells) override;
  void display() override { DisplayWindow(HorizontalWindow()); }
  void moveToIndex(int index) override;
  void Bind(engine::Fields& fields) override;

  int rowNum = 4;
};

/// Flags that the widget kit's animations share.
class UIGlobalState {
 public:
  static inline bool isPlayingStoryAnimation = false;
  static bool IsBottomUIAniamtion() { return isBottomUIAnimation; }
  static void SetIsBottomUIAniamtion(bool value) { isBottomUIAnimation = value; }

 private:
  static inline bool isBottomUIAnimation = false;
};

}  // namespace Tessary::UI
