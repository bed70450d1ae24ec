#pragma once

#include <any>
#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/events/pointer_handlers.h"
#include "ui/widgets/core/handler.h"

namespace engine {
class Node;
}

namespace Tessary::UI {

/// A drag source: its object follows the finger in the plane of whatever UI rectangle the finger is over. At most
/// one item is dragged at a time.
class ZDragItem : public engine::Component,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler {
 public:
  static engine::Ref<ZDragItem> CurrentDragItem() { return s_current; }

  void Init() {}
  /// What the item carries: the custom-data call's answer, else `CustomData`.
  std::any GetCustomData() const;

  void Awake() override;
  void OnBeginDrag(engine::PointerEventData& event) override;
  void OnDrag(engine::PointerEventData& event) override;
  void OnEndDrag(engine::PointerEventData& event) override;
  void OnPointerDown(engine::PointerEventData& event) override;
  void OnPointerUp(engine::PointerEventData& event) override;
  void OnDestroy() override;

  engine::Ref<engine::Node> draggingObj;
  std::any CustomData;
  bool enableDrag = true;
  Handler<void()> onBeginDragHandle;
  Handler<void(engine::PointerEventData&)> onDragHandle;
  Handler<void()> onEndDragHandle;
  Handler<void()> onPointerDownHandle;
  Handler<void()> onPointerUpHandle;
  Handler<std::any()> GetCustomDataHandle;

 private:
  void SetDraggedPosition(engine::PointerEventData& event);

  static inline engine::Ref<ZDragItem> s_current;
  engine::Ref<engine::Node> m_DraggingPlane;
};

}  // namespace Tessary::UI
