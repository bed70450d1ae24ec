#pragma once

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "framework/extensions/static_tool.h"

namespace engine {
class Canvas;
class ParticleSystem;
}  // namespace engine

namespace Game::UI {

/// Lets the window depth rule renumber the canvas on its node. The authored order is kept as `originalValue`.
class UICanvasRenderOrder : public engine::Component, public CFrameWork::IRenderOrder {
 public:
  int sortingOrder() const override;
  void sortingOrder(int order) override;
  int originalValue() const override;
  void Awake() override { Setup(); }

 private:
  void Setup() const;

  mutable engine::Ref<engine::Canvas> canvas;
  mutable int _originalValue = 0;
  mutable bool m_IsInit = false;
};

/// Lets the window depth rule renumber the particle system on its node, so that an effect draws between the
/// window's canvases.
class UIEffectRenderOrder : public engine::Component, public CFrameWork::IRenderOrder {
 public:
  int sortingOrder() const override;
  void sortingOrder(int order) override;
  int originalValue() const override;
  void Awake() override { Setup(); }

 private:
  void Setup() const;

  mutable engine::Ref<engine::ParticleSystem> m_PSRenderer;
  mutable int _originalValue = 0;
  mutable bool m_IsInit = false;
};

}  // namespace Game::UI
