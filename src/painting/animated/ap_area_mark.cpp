/*
 * Builds the mask shape of one animation area and keeps the switch that says whether it is shown.
 * Awake makes a child node and a mesh triangulated from the polygon collider; the scene camera
 * later reads both and draws the mesh with the material that the areas share. The node's active
 * flag is itself the state, so there is no second flag to keep in step with it.
 */
#include "painting/animated/ap_area_mark.h"

#include "engine/core/layers.h"
#include "engine/physics/shape_colliders2d.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "framework/geometry/triangulate_tools.h"
#include "painting/animated/ap_anim_player.h"
#include "painting/canvas/paint_layers.h"

namespace Tessary {
namespace {

constexpr int kLeastPoints = 3;

engine::Ref<engine::Material>& MaskMaterial() {
  static engine::Ref<engine::Material> material;
  return material;
}

}  // namespace

ENGINE_COMPONENT(APAreaMark);

void APAreaMark::Bind(engine::Fields& fields) { fields("animPlayers", animPlayers); }

engine::Ref<engine::Material> APAreaMark::SharedMaskMaterial() {
  // Made on the first call and kept in a static, so it outlives any one area; OnDestroy therefore
  // frees the mesh and leaves the material alone.
  engine::Ref<engine::Material>& material = MaskMaterial();
  if (!material) material = engine::Material::Create(kMaskShader);
  return material;
}

void APAreaMark::Awake() {
  m_AreaMaskRenderObj = engine::Node::Create("area_mask_obj", NodeRef());
  m_AreaMaskRenderObj->SetParent(NodeRef(), false);
  m_AreaMaskRenderObj->SetLayer(PaintLayers::kAPScene);
  BuildMesh();
  // The scene camera draws the shown masks into the mask target itself, so the object carries no renderer.
  SharedMaskMaterial();
  m_AreaMaskRenderObj->SetActive(false);
}

void APAreaMark::OnDestroy() { engine::DestroyImmediate(m_AreaMaskMesh); }

void APAreaMark::BuildMesh() {
  const engine::Ref<engine::PolygonCollider2D> collider = GetNode().GetComponent<engine::PolygonCollider2D>();
  // With no collider, or fewer than three points, the mesh stays empty, and the camera's mask pass
  // skips such a mark.
  if (!collider || collider->Points().size() < kLeastPoints) return;
  std::vector<glm::vec3> points;
  points.reserve(collider->Points().size());
  for (const glm::vec2 point : collider->Points()) points.emplace_back(point, 0);
  std::vector<int> triangles;
  CFrameWork::TriangulateTools::Triangulate2D(points, triangles);
  std::vector<engine::Vertex> vertices;
  vertices.reserve(points.size());
  for (const glm::vec3& point : points) vertices.push_back({point, {0, 0}, engine::Color::kWhite});
  m_AreaMaskMesh = engine::Mesh::Create();
  m_AreaMaskMesh->SetVertices(std::move(vertices));
  m_AreaMaskMesh->SetIndices(std::vector<uint32_t>(triangles.begin(), triangles.end()));
}

void APAreaMark::SetAreaMaskRendererObjActive(bool active) {
  if (m_AreaMaskRenderObj) m_AreaMaskRenderObj->SetActive(active);
}

bool APAreaMark::IsAreaMaskShown() const { return m_AreaMaskRenderObj && m_AreaMaskRenderObj->ActiveSelf(); }

}  // namespace Tessary
