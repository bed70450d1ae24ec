/*
 * Draws an animated picture's scene into a colour target and the shown areas' outlines into a
 * smaller mask target, and publishes both as global shader textures. StartRendering makes the
 * targets and enables the camera; from then on the pre-render hook checks the targets and the
 * post-render hook redraws the masks. The two targets are made and released as a pair, so
 * m_RenderRT stands for both. StopRendering leaves them in place until ReleaseRenderTarget runs.
 */
#include "painting/animated/ap_scene_camera.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_target.h"
#include "engine/scene/node.h"
#include "painting/animated/ap_animation_controller.h"
#include "painting/animated/ap_area_mark.h"

namespace Tessary {

ENGINE_COMPONENT(APSceneCamera);

void APSceneCamera::Awake() {
  m_Camera = GetNode().GetComponent<engine::Camera>();
  if (m_Camera) m_Camera->SetEnabled(false);
  engine::Camera::PreRender().Add(this, &APSceneCamera::OnPreRender);
  engine::Camera::PostRender().Add(this, &APSceneCamera::OnPostRender);
}

void APSceneCamera::OnDestroy() {
  // The hooks are static and outlive this object, so both must go before it does.
  engine::Camera::PreRender().RemoveAll(this);
  engine::Camera::PostRender().RemoveAll(this);
  ReleaseRenderTarget();
}

void APSceneCamera::StartRendering() {
  m_StartRendering = true;
  // The targets come now rather than at the camera's first draw: a picture drawn before it in the same frame would
  // otherwise combine a missing target, read as opaque white, and show its bare lines.
  CheckRenderTarget(kTargetSize, kTargetSize);
  if (m_Camera) m_Camera->SetEnabled(true);
}

void APSceneCamera::StopRendering() {
  m_StartRendering = false;
  if (m_Camera) m_Camera->SetEnabled(false);
}

void APSceneCamera::CheckRenderTarget(int width, int height) {
  // Runs before each draw, so this is the usual way out. The mask target has a fixed size and
  // needs no comparison.
  if (m_RenderRT && m_RenderRT->Width() == width && m_RenderRT->Height() == height) return;
  ReleaseRenderTarget();
  m_RenderRT = engine::RenderTarget::Create(width, height, {.depth = true});
  m_MaskRT = engine::RenderTarget::Create(kMaskSize, kMaskSize, {.depth = false});
  if (m_Camera) m_Camera->SetTargetTexture(m_RenderRT);
  SetShaderParams(false);
}

void APSceneCamera::ReleaseRenderTarget() {
  if (!m_RenderRT) return;
  // The camera lets go of the target before it is destroyed, so it is never left pointing at a
  // dead one.
  if (m_Camera) m_Camera->SetTargetTexture({});
  engine::DestroyImmediate(m_RenderRT);
  engine::DestroyImmediate(m_MaskRT);
  m_RenderRT = m_MaskRT = {};
  SetShaderParams(true);
}

void APSceneCamera::SetShaderParams(bool setNull) {
  engine::ShaderGlobals::SetTexture(
      "_APSceneRT", setNull || !m_RenderRT ? engine::Ref<engine::Texture>{} : m_RenderRT->ColorTexture());
  engine::ShaderGlobals::SetTexture("_APAreaMask",
                                    setNull || !m_MaskRT ? engine::Ref<engine::Texture>{} : m_MaskRT->ColorTexture());
}

void APSceneCamera::OnPreRender(engine::Camera& camera) {
  // The event is raised for other cameras too, hence the comparison by address.
  if (&camera == m_Camera.Get()) CheckRenderTarget(kTargetSize, kTargetSize);
}

void APSceneCamera::OnPostRender(engine::Camera& camera) {
  if (&camera == m_Camera.Get()) DrawAreaMasks();
}

void APSceneCamera::RenderScene() {
  // Stops a handler that runs during the draw from starting a nested one.
  if (m_IsRendering) return;
  CheckRenderTarget(kTargetSize, kTargetSize);
  if (!m_Camera || !m_RenderRT) return;
  m_IsRendering = true;
  m_Camera->Render();
  m_IsRendering = false;
}

void APSceneCamera::DrawAreaMasks() {
  if (!m_MaskRT || !m_Camera) return;
  engine::ActiveTargetScope scope(m_MaskRT);
  // Cleared before the early returns below, so that without a scene the mask is empty instead of
  // keeping the last outlines.
  engine::Graphics::Clear({0, 0, 0, 0});
  const engine::Ref<engine::Material> material = APAreaMark::SharedMaskMaterial();
  if (!material) return;
  // The same matrix as the scene's draw, so mask and scene line up in texture coordinates although
  // one is 256 wide and the other 1024.
  const glm::mat4 viewProjection = m_Camera->ViewProjection();
  const engine::Ref<APAnimationController> controller = APAnimationController::InstanceNotAutoCreate();
  const engine::Ref<engine::Node> scene = controller ? controller->SceneObject() : engine::Ref<engine::Node>{};
  if (!scene) return;
  for (const engine::Ref<APAreaMark>& mark : scene->GetComponentsInChildren<APAreaMark>()) {
    const engine::Ref<engine::Mesh> mesh = mark->AreaMaskMesh();
    if (!mesh || !mark->IsAreaMaskShown()) continue;
    engine::Graphics::DrawMesh(*mesh, mark->GetNode().LocalToWorld(), viewProjection, *material);
  }
}

}  // namespace Tessary
