#pragma once

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "framework/extensions/static_tool.h"

namespace engine {
class Canvas;
class ParticleSystem;
}  // namespace engine

namespace Game::UI {

/// Lets the window depth rule renumber the drawing component `Target` on the same node. `Derived` holds the
/// component's handle and answers it from `target()`; the first use finds the component and keeps its authored order
/// as `originalValue`. The two kinds below are instantiated with the class.
template <typename Derived, typename Target>
class ForwardedRenderOrder : public engine::Component, public CFrameWork::IRenderOrder {
 public:
  int sortingOrder() const override;
  void sortingOrder(int order) override;
  int originalValue() const override;
  void Awake() override { Setup(); }

 protected:
  mutable int _originalValue = 0;
  mutable bool m_IsInit = false;

 private:
  engine::Ref<Target>& Setup() const;
};

/// Lets the window depth rule renumber the canvas on its node. No layout places it yet: it waits for a window layout
/// with a nested canvas that the depth rule must renumber.
class UICanvasRenderOrder : public ForwardedRenderOrder<UICanvasRenderOrder, engine::Canvas> {
 private:
  friend ForwardedRenderOrder;
  engine::Ref<engine::Canvas>& target() const { return canvas; }

  mutable engine::Ref<engine::Canvas> canvas;
};

/// Lets the window depth rule renumber the particle system on its node, so that an effect draws between the window's
/// canvases. No layout places it yet: it waits for a window layout that puts a particle effect between its canvases.
class UIEffectRenderOrder : public ForwardedRenderOrder<UIEffectRenderOrder, engine::ParticleSystem> {
 private:
  friend ForwardedRenderOrder;
  engine::Ref<engine::ParticleSystem>& target() const { return m_PSRenderer; }

  mutable engine::Ref<engine::ParticleSystem> m_PSRenderer;
};

extern template class ForwardedRenderOrder<UICanvasRenderOrder, engine::Canvas>;
extern template class ForwardedRenderOrder<UIEffectRenderOrder, engine::ParticleSystem>;

}  // namespace Game::UI
