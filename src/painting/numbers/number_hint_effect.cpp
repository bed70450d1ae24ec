/*
 * Plays a one-shot flash by feeding a normalized time to the ring's material. Awake builds the
 * quad and leaves the node inactive, and the node's active state is also what tells whether the
 * flash is playing. Play rewinds the clock and activates the node; LateUpdate then advances the
 * clock until Stop deactivates it again.
 */
#include "painting/numbers/number_hint_effect.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace Tessary {
namespace {

constexpr float kEndNormalizedTime = 0.99f;
constexpr int kFlashSortingOrder = 20;
/// The ring's quad, in units of the number's scale.
constexpr float kRingSize = 0.9f;

}  // namespace

ENGINE_COMPONENT(NumberHintEffect);

void NumberHintEffect::Bind(engine::Fields& fields) {
  fields("minGlobalScale", minGlobalScale)("duration", duration);
  fields.Optional("anim", anim);
}

void NumberHintEffect::Awake() {
  // A bound child is used as it is; otherwise one is created under this node.
  if (!anim) anim = engine::Node::Create("anim", NodeRef());
  anim->SetLayer(GetNode().Layer());
  m_Mesh = engine::Mesh::Create();
  const float h = kRingSize / 2;
  const engine::Color white = engine::Color::kWhite;
  m_Mesh->SetVertices({{{-h, -h, 0}, {0, 0}, white},
                       {{-h, h, 0}, {0, 1}, white},
                       {{h, h, 0}, {1, 1}, white},
                       {{h, -h, 0}, {1, 0}, white}});
  // Two triangles that share the diagonal from the first corner to the third.
  m_Mesh->SetIndices({0, 1, 2, 2, 3, 0});
  m_Material = engine::Material::Create(kShader);
  engine::Ref<engine::MeshRenderer> renderer = anim->GetComponent<engine::MeshRenderer>();
  if (!renderer) renderer = anim->AddComponent<engine::MeshRenderer>();
  renderer->SetMesh(m_Mesh);
  renderer->SetSharedMaterial(m_Material);
  renderer->SetSortingOrder(kFlashSortingOrder);
  GetNode().SetActive(false);
}

void NumberHintEffect::OnDestroy() {
  engine::DestroyImmediate(m_Mesh);
  engine::DestroyImmediate(m_Material);
}

void NumberHintEffect::Play() {
  engine::Node& node = GetNode();
  if (node.ActiveSelf()) node.SetActive(false);
  node.SetActive(true);
  m_Time = 0;
  if (m_Material) m_Material->SetFloat("_FlashTime", 0);
  // The scale must be back at 1 before ClampScale, which multiplies whatever scale it finds.
  if (anim) anim->SetLocalScale({1, 1, 1});
  ClampScale();
}

void NumberHintEffect::Stop() {
  GetNode().SetActive(false);
  if (anim) anim->SetLocalScale({1, 1, 1});
}

bool NumberHintEffect::IsPlaying() const { return GetNode().ActiveSelf(); }

void NumberHintEffect::ClampScale() {
  if (minGlobalScale <= 0 || !anim) return;
  const float world = anim->LossyScale().x;
  // With a minimum of 0.5 and a world scale of 0.2, the local scale grows 2.5 times. The floor of
  // 0.001 keeps a zero scale from dividing by zero.
  if (world < minGlobalScale) anim->SetLocalScale(anim->LocalScale() * (minGlobalScale / std::max(world, 0.001f)));
}

void NumberHintEffect::LateUpdate() {
  if (!anim) return;
  m_Time += engine::Time::DeltaTime();
  if (m_Material) m_Material->SetFloat("_FlashTime", std::clamp(NormalizedTime(), 0.f, 1.f));
  // With the default duration of 0.9 the flash ends just after 0.89 seconds. A duration of zero or
  // less counts as complete, so it ends at the first update.
  if (NormalizedTime() > kEndNormalizedTime) Stop();
}

}  // namespace Tessary
