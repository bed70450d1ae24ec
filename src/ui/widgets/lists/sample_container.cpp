/*
 * Lays out cells in a column, row or grid inside a scroll rect and gives nodes only to those that
 * overlap the mask. setDatas numbers the cells, lends them the container's pool and computes their
 * rectangles, with y growing downwards; display compares these with a window worked out from the
 * scroll position. A cell entering the window pops a node for its template and fills it through
 * SampleCellMono, and a cell leaving it parks the node under the same key.
 */
#include "ui/widgets/lists/sample_container.h"

#include <algorithm>
#include <utility>

#include "engine/scene/fields.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace Tessary::UI {

ENGINE_COMPONENT(SampleCellMono);
ENGINE_COMPONENT(SampleVerticalContainer);
ENGINE_COMPONENT(SampleHorizonContainer);
ENGINE_COMPONENT(SampleGridContainer);
ENGINE_COMPONENT(SampleGridVerticalContainer);
ENGINE_COMPONENT(SampleGridHorizonContainer);

namespace {

SampleCellMono* MonoOf(const engine::Ref<engine::Node>& obj) {
  return obj ? obj->GetComponent<SampleCellMono>().Get() : nullptr;
}

}  // namespace

// ---- SampleCellMono, SamplePool ----------------------------------------------------------------------------------

void SampleCellMono::Show(int index, const SampleData& data) {
  // Updated before the early return, as a reused node may show equal data at another index.
  mIndex = index;
  if (ignoreSameData() && data == mOldData) return;
  mOldData = data;
  RefreshData(data);
}

// Takes the node parked last, dropping empty references on the way, and clones the template only
// when none is left. SampleInit runs just for a new clone, not at reuse.
engine::Ref<engine::Node> SamplePool::pop(uint64_t key, const engine::Ref<engine::Node>& objTemplate) {
  if (auto found = mMap.find(key); found != mMap.end()) {
    std::vector<engine::Ref<engine::Node>>& stack = found->second;
    while (!stack.empty()) {
      engine::Ref<engine::Node> parked = std::move(stack.back());
      stack.pop_back();
      if (parked) return parked;
    }
  }
  if (!objTemplate) return {};
  engine::Ref<engine::Node> copy = objTemplate->Clone();
  if (SampleCellMono* mono = MonoOf(copy)) mono->SampleInit(copy);
  return copy;
}

// The key must be the one the node was popped with, or a cell of another template would receive
// it.
void SamplePool::push(uint64_t key, engine::Ref<engine::Node> obj) { mMap[key].push_back(std::move(obj)); }

size_t SamplePool::Parked(uint64_t key) const {
  auto found = mMap.find(key);
  return found == mMap.end() ? 0 : found->second.size();
}

// ---- SampleCell --------------------------------------------------------------------------------------------------

void SampleCell::init(engine::Ref<engine::Node> objTemplate, SampleData data) {
  // The id is read before the template is moved away. Cells of the same template get the same key
  // and so share parked nodes.
  mType = objTemplate ? objTemplate->InstanceId() : 0;
  mObjTemplate = std::move(objTemplate);
  mObjData = std::move(data);
}

glm::vec2 SampleCell::getSize() const {
  if (mSize) return *mSize;
  return mObjTemplate ? mObjTemplate->SizeDelta() : glm::vec2(0);
}

void SampleCell::display(const engine::Rect& window, const engine::Ref<engine::Node>& parent) {
  const glm::vec2 pos = mRect.min, size = mRect.size;
  // Touching an edge is not enough: with a window from y 100 to 300, a cell at 50 with height 50
  // ends at 100 and is hidden.
  const bool visible = pos.x < window.min.x + window.size.x && window.min.x < pos.x + size.x &&
                       pos.y < window.min.y + window.size.y && window.min.y < pos.y + size.y;
  if (!visible) {
    mIsShow = false;
    Park();
    return;
  }
  // A cell that already has a node is not filled again, so changed data needs refreshIfVisible.
  if (mObjInstance || !mPool) return;
  mObjInstance = mPool->pop(mType, mObjTemplate);
  if (!mObjInstance) return;
  mObjInstance->SetParent(parent, false);
  // Rectangles count y downwards and anchored positions upwards, so a cell at y 115 goes to -115.
  mObjInstance->SetAnchoredPosition({pos.x, -pos.y});
  mIsShow = true;
  SampleCellMono* mono = MonoOf(mObjInstance);
  if (!mObjInstance->ActiveSelf()) {
    mObjInstance->SetActive(true);
    if (mono) mono->OnObjVisibleChanged(true);
  }
  if (mono) mono->Show(mIndex, mObjData);
}

// Does nothing without a node, so display may call it for a hidden cell on every pass without
// parking twice.
void SampleCell::Park() {
  if (!mObjInstance) return;
  if (mObjInstance->ActiveSelf()) {
    mObjInstance->SetActive(false);
    if (SampleCellMono* mono = MonoOf(mObjInstance)) mono->OnObjVisibleChanged(false);
  }
  if (mPool) mPool->push(mType, mObjInstance);
  mObjInstance.Reset();
}

void SampleCell::clear() {
  mIsShow = false;
  // After this the cell loses its size and template, and getSize gives zero until one of them is
  // set again.
  Park();
  mSize.reset();
  mObjData.reset();
  mObjTemplate.Reset();
}

// ---- SampleContainer ---------------------------------------------------------------------------------------------

void SampleContainer::Awake() {
  // Fills only empty references: the scroll rect on this node, the node itself as mask and its
  // first child as content.
  if (!Scroll) Scroll = GetNode().GetComponent<engine::ScrollRect>();
  if (!MaskContent) MaskContent = NodeRef();
  if (!RtContent && GetNode().ChildCount() > 0) RtContent = GetNode().Child(0);
  if (Scroll) {
    if (!Scroll->Content() && RtContent) Scroll->SetContent(RtContent);
    Scroll->on_value_changed.Add(this, &SampleContainer::OnScrollChanged);
  }
}

void SampleContainer::OnDestroy() {
  MaskContent.Reset();
  Scroll.Reset();
  RtContent.Reset();
  mCells.reset();
  mPool.reset();
}

void SampleContainer::OnDrag(engine::PointerEventData& event) {
  if (OnBegionDragCallBack) OnBegionDragCallBack(event);
}

void SampleContainer::OnScrollChanged(glm::vec2) {
  // Cells are updated first, so the callback finds them matching the new scroll position.
  if (mCells) display();
  if (OnScrollValueChangedCallBack) {
    OnScrollValueChangedCallBack(Scroll ? Scroll->NormalizedPosition() : glm::vec2(0));
  }
}

void SampleContainer::setDatas(std::shared_ptr<SampleCellList> cells) {
  // Passing the list already in use does nothing, so cells added to it in place are neither
  // numbered nor laid out.
  if (cells == mCells) return;
  if (mCells) {
    // The old cells' nodes become available to the new list. Clearing also strips template and
    // data, so a cell object carried over into the new list would arrive empty.
    for (const std::shared_ptr<SampleCell>& cell : *mCells) {
      if (cell) cell->clear();
    }
  }
  mCells = std::move(cells);
  mCount = mCells ? static_cast<int>(mCells->size()) : 0;
  for (int i = 0; i < mCount; ++i) {
    if (SampleCell* cell = (*mCells)[static_cast<size_t>(i)].get()) {
      cell->mIndex = i;
      cell->mPool = mPool.get();
    }
  }
  setAnchor();
}

void SampleContainer::refreshIfVisible() {
  if (!mCells) return;
  for (const std::shared_ptr<SampleCell>& cell : *mCells) {
    if (!cell) continue;
    if (SampleCellMono* mono = MonoOf(cell->mObjInstance)) mono->Show(cell->mIndex, cell->mObjData);
  }
}

void SampleContainer::goToIndex(int index) {
  if (!ValidIndex(index)) return;
  // The order matters: display gives the target cell its node at the new position, and the
  // callback reaches only a cell that has one.
  moveToIndex(index);
  display();
  moveToPosCallback(index);
}

void SampleContainer::goToIndexInMiddle(int index) {
  if (!ValidIndex(index)) return;
  moveToIndexInMiddle(index);
  display();
  moveToPosCallback(index);
}

std::shared_ptr<SampleCell> SampleContainer::getCurIndxCell(int index) const {
  return ValidIndex(index) ? (*mCells)[static_cast<size_t>(index)] : nullptr;
}

void SampleContainer::stopMovement() {
  if (Scroll) Scroll->StopMovement();
}

void SampleContainer::SetContentPosition(glm::vec2 position) {
  if (RtContent) RtContent->SetAnchoredPosition(position);
}

// Anchors go on the templates, so nodes cloned from them later start with the same ones.
void SampleContainer::Anchor(glm::vec2 pivot, bool horizontal) {
  if (Scroll) {
    Scroll->SetHorizontal(horizontal);
    Scroll->SetVertical(!horizontal);
  }
  auto anchor = [pivot](engine::Node& node) {
    node.SetAnchors(pivot, pivot);
    node.SetPivot(pivot);
  };
  if (RtContent) anchor(*RtContent);
  if (!mCells) return;
  for (const std::shared_ptr<SampleCell>& cell : *mCells) {
    if (cell && cell->mObjTemplate) anchor(*cell->mObjTemplate);
  }
}

// Visits the cells in list order. When scrolling back, entering cells come before leaving ones, so
// the pool may have to clone although nodes are about to be parked.
void SampleContainer::DisplayWindow(const engine::Rect& window) {
  if (!mCells) return;
  for (const std::shared_ptr<SampleCell>& cell : *mCells) {
    if (cell) cell->display(window, RtContent);
  }
}

engine::Rect SampleContainer::VerticalWindow() {
  const glm::vec2 mask = MaskSize();
  // The normalized position is 1 at the top, hence the reversal: content 1000, mask 300 and
  // position 0.25 put the window at 700 * 0.75 = 525.
  const float normalized = Scroll ? Scroll->NormalizedPosition().y : 1;
  return {{0, (ContentSize().y - mask.y) * (1 - normalized)}, mask};
}

engine::Rect SampleContainer::HorizontalWindow() {
  const glm::vec2 mask = MaskSize();
  const float normalized = Scroll ? Scroll->NormalizedPosition().x : 0;
  return {{(ContentSize().x - mask.x) * normalized, 0}, mask};
}

float SampleContainer::VerticalScrollTo(const SampleCell& cell) {
  // Capped at the scroll end: with BeginOffset 10, content 1000 and mask 300, a cell at 210 gives
  // 200, and one at 910 gives 700 instead of 900.
  return std::min(cell.getPos().y - BeginOffset, std::max(ContentSize().y - MaskSize().y, 0.f));
}

float SampleContainer::HorizontalScrollTo(const SampleCell& cell) {
  // Negated because the content moves left to bring later cells into view.
  return -std::min(cell.getPos().x - BeginOffset, std::max(ContentSize().x - MaskSize().x, 0.f));
}

void SampleContainer::Bind(engine::Fields& fields) {
  fields("BeginOffset", BeginOffset)("EndOffset", EndOffset)("CellSpace", CellSpace);
  fields.Optional("MaskContent", MaskContent).Optional("Scroll", Scroll).Optional("RtContent", RtContent);
}

// ---- The layouts -------------------------------------------------------------------------------------------------

namespace {

/// Sets the content's size delta from the last cell; nothing for an empty list.
template <typename F>
void SizeFromLast(const SampleCellList& cells, engine::Node* content, F&& size_of) {
  if (cells.empty() || !cells.back() || !content) return;
  content->SetSizeDelta(size_of(*cells.back()));
}

}  // namespace

void SampleVerticalContainer::setDatas(std::shared_ptr<SampleCellList> cells) {
  // Repeated from the base, whose own early return would not stop the layout below.
  if (cells == mCells) return;
  SampleContainer::setDatas(std::move(cells));
  if (!mCells) return;
  // With BeginOffset 10, CellSpace 5 and heights of 100, two cells start at 10 and 115, and the
  // content is 215 + EndOffset high. Its width is that of the last cell alone.
  float y = BeginOffset;
  for (const std::shared_ptr<SampleCell>& cell : *mCells) {
    cell->setRect({0, y});
    y += cell->getSize().y + CellSpace;
  }
  SizeFromLast(*mCells, RtContent.Get(), [this](const SampleCell& last) {
    return glm::vec2(last.rect().size.x, last.getPos().y + last.rect().size.y + EndOffset);
  });
}

void SampleVerticalContainer::display() {
  DisplayWindow(VerticalWindow());
  if (!mCells) return;
  for (const std::shared_ptr<SampleCell>& cell : *mCells) {
    // Indices rise along the list, so the last one written is the lowest cell shown. With none
    // shown, the old value stays.
    if (cell->IsShow()) BottomIndex = cell->Index();
  }
}

void SampleVerticalContainer::moveToIndex(int index) {
  if (!ValidIndex(index)) return;
  const SampleCell& cell = *(*mCells)[static_cast<size_t>(index)];
  SetContentPosition({-cell.getPos().x, VerticalScrollTo(cell)});
}

void SampleVerticalContainer::moveToIndexInMiddle(int index) {
  if (!ValidIndex(index)) return;
  const SampleCell& cell = *(*mCells)[static_cast<size_t>(index)];
  const float mask = MaskSize().y;
  // Lines up the centres of cell and mask: with BeginOffset 0 and mask 300, a cell 100 high at 500
  // gives 500 - 150 + 50 = 400. The clamp below keeps cells near the ends from scrolling past
  // them.
  const float y = cell.getPos().y - BeginOffset - mask / 2 + cell.rect().size.y / 2;
  SetContentPosition({-cell.getPos().x, std::clamp(y, 0.f, std::max(ContentSize().y - mask, 0.f))});
}

void SampleVerticalContainer::moveToPosCallback(int index) {
  if (!ValidIndex(index)) return;
  if (SampleCellMono* mono = MonoOf((*mCells)[static_cast<size_t>(index)]->ObjInstance())) mono->MoveToPosCB();
}

void SampleHorizonContainer::setDatas(std::shared_ptr<SampleCellList> cells) {
  if (cells == mCells) return;
  SampleContainer::setDatas(std::move(cells));
  if (!mCells) return;
  float x = BeginOffset;
  for (const std::shared_ptr<SampleCell>& cell : *mCells) {
    cell->setRect({x, 0});
    x += cell->getSize().x + CellSpace;
  }
  SizeFromLast(*mCells, RtContent.Get(), [this](const SampleCell& last) {
    return glm::vec2(last.getPos().x + last.rect().size.x + EndOffset, last.rect().size.y);
  });
}

void SampleHorizonContainer::moveToIndex(int index) {
  if (!ValidIndex(index)) return;
  const SampleCell& cell = *(*mCells)[static_cast<size_t>(index)];
  SetContentPosition({HorizontalScrollTo(cell), cell.getPos().y});
}

void SampleHorizonContainer::moveToPosCallback(int index) {
  if (!ValidIndex(index)) return;
  if (SampleCellMono* mono = MonoOf((*mCells)[static_cast<size_t>(index)]->ObjInstance())) mono->MoveToPosCB();
}

void SampleHorizonContainer::gotoOffset(float offset) {
  if (!RtContent) return;
  const float x = std::min(offset, std::max(ContentSize().x - MaskSize().x, 0.f));
  SetContentPosition({x, RtContent->AnchoredPosition().y});
}

float SampleHorizonContainer::getOffset() { return RtContent ? RtContent->AnchoredPosition().x : 0; }

void SampleGridContainer::setDatas(std::shared_ptr<SampleCellList> cells) {
  if (cells == mCells) return;
  SampleContainer::setDatas(std::move(cells));
  if (!mCells) return;
  // A rowNum below 1 counts as 1, which also keeps the remainder below from dividing by zero.
  const int per_row = std::max(rowNum, 1);
  glm::vec2 at(leftOffset, BeginOffset);
  for (size_t i = 0; i < mCells->size(); ++i) {
    SampleCell& cell = *(*mCells)[i];
    const glm::vec2 size = cell.getSize();
    // The step down uses the height of the cell that opens the new row, so the grid expects cells
    // of one size. With rowNum 3, leftOffset 10, BeginOffset 20, CellSpace 5 and cells of 100 by
    // 50, the first row has x 10, 115 and 220, and the fourth cell sits at (10, 75).
    if (i > 0 && i % per_row == 0) at = {leftOffset, at.y + size.y + CellSpace};
    cell.setRect(at);
    at.x += size.x + CellSpace;
  }
  SizeFromLast(*mCells, RtContent.Get(), [this, per_row](const SampleCell& last) {
    const glm::vec2 size = last.rect().size;
    // Computed for a full row, because the last row may be only partly filled.
    return glm::vec2(leftOffset + per_row * size.x + (per_row - 1) * CellSpace + rightOffset,
                     last.getPos().y + size.y + EndOffset);
  });
}

void SampleGridContainer::moveToIndex(int index) {
  if (!ValidIndex(index)) return;
  // Rounds down to the first cell of the row: with rowNum 3, index 7 scrolls to cell 6, so a whole
  // row shares one target.
  const SampleCell& first = *(*mCells)[static_cast<size_t>(index - index % std::max(rowNum, 1))];
  SetContentPosition({leftOffset - first.getPos().x, VerticalScrollTo(first)});
}

void SampleGridContainer::Bind(engine::Fields& fields) {
  SampleContainer::Bind(fields);
  fields("rowNum", rowNum)("leftOffset", leftOffset)("rightOffset", rightOffset);
}

void SampleGridVerticalContainer::setDatas(std::shared_ptr<SampleCellList> cells) {
  if (cells == mCells) return;
  SampleContainer::setDatas(std::move(cells));
  if (!mCells) return;
  const int per_row = std::max(rowNum, 1);
  glm::vec2 at(0, BeginOffset);
  for (size_t i = 0; i < mCells->size(); ++i) {
    SampleCell& cell = *(*mCells)[i];
    const glm::vec2 size = cell.getSize();
    // Columns and rows have separate gaps here; CellSpace plays no part in the placement.
    if (i > 0 && i % per_row == 0) at = {0, at.y + size.y + CellSpaceY};
    cell.setRect(at);
    at.x += size.x + CellSpaceX;
  }
  SizeFromLast(*mCells, RtContent.Get(), [this, per_row](const SampleCell& last) {
    const glm::vec2 size = last.rect().size;
    return glm::vec2(last.getPos().x + per_row * size.x + (per_row - 1) * CellSpaceX,
                     last.getPos().y + size.y + EndOffset);
  });
}

void SampleGridVerticalContainer::moveToIndex(int index) {
  if (!ValidIndex(index)) return;
  const SampleCell& first = *(*mCells)[static_cast<size_t>(index - index % std::max(rowNum, 1))];
  SetContentPosition({-first.getPos().x, VerticalScrollTo(first)});
}

void SampleGridVerticalContainer::gotoOffset(float offset) {
  if (!RtContent) return;
  // Stops at the scroll end: with content 1000 and mask 300, an offset of 900 becomes 700.
  const float y = std::min(offset, std::max(ContentSize().y - MaskSize().y, 0.f));
  SetContentPosition({RtContent->AnchoredPosition().x, y});
}

float SampleGridVerticalContainer::getOffset() { return RtContent ? RtContent->AnchoredPosition().y : 0; }

void SampleGridVerticalContainer::Bind(engine::Fields& fields) {
  SampleContainer::Bind(fields);
  fields("rowNum", rowNum)("CellSpaceX", CellSpaceX)("CellSpaceY", CellSpaceY);
}

void SampleGridHorizonContainer::setDatas(std::shared_ptr<SampleCellList> cells) {
  if (cells == mCells) return;
  SampleContainer::setDatas(std::move(cells));
  if (!mCells) return;
  const int per_column = std::max(rowNum, 1);
  glm::vec2 at(BeginOffset, 0);
  for (size_t i = 0; i < mCells->size(); ++i) {
    SampleCell& cell = *(*mCells)[i];
    const glm::vec2 size = cell.getSize();
    // Here rowNum counts the cells of a column, which fills downwards first. With rowNum 2,
    // BeginOffset 10, CellSpace 5 and cells of 100 by 50, the cells sit at (10, 0), (10, 55) and
    // (115, 0).
    if (i > 0 && i % per_column == 0) at = {at.x + size.x + CellSpace, 0};
    cell.setRect(at);
    at.y += size.y + CellSpace;
  }
  SizeFromLast(*mCells, RtContent.Get(), [this](const SampleCell& last) {
    const glm::vec2 size = last.rect().size;
    return glm::vec2(last.getPos().x + size.x + EndOffset, last.getPos().y + size.y);
  });
}

void SampleGridHorizonContainer::moveToIndex(int index) {
  if (!ValidIndex(index)) return;
  // The first cell of the column stands for all of it, since they share one x.
  const SampleCell& first = *(*mCells)[static_cast<size_t>(index - index % std::max(rowNum, 1))];
  SetContentPosition({HorizontalScrollTo(first), first.getPos().y});
}

void SampleGridHorizonContainer::Bind(engine::Fields& fields) {
  SampleContainer::Bind(fields);
  fields("rowNum", rowNum);
}

}  // namespace Tessary::UI
