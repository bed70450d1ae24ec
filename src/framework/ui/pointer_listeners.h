#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/events/pointer_handlers.h"

namespace Game::UI {

namespace detail {
/// The node's listener of class L, added when it has none; empty for a missing node.
template <typename L>
engine::Ref<L> GetListener(engine::Ref<engine::Node> node) {
  if (!node) return {};
  if (engine::Ref<L> found = node->GetComponent<L>()) return found;
  return node->AddComponent<L>();
}
}  // namespace detail

/// Hands every pointer event on its node to the action set for it, with the node.
///
///   UIEventListener::Get(img_mask)->onClick = [self](engine::Ref<engine::Node>, engine::PointerEventData&) {...};
class UIEventListener : public engine::Component,
                        public engine::IPointerClickHandler,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
 public:
  using PointerAction = std::function<void(engine::Ref<engine::Node>, engine::PointerEventData&)>;
  using StateAction = std::function<void(engine::Ref<engine::Node>, bool, engine::PointerEventData&)>;

  static engine::Ref<UIEventListener> Get(engine::Ref<engine::Node> node) {
    return detail::GetListener<UIEventListener>(node);
  }

  PointerAction onClick;
  /// True on the press, false on the release.
  StateAction onPress;
  /// True when the pointer comes over the node, false when it leaves.
  StateAction onHover;
  PointerAction onBeginDrag;
  PointerAction onEndDrag;
  PointerAction onDrag;

  void OnPointerClick(engine::PointerEventData& event) override;
  void OnPointerDown(engine::PointerEventData& event) override;
  void OnPointerUp(engine::PointerEventData& event) override;
  void OnPointerEnter(engine::PointerEventData& event) override;
  void OnPointerExit(engine::PointerEventData& event) override;
  void OnBeginDrag(engine::PointerEventData& event) override;
  void OnDrag(engine::PointerEventData& event) override;
  void OnEndDrag(engine::PointerEventData& event) override;
};

/// Hands clicks on its node to `onClick`. No layout places it yet: it waits for a window whose code takes the clicks of
/// a node that is not a button.
class UIClickListener : public engine::Component, public engine::IPointerClickHandler {
 public:
  static engine::Ref<UIClickListener> Get(engine::Ref<engine::Node> node) {
    return detail::GetListener<UIClickListener>(node);
  }
  UIEventListener::PointerAction onClick;
  void OnPointerClick(engine::PointerEventData& event) override;
};

/// Hands presses (true) and releases (false) on its node to `onPress`. No layout places it yet: it waits for a window
/// whose code follows the press and release of a node that is not a button.
class UIPressListener : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  static engine::Ref<UIPressListener> Get(engine::Ref<engine::Node> node) {
    return detail::GetListener<UIPressListener>(node);
  }
  UIEventListener::StateAction onPress;
  void OnPointerDown(engine::PointerEventData& event) override;
  void OnPointerUp(engine::PointerEventData& event) override;
};

}  // namespace Game::UI
