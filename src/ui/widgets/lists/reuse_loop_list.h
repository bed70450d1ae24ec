#pragma once

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "ui/widgets/carousel/special_obj_pool.h"

namespace engine {
class ScrollRect;
}

namespace Tessary::UI {

class ReuseLoopList;
class ReuseLoopListItem;

/// One entry of a reuse loop list: where it lies along the list's axis, how long it is, and the template it is
/// shown with.
class ReuseLoopItemData {
 public:
  ReuseLoopItemData(bool isHorizontal, float length) : m_isHorizontal(isHorizontal), m_length(std::abs(length)) {}
  virtual ~ReuseLoopItemData() = default;

  /// The resource path of the entry's item template.
  virtual std::string GetResourcePathFromEnum() = 0;

  bool IsHorizontal() const { return m_isHorizontal; }
  float AnchorPosition() const { return m_anchorPosition; }
  /// Never negative along a horizontal axis, never positive along a vertical one.
  void SetAnchorPosition(float position);
  float Length() const { return m_length; }
  const engine::Ref<ReuseLoopListItem>& Item() const { return m_item; }
  void SetItem(engine::Ref<ReuseLoopListItem> item) { m_item = std::move(item); }

  /// With the content at `contentPos` and a window `windowLength` long.
  bool IsVisible(glm::vec2 contentPos, float windowLength) const;
  bool IsHideUpside(glm::vec2 contentPos) const;
  bool IsHideDownside(glm::vec2 contentPos, float windowLength) const;
  bool IsHideLeftSide(glm::vec2 contentPos) const;
  bool IsHideRightSide(glm::vec2 contentPos, float windowLength) const;

 private:
  bool m_isHorizontal;
  float m_anchorPosition = 0;
  float m_length;
  engine::Ref<ReuseLoopListItem> m_item;
};

/// The entries of a reuse loop list, which can be built apart from any list and handed to one later.
struct ReuseLoopData {
  std::vector<std::shared_ptr<ReuseLoopItemData>> m_list;
  float m_contentHeight = 0;
};

/// The shown item of an entry, taken from and returned to the application-wide pool.
class ReuseLoopListItem : public SpecialObjectItem {
 public:
  enum class RefreshMode { Max = 0, Min = 1 };

  void SetData(engine::Ref<ReuseLoopList> list, std::shared_ptr<ReuseLoopItemData> data, RefreshMode mode);
  void CallRefresh() { OnRefresh(RefreshMode::Max); }
  void ReuseItemRefresh(RefreshMode mode);
  const std::shared_ptr<ReuseLoopItemData>& Data() const { return m_data; }

  void OnPop() override;
  void OnPushBack() override;

  /// Once, the first time the item is taken.
  virtual void OnInit() = 0;
  /// Fills the item from its entry.
  virtual void OnRefresh(RefreshMode mode) = 0;
  virtual engine::Ref<engine::Node> FindObjectByStr(const std::string& /*name*/) { return {}; }
  virtual bool IsItemCtrlStr(const std::string& /*name*/) { return false; }

 protected:
  engine::Ref<ReuseLoopList> m_parentRLL;
  bool m_init = false;
  std::shared_ptr<ReuseLoopItemData> m_data;
  engine::Ref<engine::Node> m_rect;
};

/// A light recycling list along one axis: entries know only their place, length and template, and items are made
/// only for the run of entries inside a window of fixed length.
class ReuseLoopList : public engine::Component {
 public:
  using RefreshMode = ReuseLoopListItem::RefreshMode;

  /// An `offset` below 0 makes the window as long as the UI canvas is high.
  void Initialization(engine::Ref<engine::ScrollRect> scrollRect, engine::Ref<engine::Node> spawnTrans,
                      bool isHorizontal, float offset);
  void AppendData(std::shared_ptr<ReuseLoopItemData> data);
  void AppendSpace(float value);
  void SetData(std::shared_ptr<ReuseLoopData> data);
  void ClearData();
  float GetCurrentHeight() const { return m_contentHeight; }
  const std::shared_ptr<ReuseLoopData>& GetCurrentData() const { return m_data; }
  /// True when an item was newly taken.
  bool Refresh(RefreshMode mode);
  void Clear();
  void ReloadShowedItems();
  engine::Ref<ReuseLoopListItem> FindItemByName(const std::string& name) const;

  float ContentHeight() const { return m_contentHeight; }
  const std::vector<engine::Ref<ReuseLoopListItem>>& showItems() const { return m_showItems; }
  int StartIndex() const { return m_startIndex; }
  int EndIndex() const { return m_endIndex; }

 protected:
  virtual void OnBeforeRefresh(RefreshMode /*mode*/) {}
  virtual void OnAfterRefresh(RefreshMode /*mode*/) {}
  virtual void __OnReuseItem() {}

 private:
  void OnValueChanged(glm::vec2 position);
  void EnsureData();
  void ResizeContent();
  glm::vec2 ContentPosition() const;
  bool Visible(int index, glm::vec2 contentPos) const;
  /// Moves a vertical window to the run of entries in view; false when none is left.
  bool MoveWindow(glm::vec2 contentPos);
  engine::Ref<engine::Node> TemplateFor(const std::string& path);

  engine::Ref<engine::ScrollRect> m_scrollRect;
  engine::Ref<engine::Node> m_spawnTrans;
  float m_offset = 0;
  bool m_isHorizontal = false;
  bool m_haveInit = false;
  int m_startIndex = 0;
  int m_endIndex = 0;
  float m_contentHeight = 0;
  std::vector<engine::Ref<ReuseLoopListItem>> m_showItems;
  std::shared_ptr<ReuseLoopData> m_data;
  std::map<std::string, engine::Ref<engine::Node>> m_dic;
  engine::Ref<engine::Node> m_templates;
};

}  // namespace Tessary::UI
