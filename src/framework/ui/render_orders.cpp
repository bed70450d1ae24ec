/*
 * Reads and writes the sorting order of a component on the same node, found on first use. Every
 * access goes through `Setup`, so it works whether or not `Awake` has run yet.
 */
#include "framework/ui/render_orders.h"

#include "engine/anim/particle_system.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"

namespace Game::UI {

template <typename Derived, typename Target>
engine::Ref<Target>& ForwardedRenderOrder<Derived, Target>::Setup() const {
  engine::Ref<Target>& target = static_cast<const Derived&>(*this).target();
  if (m_IsInit) return target;
  // Set before the lookup, so a node without the component is searched just once and keeps 0 as
  // its original value.
  m_IsInit = true;
  target = GetNode().template GetComponent<Target>();
  _originalValue = target ? target->SortingOrder() : 0;
  return target;
}

template <typename Derived, typename Target>
int ForwardedRenderOrder<Derived, Target>::sortingOrder() const {
  const engine::Ref<Target>& target = Setup();
  return target ? target->SortingOrder() : 0;
}

template <typename Derived, typename Target>
void ForwardedRenderOrder<Derived, Target>::sortingOrder(int order) {
  // `Setup` runs before the write, so the original value is recorded before this class first
  // changes the order.
  if (const engine::Ref<Target>& target = Setup()) target->SetSortingOrder(order);
}

template <typename Derived, typename Target>
int ForwardedRenderOrder<Derived, Target>::originalValue() const {
  Setup();
  return _originalValue;
}

// The member templates are defined in this source file, so a further kind needs its own
// instantiation here and an `extern` line in the header.
template class ForwardedRenderOrder<UICanvasRenderOrder, engine::Canvas>;
template class ForwardedRenderOrder<UIEffectRenderOrder, engine::ParticleSystem>;

ENGINE_COMPONENT(UICanvasRenderOrder);
ENGINE_COMPONENT(UIEffectRenderOrder);

}  // namespace Game::UI
