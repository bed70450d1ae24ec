/*
 * Runs the life of an effect's own material: made in Awake, handed to the graphic there or in
 * Start, filled by the subclass's Push when NeedsPush says so, and destroyed with the component.
 */
#include "ui/widgets/effects/ui_material_effect.h"

#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/graphic.h"

namespace Tessary::UI {

// The lookup happens once, and later calls only report its result; a graphic added afterwards is
// not picked up.
bool UIMaterialEffect::InitMaterial() {
  if (m_initialised) return m_Material && m_Graphic;
  m_initialised = true;
  m_Material = engine::Material::Create(m_shaderName);
  if (engine::Material* material = m_Material.Get()) material->SetName(m_materialName);
  m_Graphic = GetNode().GetComponent<engine::Graphic>();
  return m_Material && m_Graphic;
}

void UIMaterialEffect::Give() {
  if (engine::Graphic* graphic = m_Graphic.Get(); graphic && m_Material) {
    graphic->SetMaterial(m_Material);
    graphic->SetVerticesDirty();
  }
}

void UIMaterialEffect::Awake() {
  InitMaterial();
  if (m_giveAtCreation) Give();
}

void UIMaterialEffect::Start() {
  if (!m_giveAtCreation) Give();
  BeforeFirstPush();
  m_IsDirty = true;
  ApplyImmediate();
}

void UIMaterialEffect::ApplyImmediate() {
  if (!InitMaterial()) return;
  // Cleared first: a push that cannot complete marks it again.
  m_IsDirty = false;
  Push(*m_Material);
}

void UIMaterialEffect::LateUpdate() {
  if (NeedsPush()) ApplyImmediate();
}

void UIMaterialEffect::OnDestroy() {
  // Takes the material back only if the graphic still uses this one, so another set since then
  // stays.
  if (engine::Graphic* graphic = m_Graphic.Get(); graphic && graphic->GetMaterial() == m_Material) {
    graphic->SetMaterial({});
  }
  engine::Destroy(m_Material);
  m_Material.Reset();
}

void UIMaterialEffect::ModifyMesh(engine::UIMesh& mesh) {
  const engine::Rect rect = GetNode().LocalRect();
  if (rect.size.x <= 0 || rect.size.y <= 0) return;
  const glm::vec2 half = rect.size * 0.5f;
  for (engine::UIVertex& vertex : mesh.vertices) {
    // With a rectangle from (-50, -20) sized 100 by 40, a vertex at (0, 0) gets (0.5, 0.5, 50,
    // 20). The early return above keeps this from dividing by zero.
    const glm::vec2 at = (glm::vec2(vertex.position) - rect.min) / rect.size;
    vertex.uv1 = {at.x, at.y, half.x, half.y};
  }
}

}  // namespace Tessary::UI
