#pragma once

#include <exception>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/events/pointer_handlers.h"

namespace engine {

namespace detail {
void LogPointerHandlerFailure(const Component& component, const std::exception* failure);

template <typename H>
H* ActiveHandler(Component& component) {
  if (!component.IsActiveAndEnabled() || component.IsDestroying()) return nullptr;
  H* handler = dynamic_cast<H*>(&component);
  if (!handler) return nullptr;
  auto* gate = dynamic_cast<IPointerHandlerSwitch*>(&component);
  return !gate || gate->TakesPointerEvents() ? handler : nullptr;
}
}  // namespace detail

/// Whether `node` has an active, enabled component that implements the handler interface H.
template <typename H>
bool HasPointerHandler(const Node& node) {
  if (!node.ActiveInHierarchy()) return false;
  for (size_t i = 0; i < node.ComponentCount(); ++i) {
    if (detail::ActiveHandler<H>(node.ComponentAt(i))) return true;
  }
  return false;
}

/// Calls `method` of every active H on `target` itself. Answers whether there was one. A handler that throws is
/// logged and the others still run; handlers may destroy or deactivate anything, `target` included.
///
///   SendPointerEvent(parent_scroll, event, &IBeginDragHandler::OnBeginDrag);
template <typename H, typename Data>
bool SendPointerEvent(const Ref<Node>& target, Data& data, void (H::*method)(Data&)) {
  Node* node = target.Get();
  if (!node || !node->ActiveInHierarchy()) return false;
  std::vector<Ref<Component>> handlers;
  for (size_t i = 0; i < node->ComponentCount(); ++i) {
    if (detail::ActiveHandler<H>(node->ComponentAt(i))) handlers.emplace_back(&node->ComponentAt(i));
  }
  for (const Ref<Component>& ref : handlers) {
    Component* component = ref.Get();
    H* handler = component ? detail::ActiveHandler<H>(*component) : nullptr;
    if (!handler) continue;
    try {
      (handler->*method)(data);
    } catch (const std::exception& failure) {
      detail::LogPointerHandlerFailure(*component, &failure);
    } catch (...) {
      detail::LogPointerHandlerFailure(*component, nullptr);
    }
  }
  return !handlers.empty();
}

/// The nearest node, from `start` up through its ancestors, that has an active H; empty when none has.
template <typename H>
Ref<Node> FindPointerHandler(const Ref<Node>& start) {
  for (Node* node = start.Get(); node; node = node->ParentPtr()) {
    if (HasPointerHandler<H>(*node)) return Ref<Node>(node);
  }
  return {};
}

/// Sends the event to the nearest node at or above `start` that handles it, and answers that node.
template <typename H, typename Data>
Ref<Node> SendPointerEventUpwards(const Ref<Node>& start, Data& data, void (H::*method)(Data&)) {
  Ref<Node> handler = FindPointerHandler<H>(start);
  if (handler) SendPointerEvent(handler, data, method);
  return handler;
}

}  // namespace engine
