/*
 * Stamps fade thresholds into vertices and decides which threshold changes an item accepts.
 */
#include "painting/numbers/number_item.h"

namespace Tessary {

void NumberMeshEffect::ModifyMesh(std::span<engine::Vertex> vertices) const {
  for (engine::Vertex& vertex : vertices) vertex.uv1.y = m_Threshold;
}

void NumberItem::SetFadeFactor(float factor, bool isInit, bool isReset) {
  if (isInit) {
    m_InitFadeFactor = factor;
  } else if (factor == m_CurrentFadeFactor || (!isReset && factor >= m_InitFadeFactor)) {
    // With an own threshold of 0.4, a highlight's 0.2 applies and 0.6 is ignored; returning to 0.4
    // takes a reset.
    return;
  }
  m_CurrentFadeFactor = factor;
  numMeshEffect.SetThreshold(factor);
  meshDirty = true;
}

void NumberItem::OnUnspawn() {
  set_roomID(-1);
  m_CornersWorldPos.reset();
}

}  // namespace Tessary
