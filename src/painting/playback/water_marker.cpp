#include "painting/playback/water_marker.h"

#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "engine/render/gpu.h"
#include "engine/render/material.h"
#include "engine/render/render_target.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace Tessary {

WaterMarker::~WaterMarker() {
  engine::DestroyImmediate(m_WaterMarkerMat);
  engine::DestroyImmediate(m_MarkTarget);
}

engine::Ref<engine::Texture> WaterMarker::MarkTexture() {
  if (m_Mark || !engine::Gpu::Ready()) return m_Mark;
  // The mark is the layout drawn once by a camera of its own into a target that stays as the mark's image.
  engine::Ref<engine::RenderTarget> target = engine::RenderTarget::Create(kMarkWidth, kMarkHeight, {.depth = false});
  engine::Ref<engine::Node> stage = engine::Node::Create("[WaterMarkStage]");
  engine::Ref<engine::Camera> camera = stage->AddComponent<engine::Camera>();
  camera->SetEnabled(false);
  // The stage's camera sees its own canvas's layer and no world renderer of the scene around it.
  const int uiLayer = engine::Layers::NameToLayer("UI");
  camera->SetCullingMask(engine::Layers::MaskOf(uiLayer));
  camera->SetClearFlags(engine::Camera::ClearFlags::SolidColor);
  camera->SetBackgroundColor({1, 1, 1, 0});
  camera->SetTargetTexture(target);
  engine::Ref<engine::Node> canvasNode = engine::Node::Create("canvas", stage);
  canvasNode->SetLayer(uiLayer);
  engine::Ref<engine::Canvas> canvas = canvasNode->AddComponent<engine::Canvas>();
  canvas->SetMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
  engine::Result<engine::Ref<engine::Node>> mark = engine::Resources::Instantiate(kLayout, canvasNode);
  if (!mark) engine::LogError("watermark: {}", mark.message());
  canvas->Update();
  camera->Render();
  engine::DestroyImmediate(stage);
  m_MarkTarget = target;
  m_Mark = target->ColorTexture();
  return m_Mark;
}

engine::Material* WaterMarker::Material() {
  if (!m_WaterMarkerMat) {
    m_WaterMarkerMat = engine::Material::Create(kShader);
    if (m_WaterMarkerMat) m_WaterMarkerMat->SetTexture("_MainTex", MarkTexture());
  } else if (!m_WaterMarkerMat->GetTexture("_MainTex")) {
    m_WaterMarkerMat->SetTexture("_MainTex", MarkTexture());
  }
  return m_WaterMarkerMat.Get();
}

void WaterMarker::Place(int targetWidth) {
  const float scale = static_cast<float>(targetWidth) / kDesignWidth;
  const float width = kMarkWidth * scale, height = kMarkHeight * scale;
  m_RenderRect = {static_cast<float>(targetWidth) - kMargin - width, kMargin, width, height};
}

}  // namespace Tessary
