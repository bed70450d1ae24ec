/*
 * Implements the list cell's binding and geometry on top of its scene node. A cell is set up by
 * Create and Init, then rebound through RefreshData, whose hooks run before and after the new
 * index and data are stored. Positions and boxes are computed from the node's size, pivot and
 * anchored position, so they follow later resizes.
 */
#include "ui/widgets/lists/scroll_view_item.h"

#include "engine/core/object.h"
#include "engine/scene/node.h"

namespace Tessary::UI {

ENGINE_COMPONENT(ScrollViewItem);
ENGINE_COMPONENT(PageViewItem);

engine::Node& ScrollViewItem::rectTransform() { return GetNode(); }

const std::string& ScrollViewItem::objName() const { return GetNode().Name(); }

void ScrollViewItem::set_objName(std::string name) { GetNode().SetName(std::move(name)); }

void ScrollViewItem::Create(const std::string& originName) {
  m_originName = originName;
  engine::Node& rect = GetNode();
  // Read before the anchors collapse to the parent's top-left corner, because a stretched node's
  // size depends on them.
  const glm::vec2 size = rect.Size();
  rect.SetAnchors({0, 1}, {0, 1});
  rect.SetSizeDelta(size);
  m_isDirty = true;
  OnCreate();
}

void ScrollViewItem::Init() {
  if (m_isInit) return;
  m_isInit = true;
  OnInit();
}

void ScrollViewItem::Refresh() {
  OnBeforeRefresh();
  OnRefresh();
  OnAfterRefresh();
}

void ScrollViewItem::RefreshData(int index, const std::any& data) {
  OnBeforeRefreshData(index, data);
  m_index = index;
  m_data = data;
  // The prefix is set by the base OnInit, so Init must run first.
  GetNode().SetName(m_name + std::to_string(index));
  OnRefreshData(index, data);
  OnAfterRefreshData(index, data);
}

void ScrollViewItem::ClearData() {
  // The hook runs first and can still read the old data.
  OnClearData();
  m_data.reset();
}

void ScrollViewItem::Release() {
  OnRelease();
  engine::Node& node = GetNode();
  node.SetParent({}, false);
  engine::Destroy(&node);
}

void ScrollViewItem::SetSize(glm::vec2 size) {
  engine::Node& rect = GetNode();
  rect.SetSizeWithCurrentAnchors(engine::Axis::Horizontal, size.x);
  rect.SetSizeWithCurrentAnchors(engine::Axis::Vertical, size.y);
}

void ScrollViewItem::SetWidth(float width) { GetNode().SetSizeWithCurrentAnchors(engine::Axis::Horizontal, width); }

void ScrollViewItem::SetHeight(float height) { GetNode().SetSizeWithCurrentAnchors(engine::Axis::Vertical, height); }

void ScrollViewItem::SetAnchoredPositionByPivotPos(glm::vec2 pos, glm::vec2 pivot) {
  engine::Node& rect = GetNode();
  // With size (100, 40), a centred pivot and `pivot` (0, 1), the shift is (50, -20).
  rect.SetAnchoredPosition(pos + rect.Size() * (rect.Pivot() - pivot));
}

ItemBounds ScrollViewItem::GetBounds() {
  const engine::Node& rect = GetNode();
  const glm::vec2 size = rect.Size();
  const glm::vec2 at = rect.AnchoredPosition();
  const glm::vec2 pivot = rect.Pivot();
  return {{at.x + size.x * (0.5f - pivot.x), at.y + size.y * (0.5f - pivot.y), 0}, {size.x / 2, size.y / 2, 0}};
}

ItemBounds ScrollViewItem::GetViewportBounds() {
  ItemBounds bounds = GetBounds();
  if (const engine::Node* parent = GetNode().ParentPtr()) {
    // Only translation is applied; without a parent the box stays in content space.
    const glm::vec2 offset = parent->AnchoredPosition();
    bounds.center += glm::vec3(offset, 0);
  }
  return bounds;
}

}  // namespace Tessary::UI
