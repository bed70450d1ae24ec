#include "painting/tools/paint_overlay_effect_camera.h"

#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace Tessary {

ENGINE_COMPONENT(PaintOverlayEffectCamera);

void PaintOverlayEffectCamera::Bind(engine::Fields& fields) { fields("effLayerMask", effLayerMask); }

void PaintOverlayEffectCamera::Awake() {
  m_Camera = GetNode().GetComponent<engine::Camera>();
  engine::Camera::PreCull().Add(this, &PaintOverlayEffectCamera::OnPreCull);
}

void PaintOverlayEffectCamera::OnDestroy() { engine::Camera::PreCull().RemoveAll(this); }

void PaintOverlayEffectCamera::OnPreCull(engine::Camera& camera) {
  engine::Camera* own = m_Camera.Get();
  const engine::Ref<engine::Camera> main = engine::Camera::Main();
  if (!own || &camera != own || !main || main.Get() == own) return;
  const engine::Camera::ClearFlags flags = own->GetClearFlags();
  const float depth = own->Depth();
  own->CopyFrom(*main);
  own->SetClearFlags(flags);
  own->SetCullingMask(static_cast<uint32_t>(effLayerMask));
  own->SetDepth(depth);
}

}  // namespace Tessary
