/*
 * Draws the mark once, keeps it as a texture on a material made on demand, and works out its
 * rectangle for a given frame width.
 */
#include "painting/playback/water_marker.h"

#include "engine/render/gpu.h"
#include "engine/render/material.h"
#include "engine/render/render_target.h"
#include "framework/ui/layout_snapshot.h"

namespace Tessary {

WaterMarker::~WaterMarker() {
  engine::DestroyImmediate(m_WaterMarkerMat);
  engine::DestroyImmediate(m_MarkTarget);
}

engine::Ref<engine::Texture> WaterMarker::MarkTexture() {
  // Until the GPU is ready nothing is stored, so a later call tries again.
  if (m_Mark || !engine::Gpu::Ready()) return m_Mark;
  // The mark is the layout drawn once into a target that stays as the mark's image.
  engine::Ref<engine::RenderTarget> target =
      Game::UI::DrawLayoutOnce(kLayout, kMarkWidth, kMarkHeight, "watermark").target;
  m_MarkTarget = target;
  m_Mark = target->ColorTexture();
  return m_Mark;
}

engine::Material* WaterMarker::Material() {
  if (!m_WaterMarkerMat) {
    m_WaterMarkerMat = engine::Material::Create(kShader);
    if (m_WaterMarkerMat) m_WaterMarkerMat->SetTexture("_MainTex", MarkTexture());
  } else if (!m_WaterMarkerMat->GetTexture("_MainTex")) {
    // The material can be older than the mark, so an empty texture is filled in on a later call.
    m_WaterMarkerMat->SetTexture("_MainTex", MarkTexture());
  }
  return m_WaterMarkerMat.Get();
}

void WaterMarker::Place(int targetWidth) {
  const float scale = static_cast<float>(targetWidth) / kDesignWidth;
  const float width = kMarkWidth * scale, height = kMarkHeight * scale;
  // At 1024 wide the scale is 0.5: the mark is 280 by 80, its left edge at 1024 - 5 - 280 = 739.
  // The margin is not scaled.
  m_RenderRect = {static_cast<float>(targetWidth) - kMargin - width, kMargin, width, height};
}

}  // namespace Tessary
