#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "data/records/content_records.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_event.h"

namespace engine {
class Label;
class Node;
struct PointerEventData;
}  // namespace engine

namespace Tessary::UI {

class PostionItem;
class TitleItem;
class ZDragItem;

/// One category on the sort page, with the page's handlers for its tile.
struct TitleData {
  int origin_index = 0;
  std::optional<PictureClass> pictureClass;
  std::function<void(TitleItem&)> onBeginDragHandle;
  std::function<void(TitleItem&, engine::PointerEventData&)> onDragHandle;
  std::function<void(TitleItem&)> onEndDragHandle;
  std::function<void(const PictureClass&)> onClickHandle;

  /// The fixed first category, which keeps its place.
  bool IsLocked() const;
};

/// A category's movable tile, with a look for a movable category and one for the fixed one.
class TitleItem : public engine::Component {
 public:
  /// A press released within this long, without a drag, is a tap.
  static constexpr double kLongestTap = 1;

  void Init();
  void SetTitle(engine::Ref<PostionItem> postionItem, std::shared_ptr<TitleData> data);
  void SetUI();
  /// Into a slot, gliding there when `ani`.
  void MoveToIndxe(engine::Ref<PostionItem> postionItem, bool ani);
  engine::Ref<PostionItem> curPosItem() const { return m_curPosItem; }
  void set_curPosItem(engine::Ref<PostionItem> item) { m_curPosItem = item; }
  const std::shared_ptr<TitleData>& titleData() const { return m_titleData; }

  void Bind(engine::Fields& fields) override;

  engine::Ref<ZDragItem> dragItem;
  engine::Ref<engine::Node> normalContent;
  engine::Ref<engine::Node> lockContent;
  engine::Ref<engine::Label> title_normal;
  engine::Ref<engine::Label> title_lock;

 private:
  void OnBeginDrag();
  void OnDrag(engine::PointerEventData& event);
  void OnEndDrag();
  void OnPointerDown();
  void OnPointerUp();

  engine::Ref<PostionItem> m_curPosItem;
  std::shared_ptr<TitleData> m_titleData;
  bool hasDraging = false;
  double pointerDownTime = 0;
};

/// A fixed slot of the sort grid: the drop target that moving tiles look for, and the tile now in it.
class PostionItem : public engine::Component {
 public:
  void Init(int idx);
  void SetData(std::shared_ptr<TitleData> titleData);
  /// Moves this slot's tile into another slot.
  void MoveChileToIndex(engine::Ref<PostionItem> postionItem);
  int Index() const { return m_index; }

  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Node> rootRect;
  engine::Ref<engine::Node> dropObj;
  engine::Ref<engine::Node> childRoot;
  engine::Ref<TitleItem> childRect;

 private:
  int m_index = 0;
};

}  // namespace Tessary::UI
