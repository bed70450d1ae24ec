/*
 * Keeps a small render target holding the painted picture and tells listeners, as the view moves,
 * whether to show it and which rectangle of the picture is on screen. Awake attaches to the
 * PaintController on the same node through two callbacks. The init event creates the target and
 * fills the material, and the exit event undoes both, so OnApplyPaint draws only between the two.
 */
#include "painting/minimap/paint_minimap.h"

#include <cmath>

#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_target.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "painting/canvas/paint_controller.h"

namespace Tessary {

ENGINE_COMPONENT(PaintMinimap);

void PaintMinimap::Bind(engine::Fields& fields) { fields("sizeW", sizeW)("scaleThreshold", scaleThreshold); }

void PaintMinimap::Awake() {
  m_MinimapMat = engine::Material::Create(PaintController::kRenderShader);
  m_MinimapStateChangedArgs = std::make_shared<MinimapStateChangedArgs>();
  GameResponse::Paint::onPrePaintInitFinish.Add(this, &PaintMinimap::OnPrePaintInitFinish);
  GameResponse::Paint::onExitPaint.Add(this, &PaintMinimap::OnExitPaint);
  if (const engine::Ref<PaintController> controller = GetNode().GetComponent<PaintController>()) {
    // The callbacks hold a reference that is tested on each call, so a call that finds no
    // component does nothing.
    const engine::Ref<PaintMinimap> self(this);
    controller->onApplyPaint = [self] {
      if (PaintMinimap* minimap = self.Get()) minimap->OnApplyPaint();
    };
    controller->onAfterDragCtrlUpdate = [self] {
      if (PaintMinimap* minimap = self.Get()) minimap->OnAfterDragCtrlUpdate();
    };
  }
}

void PaintMinimap::OnDestroy() {
  engine::DestroyImmediate(m_MinimapMat);
  ReleaseMinimapRT();
  GameResponse::Paint::onPrePaintInitFinish.RemoveAll(this);
  GameResponse::Paint::onExitPaint.RemoveAll(this);
  // The controller's callbacks belong to this component and are dropped with it; the controller
  // itself may be gone from the node already.
  if (const engine::Ref<PaintController> controller = GetNode().GetComponent<PaintController>()) {
    controller->onApplyPaint = nullptr;
    controller->onAfterDragCtrlUpdate = nullptr;
  }
}

// The width is fixed and the height follows the picture's proportions: with sizeW 256, a 2048 by
// 3072 picture gives 256 by 384. A picture width of zero or less gives a square.
void PaintMinimap::InitMinimapRT(int paintWidth, int paintHeight) {
  const int width = sizeW;
  const int height =
      paintWidth > 0
          ? static_cast<int>(std::nearbyint(static_cast<float>(paintHeight) / static_cast<float>(paintWidth) * sizeW))
          : sizeW;
  // A target of the right size is kept, along with its old contents, until the next blit or clear.
  if (m_MinimapRT && m_MinimapRT->Width() == width && m_MinimapRT->Height() == height) return;
  ReleaseMinimapRT();
  m_MinimapRT = engine::RenderTarget::Create(width, height, {.depth = false});
}

void PaintMinimap::ReleaseMinimapRT() {
  engine::DestroyImmediate(m_MinimapRT);
  // The reference is emptied because the other methods take a null target to mean that there is
  // nothing to draw or hand out.
  m_MinimapRT = {};
}

void PaintMinimap::ClearMinimapTexture() {
  if (m_MinimapRT) m_MinimapRT->Clear({0, 0, 0, 0});
}

void PaintMinimap::OnPrePaintInitFinish(const std::shared_ptr<PrePaintInitFinishArgs>& args) {
  if (!IsActiveAndEnabled() || !args) return;
  InitMinimapRT(args->paintWidth, args->paintHeight);
  if (const engine::Ref<PaintController> controller = GetNode().GetComponent<PaintController>()) {
    controller->FillRenderPicMaterialProperties(m_MinimapMat.Get());
  }
  m_IsFillMaterialData = true;
}

void PaintMinimap::OnExitPaint(const std::shared_ptr<ExitPaintArgs>&) {
  if (!IsActiveAndEnabled()) return;
  if (const engine::Ref<PaintController> controller = GetNode().GetComponent<PaintController>()) {
    controller->RemoveRenderPicMaterialProperties(m_MinimapMat.Get());
  }
  m_IsFillMaterialData = false;
  ReleaseMinimapRT();
}

void PaintMinimap::OnApplyPaint() {
  if (!IsActiveAndEnabled() || !m_MinimapMat || !m_MinimapRT || !m_IsFillMaterialData) return;
  // The blit has no source texture; what it draws comes from the material that
  // OnPrePaintInitFinish filled.
  engine::Graphics::Blit({}, m_MinimapRT, *m_MinimapMat);
}

void PaintMinimap::OnAfterDragCtrlUpdate() {
  if (!IsActiveAndEnabled()) return;
  // The threshold itself counts as zoomed in: with the default of 3, a scale of 3 shows the
  // minimap and 2.99 does not.
  CallMinimapEvent(GetNode().LocalScale().x >= scaleThreshold);
}

void PaintMinimap::CallMinimapEvent(bool isShow) {
  // Without listeners the raycasts for the viewport are skipped.
  if (!GameResponse::Paint::onMinimapStateChanged.HasHandlers()) return;
  // One argument object is reused for each event, so a handler that keeps the pointer will see its
  // values change later.
  m_MinimapStateChangedArgs->isShow = isShow;
  m_MinimapStateChangedArgs->minimapTexture =
      m_MinimapRT ? m_MinimapRT->ColorTexture() : engine::Ref<engine::Texture>{};
  m_MinimapStateChangedArgs->viewport = isShow ? CalcViewportInPicRenderer() : glm::vec4(0);
  GameResponse::Paint::onMinimapStateChanged(m_MinimapStateChangedArgs);
}

// Casts rays through the lower-left and upper-right screen corners onto the paint plane and
// expresses both hits as fractions of the picture's bounds. For a 10 by 10 picture centred on the
// origin, hits at (-2.5, -2.5) and (2.5, 2.5) give {0.25, 0.25, 0.5, 0.5}; hits at (-10, -10) and
// (10, 10) give {-0.5, -0.5, 2, 2}.
glm::vec4 PaintMinimap::CalcViewportInPicRenderer() const {
  const engine::Ref<PaintController> controller = GetNode().GetComponent<PaintController>();
  const engine::Ref<engine::MeshRenderer> renderer =
      controller ? controller->GetRenderer() : engine::Ref<engine::MeshRenderer>{};
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  if (!renderer || !camera) return {0, 0, 0, 0};
  const engine::Bounds bounds = renderer->WorldBounds();
  const glm::vec3 c = bounds.center(), e = bounds.size() * 0.5f;
  const glm::vec2 s = glm::vec2(e) * 2.f;
  // Flat bounds would cause a division by zero below.
  if (s.x == 0 || s.y == 0) return {0, 0, 0, 0};
  glm::vec3 p0{0, 0, 0}, p1{0, 0, 0};
  controller->RaycastOnPaintPlane(camera->ViewportPointToRay({0, 0}), p0);
  controller->RaycastOnPaintPlane(camera->ViewportPointToRay({1, 1}), p1);
  const glm::vec2 origin = glm::vec2(c) - glm::vec2(e);
  const glm::vec2 q0 = (glm::vec2(p0) - origin) / s, q1 = (glm::vec2(p1) - origin) / s;
  return {q0.x, q0.y, q1.x - q0.x, q1.y - q0.y};
}

}  // namespace Tessary
