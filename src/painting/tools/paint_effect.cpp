/*
 * Shows a short splash where a room has been painted. PaintEffect hears of the paint, takes a
 * PaintSplashEffect from the pool, gives it colour, place and size, and plays it. The splash owns
 * a quad and a material, and while it plays it hands its progress to the shader each frame.
 * Because instances are reused, whatever differs between two splashes must be set before each
 * Play.
 */
#include "painting/tools/paint_effect.h"

#include <algorithm>

#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "common/global/game_status.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "framework/pools/pool_manager.h"
#include "painting/canvas/paint_controller.h"
#include "picture/paint/paint_runtime_data.h"

namespace Tessary {
namespace {

/// Painted colours are brightened a little, so that the splash shows over the region it fills.
constexpr float kBrighten = 1.12f;
/// In front of the picture, which lies at depth 0.
constexpr float kSplashDepth = -1;
constexpr int kSplashSortingOrder = 30;

}  // namespace

ENGINE_COMPONENT(PaintSplashEffect);
ENGINE_COMPONENT(PaintEffect);

// The splash.

void PaintSplashEffect::Bind(engine::Fields& fields) {
  PoolEffect::Bind(fields);
  fields("duration", duration);
}

void PaintSplashEffect::Awake() {
  PoolEffect::Awake();
  // The same duration limits the pooled life and scales Progress, so the animation and the life
  // run out together.
  SetLifeTimeMax(duration);
  // A quad of one unit: the node's scale sizes the splash.
  m_Mesh = engine::Mesh::Create();
  const engine::Color white = engine::Color::kWhite;
  m_Mesh->SetVertices({{{-0.5f, -0.5f, 0}, {0, 0}, white},
                       {{-0.5f, 0.5f, 0}, {0, 1}, white},
                       {{0.5f, 0.5f, 0}, {1, 1}, white},
                       {{0.5f, -0.5f, 0}, {1, 0}, white}});
  // Two triangles that share the diagonal from corner 0, bottom left, to corner 2, top right.
  m_Mesh->SetIndices({0, 1, 2, 2, 3, 0});
  m_Material = engine::Material::Create(kShader);
  engine::Ref<engine::MeshRenderer> renderer = GetNode().GetComponent<engine::MeshRenderer>();
  if (!renderer) renderer = GetNode().AddComponent<engine::MeshRenderer>();
  renderer->SetMesh(m_Mesh);
  renderer->SetSharedMaterial(m_Material);
  renderer->SetSortingOrder(kSplashSortingOrder);
}

// Mesh and material are created per instance in Awake, so each splash can have its own colour and
// must release both itself.
void PaintSplashEffect::OnDestroy() {
  engine::DestroyImmediate(m_Mesh);
  engine::DestroyImmediate(m_Material);
}

void PaintSplashEffect::SetColor(engine::Color color) {
  if (m_Material) m_Material->SetColor("_Color", color);
}

// A time of 0.09 in a duration of 0.45 gives 0.2. The clamp catches a last frame that runs past
// the end, and a duration of zero counts as finished instead of dividing by it.
float PaintSplashEffect::Progress() const { return duration > 0 ? std::clamp(m_Time / duration, 0.f, 1.f) : 1.f; }

// A reused splash still holds the time and shader value of its last run, so both go back to 0
// before it shows again.
void PaintSplashEffect::OnPlay() {
  m_Time = 0;
  if (m_Material) m_Material->SetFloat("_SplashTime", 0);
}

void PaintSplashEffect::Update() {
  if (IsPlaying()) {
    m_Time += engine::Time::DeltaTime();
    if (m_Material) m_Material->SetFloat("_SplashTime", Progress());
  }
  // The life check last: a splash that ends this frame goes back to its pool.
  PoolEffect::Update();
}

// The component of the painting view.

void PaintEffect::Bind(engine::Fields& fields) {
  fields("effSize_Min", effSize_Min)("effSize_Max", effSize_Max);
  fields("paintScaleSize_Min", paintScaleSize_Min)("paintScaleSize_Max", paintScaleSize_Max);
}

void PaintEffect::Awake() {
  if (const engine::Ref<Game::PoolManager> pools = Game::PoolManager::Instance()) pools->PreInitPool(kEffectTemplate);
}

void PaintEffect::OnEnable() { GameResponse::Paint::onPaintRoom.Add(this, &PaintEffect::OnPaintRoom); }

void PaintEffect::OnDisable() { GameResponse::Paint::onPaintRoom.RemoveAll(this); }

// Maps the zoom, read from the x scale of the controller's node, linearly onto the size range.
// With zoom limits 1 and 15, a zoom of 8 gives t = 0.5, so sizes 2 and 4 would yield 3. Zooms
// outside the limits take the nearest size, and equal limits give the minimum rather than a
// division by zero.
float PaintEffect::CalcEffectSize() const {
  const engine::Ref<PaintController> controller = PaintController::InstanceNotAutoCreate();
  const float zoom = controller ? controller->GetNode().LocalScale().x : 1;
  const float t = paintScaleSize_Min == paintScaleSize_Max
                      ? 0.f
                      : std::clamp((zoom - paintScaleSize_Min) / (paintScaleSize_Max - paintScaleSize_Min), 0.f, 1.f);
  return effSize_Min + t * (effSize_Max - effSize_Min);
}

void PaintEffect::OnPaintRoom(const std::shared_ptr<PaintRoomArgs>& args) {
  if (!args || args->result != PaintResultType::Success || GameStatus::isNowPaintintByTestTools) return;
  const std::shared_ptr<RuntimeRoom> room = args->runtimeData ? args->runtimeData->GetRoom(args->roomID) : nullptr;
  if (!room) return;
  engine::Color color = room->color;
  // The product isn't clamped: a full channel of 1 becomes 1.12.
  color.r *= kBrighten;
  color.g *= kBrighten;
  color.b *= kBrighten;
  color.a = 1;
  const float size = CalcEffectSize();
  const engine::Ref<Game::PoolManager> pools = Game::PoolManager::Instance();
  // The cast gives null when the pooled object is no PaintSplashEffect, and the paint then simply
  // goes without a splash.
  auto* splash = pools ? dynamic_cast<PaintSplashEffect*>(pools->TakeOut(kEffectTemplate)) : nullptr;
  if (!splash) return;
  splash->SetColor(color);
  engine::Node& node = splash->GetNode();
  node.SetWorldPosition({args->triggerdWorldPos.x, args->triggerdWorldPos.y, kSplashDepth});
  node.SetLocalScale({size, size, size});
  splash->Play();
}

}  // namespace Tessary
