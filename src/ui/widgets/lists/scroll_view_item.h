#pragma once

#include <any>
#include <functional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/component.h"

namespace engine {
class Node;
}

namespace Tessary::UI {

/// Where a list item is: parked in the pool, taken off screen this frame, or shown and bound.
enum class ItemStatus { Standby = 0, WaitRecycle = 1, Using = 2 };

/// An axis-aligned box by its centre and half-extents, as list items report themselves.
struct ItemBounds {
  glm::vec3 center{0, 0, 0};
  glm::vec3 extents{0, 0, 0};

  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }
};

/// What a recycling list needs of one on-screen cell. `ScrollViewItem` is the implementation every cell uses.
class IScrollViewItemHandler : public engine::Component {
 public:
  virtual engine::Node& rectTransform() = 0;
  virtual engine::Ref<IScrollViewItemHandler> preItem() const = 0;
  virtual void set_preItem(engine::Ref<IScrollViewItemHandler> item) = 0;
  virtual engine::Ref<IScrollViewItemHandler> nextItem() const = 0;
  virtual void set_nextItem(engine::Ref<IScrollViewItemHandler> item) = 0;
  virtual ItemStatus status() const = 0;
  virtual void set_status(ItemStatus status) = 0;
  virtual const std::function<void(IScrollViewItemHandler&)>& clickHandler() const = 0;
  virtual void set_clickHandler(std::function<void(IScrollViewItemHandler&)> handler) = 0;
  virtual bool isMain() const = 0;
  virtual void set_isMain(bool isMain) = 0;
  virtual bool isDirty() const = 0;
  bool isUsing() const { return status() == ItemStatus::Using; }
  bool isStandby() const { return status() == ItemStatus::Standby; }
  bool isWaitRecycle() const { return status() == ItemStatus::WaitRecycle; }
  virtual int suffix() const = 0;
  virtual void set_suffix(int suffix) = 0;
  virtual int dataIndex() const = 0;
  virtual void set_dataIndex(int index) = 0;
  virtual const std::string& originName() const = 0;
  virtual const std::string& itemName() const = 0;
  virtual const std::string& objName() const = 0;
  virtual void set_objName(std::string name) = 0;
  virtual const std::any& myData() const = 0;

  virtual void Create(const std::string& originName) = 0;
  virtual void Init() = 0;
  virtual void Refresh() = 0;
  virtual void RefreshData(int index, const std::any& data) = 0;
  virtual void MarkDirty() = 0;
  virtual void ClearData() = 0;
  virtual void Release() = 0;
  virtual void Activate() = 0;
  virtual void Recycle() = 0;
  virtual bool IsMatch(const std::any& para) = 0;

  virtual void SetSize(glm::vec2 size) = 0;
  void SetSize(float width, float height) { SetSize({width, height}); }
  virtual void SetWidth(float width) = 0;
  virtual void SetHeight(float height) = 0;
  /// Puts the point at the fraction `pivot` of the item's rectangle ((0, 0) bottom-left) onto `pos`.
  virtual void SetAnchoredPositionByPivotPos(glm::vec2 pos, glm::vec2 pivot) = 0;
  void SetAnchoredPositionByLeftBottomPos(glm::vec2 pos) { SetAnchoredPositionByPivotPos(pos, {0, 0}); }
  void SetAnchoredPositionByLeftMiddlePos(glm::vec2 pos) { SetAnchoredPositionByPivotPos(pos, {0, 0.5f}); }
  void SetAnchoredPositionByLeftTopPos(glm::vec2 pos) { SetAnchoredPositionByPivotPos(pos, {0, 1}); }
  void SetAnchoredPositionByTopMiddlePos(glm::vec2 pos) { SetAnchoredPositionByPivotPos(pos, {0.5f, 1}); }
  void SetAnchoredPositionByRightTopPos(glm::vec2 pos) { SetAnchoredPositionByPivotPos(pos, {1, 1}); }
  void SetAnchoredPositionByRightMiddlePos(glm::vec2 pos) { SetAnchoredPositionByPivotPos(pos, {1, 0.5f}); }
  void SetAnchoredPositionByRightBottomPos(glm::vec2 pos) { SetAnchoredPositionByPivotPos(pos, {1, 0}); }
  void SetAnchoredPositionByBottomMiddlePos(glm::vec2 pos) { SetAnchoredPositionByPivotPos(pos, {0.5f, 0}); }
  void SetAnchoredPositionByCenterPos(glm::vec2 pos) { SetAnchoredPositionByPivotPos(pos, {0.5f, 0.5f}); }
  /// The item's box in the space of the list content.
  virtual ItemBounds GetBounds() = 0;
  /// The same box moved by the content's position: in the space of the list's viewport box.
  virtual ItemBounds GetViewportBounds() = 0;
};

/// The base of every list cell. The list creates it once from a template, then binds it to one entry after another
/// (`RefreshData`), parks it in its pool when it scrolls away and takes it again. Subclasses override the hooks;
/// one that overrides `OnInit` or `OnAfterRefreshData` calls the base.
class ScrollViewItem : public IScrollViewItemHandler {
 public:
  engine::Node& rectTransform() override;
  engine::Ref<IScrollViewItemHandler> preItem() const override { return m_preItem; }
  void set_preItem(engine::Ref<IScrollViewItemHandler> item) override { m_preItem = item; }
  engine::Ref<IScrollViewItemHandler> nextItem() const override { return m_nextItem; }
  void set_nextItem(engine::Ref<IScrollViewItemHandler> item) override { m_nextItem = item; }
  ItemStatus status() const override { return m_status; }
  void set_status(ItemStatus status) override { m_status = status; }
  const std::function<void(IScrollViewItemHandler&)>& clickHandler() const override { return m_clickHandler; }
  void set_clickHandler(std::function<void(IScrollViewItemHandler&)> handler) override {
    m_clickHandler = std::move(handler);
  }
  bool isMain() const override { return m_isMain; }
  void set_isMain(bool isMain) override { m_isMain = isMain; }
  bool isDirty() const override { return m_isDirty; }
  int suffix() const override { return m_suffix; }
  void set_suffix(int suffix) override { m_suffix = suffix; }
  int dataIndex() const override { return m_index; }
  void set_dataIndex(int index) override { m_index = index; }
  const std::string& originName() const override { return m_originName; }
  const std::string& itemName() const override { return m_name; }
  const std::string& objName() const override;
  void set_objName(std::string name) override;
  const std::any& myData() const override { return m_data; }

  void Create(const std::string& originName) override;
  void Init() override;
  void Refresh() override;
  void RefreshData(int index, const std::any& data) override;
  void MarkDirty() override { m_isDirty = true; }
  void ClearData() override;
  void Release() override;
  void Activate() override { OnActivate(); }
  void Recycle() override { OnRecycle(); }
  /// Whether this item shows the thing `para` names; the lists' `FindItem` asks it. None in the base.
  bool IsMatch(const std::any&) override { return false; }

  void SetSize(glm::vec2 size) override;
  using IScrollViewItemHandler::SetSize;
  void SetWidth(float width) override;
  void SetHeight(float height) override;
  void SetAnchoredPositionByPivotPos(glm::vec2 pos, glm::vec2 pivot) override;
  ItemBounds GetBounds() override;
  ItemBounds GetViewportBounds() override;

 protected:
  virtual void OnInit() { m_name = m_originName; }
  virtual void OnCreate() {}
  virtual void OnBeforeRefresh() {}
  virtual void OnRefresh() {}
  virtual void OnAfterRefresh() {}
  virtual void OnBeforeRefreshData(int, const std::any&) {}
  virtual void OnRefreshData(int, const std::any&) {}
  virtual void OnAfterRefreshData(int, const std::any&) { m_isDirty = false; }
  virtual void OnClearData() {}
  virtual void OnRelease() {}
  virtual void OnActivate() {}
  virtual void OnRecycle() {}

  engine::Ref<IScrollViewItemHandler> m_preItem;
  engine::Ref<IScrollViewItemHandler> m_nextItem;
  bool m_isMain = false;
  bool m_isDirty = false;
  ItemStatus m_status = ItemStatus::Standby;
  int m_suffix = 0;
  int m_index = 0;
  std::string m_originName;
  std::string m_name;
  std::any m_data;
  std::function<void(IScrollViewItemHandler&)> m_clickHandler;
  bool m_isInit = false;
};

/// A whole page of a page view.
class PageViewItem : public ScrollViewItem {};

}  // namespace Tessary::UI
