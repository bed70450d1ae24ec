/*
 * Sets the paint camera's depth and view size once, in Awake, and publishes the component through
 * a static reference.
 */
#include "painting/canvas/paint_camera_ctrl.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace Tessary {

ENGINE_COMPONENT(PaintCameraCtrl);

void PaintCameraCtrl::Bind(engine::Fields& fields) { fields("distance", distance); }

void PaintCameraCtrl::Awake() {
  m_Instance = engine::Ref<PaintCameraCtrl>(this);
  m_Camera = GetNode().GetComponent<engine::Camera>();
  const glm::vec3 position = GetNode().LocalPosition();
  GetNode().SetLocalPosition({position.x, position.y, -distance});
  if (m_Camera) {
    const float designAspect = designWidth / designHeight;
    const float screenAspect = engine::Screen::Height() > 0 ? engine::Screen::Width() / engine::Screen::Height() : 0;
    // A narrower screen keeps the design's width in view; a wider one keeps the height the scene gave.
    if (screenAspect > 0 && designAspect > screenAspect) {
      // With a screen aspect of 0.45 the size grows by 0.5625 / 0.45 = 1.25.
      m_Camera->SetOrthographicSize(m_Camera->OrthographicSize() * (designAspect / screenAspect));
    }
    // Read after the fitting, so initialSize gives the size in use and not the scene's.
    m_InitialSize = m_Camera->OrthographicSize();
  }
}

void PaintCameraCtrl::EnableCamera() { GetNode().SetActive(true); }
void PaintCameraCtrl::DisableCamera() { GetNode().SetActive(false); }

void PaintCameraCtrl::OnDestroy() {
  // Cleared only while it still points here, so a newer instance is not lost when an older one
  // goes.
  if (m_Instance.Get() == this) m_Instance = {};
}

}  // namespace Tessary
