#pragma once

#include <memory>

#include <glm/vec4.hpp>

#include "engine/scene/component.h"

namespace engine {
class Material;
class RenderTarget;
}  // namespace engine

namespace Tessary {

struct ExitPaintArgs;
struct MinimapStateChangedArgs;
struct PrePaintInitFinishArgs;

/// A small copy of the picture as painted so far, and whenever the view moves, whether a minimap should show and
/// which part of the picture the screen shows. It sits on the object that the zoom-and-pan control scales.
class PaintMinimap final : public engine::Component {
 public:
  int sizeW = 256;
  float scaleThreshold = 3;

  void Bind(engine::Fields& fields) override;
  void Awake() override;
  void OnDestroy() override;

  void InitMinimapRT(int paintWidth, int paintHeight);
  void ReleaseMinimapRT();
  void ClearMinimapTexture();
  engine::Ref<engine::RenderTarget> GetMinimapTexture() const { return m_MinimapRT; }
  /// The part of the picture in view, from its lower-left corner in its own 0 to 1 space; not clamped.
  glm::vec4 CalcViewportInPicRenderer() const;

 private:
  void OnPrePaintInitFinish(const std::shared_ptr<PrePaintInitFinishArgs>& args);
  void OnExitPaint(const std::shared_ptr<ExitPaintArgs>& args);
  void OnApplyPaint();
  void OnAfterDragCtrlUpdate();
  void CallMinimapEvent(bool isShow);

  engine::Ref<engine::Material> m_MinimapMat;
  engine::Ref<engine::RenderTarget> m_MinimapRT;
  bool m_IsFillMaterialData = false;
  std::shared_ptr<MinimapStateChangedArgs> m_MinimapStateChangedArgs;
};

}  // namespace Tessary
