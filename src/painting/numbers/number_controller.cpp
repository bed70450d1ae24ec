/*
 * Draws the room numbers as glyph quads, batched into one mesh per glyph page, and leaves out
 * those the current zoom does not reveal. RefreshData takes items from a pool, sorts them by scale
 * and gives each a fade threshold; the meshes are built later, just before the main camera
 * renders. m_MeshDirty asks for a full rebuild, while m_ThresholdsDirty only has the thresholds
 * rewritten in the existing vertices. The quads of each page are indexed in ascending threshold
 * order, so LimitToShown hides numbers by shortening the index range. m_ItemList holds plain
 * pointers to items owned by m_Live, and its ascending order has to be kept.
 */
#include "painting/numbers/number_controller.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "engine/core/color.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/glyph_textures.h"
#include "painting/canvas/paint_controller.h"
#include "painting/numbers/number_glyphs.h"
#include "painting/numbers/number_hint_effect.h"
#include "painting/numbers/number_item.h"
#include "picture/model/paint_setting.h"
#include "picture/model/paint_texture_data.h"
#include "picture/paint/paint_runtime_data.h"

namespace Tessary {
namespace {

// These make the threshold 1 - (0.65 + 0.33 * t^0.3), where t runs from 0 for the smallest number
// to 1 for the largest. It falls from 0.35 to 0.02, and is about 0.082 at t = 0.5.
constexpr float kFadeExponent = 0.3f;
constexpr float kFadeBase = 0.65f;
constexpr float kFadeSpan = 0.33f;
constexpr float kForcedShownFloor = 0.00001f;
/// Numbers draw over the picture, which sorts at 0.
constexpr int kNumberSortingOrder = 10;
// Corners and indices of one glyph quad in the mesh.
constexpr size_t kQuadCorners = 4;
constexpr int kQuadIndices = 6;
// The number shader's fade: the threshold that zoom `kFullZoom` reveals, and the band over which a number fades in.
constexpr float kMostThreshold = 0.35f;
// kMostThreshold equals the threshold of the smallest number, 1 - kFadeBase, so at this zoom that
// number is revealed too. A change to one constant needs the other changed with it.
constexpr float kFullZoom = 8;
constexpr float kFadeBand = 0.015f;
constexpr float kLowestZoom = 0.01f;
// A number a little past the fade band is drawn still, so that rounding on the GPU hides it rather than this.
constexpr float kShownMargin = 0.001f;
const engine::Color kNumberColor = engine::Color::Hex(0x33303A);

/// The threshold below which a number shows at the zoom of "_PaintScaleParams" (minimum, maximum, current), as the
/// number shader computes its fade; infinite when every number shows.
float ShownBelow(glm::vec4 zoomParams) {
  // The floor keeps the logarithms and the divisions finite when the minimum zoom is 0. With a
  // minimum of 1, zoom 1 gives 0.016, which only numbers with threshold 0 pass; zoom 2 gives about
  // 0.133 and zoom 8 gives 0.366.
  const float lowest = std::max(zoomParams.x, kLowestZoom);
  const float zoom = std::max(zoomParams.z, lowest);
  const float span = std::log(kFullZoom / lowest);
  // A minimum zoom of 8 or more leaves no range to fade over.
  if (!(span > 0)) return INFINITY;
  const float reach = kMostThreshold * std::clamp(std::log(zoom / lowest) / span, 0.f, 1.f);
  return reach + kFadeBand + kShownMargin;
}

}  // namespace

ENGINE_COMPONENT(NumberController);

NumberController::~NumberController() = default;

void NumberController::Bind(engine::Fields& fields) {
  fields.Optional("numberRoot", m_NumberRoot);
  fields.Optional("hintEffect", m_HintEffect);
}

// Grows linearly from kMinScale at radius 0 to kMinScale + kMaxScaleSpan at kFullSizeRadius, and
// stays there for larger rooms.
float NumberController::ScaleOfRadius(float numSize) {
  return kMinScale + kMaxScaleSpan * std::clamp(numSize / kFullSizeRadius, 0.f, 1.f);
}

void NumberController::OnInit() {
  // The root may be left unset in the scene; the pages are created under it, so one is made here.
  if (!m_NumberRoot) m_NumberRoot = engine::Node::Create("NumberRoot", NodeRef());
  m_NumberMat = engine::Material::Create(kNumberShader);
  for (int i = 0; i < NumItemBase::PreInitCountInPool; ++i) m_Pool.push_back(std::make_unique<NumberItem>());
  engine::ShaderGlobals::EnableKeyword("AREA_NUMBER_FADE");
  engine::ShaderGlobals::EnableKeyword("AREA_NUMBER_MOVE_MATRIX_ENABLE");
  // The stored copy and the shader's global start out equal, because OnCameraPreRender writes the
  // global only when the matrix differs from the copy.
  m_LastMoveMatrix = glm::mat4(1);
  engine::ShaderGlobals::SetMatrix("_AreaNumberMoveMatrix", m_LastMoveMatrix);
  engine::Camera::PreRender().Add(this, &NumberController::OnCameraPreRender);
  GameResponse::Paint::onPaintRoom.Add(this, &NumberController::OnPaintRoom);
  GameResponse::Paint::onHighlightRoomGroupChanged.Add(this, &NumberController::OnHighlightRoomGroupChanged);
  GameResponse::Paint::onZoomChanged.Add(this, &NumberController::OnZoomChanged);
}

void NumberController::OnDestroy() {
  EngineSingleton::OnDestroy();
  // The keywords are global shader state and would stay on after this object if they were not
  // turned off here.
  engine::ShaderGlobals::DisableKeyword("AREA_NUMBER_FADE");
  engine::ShaderGlobals::DisableKeyword("AREA_NUMBER_MOVE_MATRIX_ENABLE");
  engine::Camera::PreRender().RemoveAll(this);
  GameResponse::Paint::onPaintRoom.RemoveAll(this);
  GameResponse::Paint::onHighlightRoomGroupChanged.RemoveAll(this);
  GameResponse::Paint::onZoomChanged.RemoveAll(this);
  for (auto& [index, page] : m_Pages) engine::DestroyImmediate(page.mesh);
  engine::DestroyImmediate(m_NumberMat);
}

// Ownership moves from the pool to m_Live, and the caller gets a plain pointer. It stays valid as
// m_Live grows, since only the owning pointers are relocated, not the items.
NumberItem* NumberController::TakeItem() {
  if (m_Pool.empty()) {
    for (int i = 0; i < NumItemBase::IncreaseCountInPool; ++i) m_Pool.push_back(std::make_unique<NumberItem>());
  }
  std::unique_ptr<NumberItem> item = std::move(m_Pool.back());
  m_Pool.pop_back();
  item->OnSpawn();
  NumberItem* taken = item.get();
  m_Live.push_back(std::move(item));
  return taken;
}

// Returns ownership to the pool and asks for a rebuild; an item that is not live is ignored. The
// caller has to take the pointer out of m_ItemList itself.
void NumberController::PutBack(NumberItem* item) {
  const auto live = std::find_if(m_Live.begin(), m_Live.end(), [item](const auto& held) { return held.get() == item; });
  if (live == m_Live.end()) return;
  item->OnUnspawn();
  m_Pool.push_back(std::move(*live));
  m_Live.erase(live);
  m_MeshDirty = true;
}

// Adds to the numbers already listed, so HideAllNumbers has to come first when they are to be
// replaced. Rooms already painted get no item.
void NumberController::RefreshData(const std::vector<AreaGroupData>& areaGroupList,
                                   const PaintTextureData& paintTextureData) {
  m_ScaleNumWhenOver100 = paintTextureData.scaleNumWhenOver100;
  const engine::Ref<PaintController> controller = PaintController::InstanceNotAutoCreate();
  for (const AreaGroupData& group : areaGroupList) {
    for (const AreaData& area : group.areas) {
      if (area.isAlreadyFill) continue;
      NumberItem* item = TakeItem();
      m_ItemList.push_back(item);
      // The number lives in the picture's own space, so that the shader moves it with the picture.
      glm::vec3 local = controller ? controller->GetNode().InverseTransformPoint(area.numPos) : area.numPos;
      local.z = 0;
      item->m_LocalPosition = local;
      item->set_roomID(area.roomID);
      item->set_groupID(group.groupID);
      item->set_roomGridCount(area.gridCount);
      float scale = ScaleOfRadius(area.numSize);
      item->SetText(std::to_string(group.groupID));
      // A factor of zero or less turns this adjustment off. The cap comes after it, so the factor
      // cannot push a number past kMostScale.
      if (m_ScaleNumWhenOver100 > 0 && group.groupID >= kBigNumberGroupId) scale *= m_ScaleNumWhenOver100;
      scale = std::min(scale, kMostScale);
      item->SetSizeFactor(area.numSize / kFullSizeRadius, scale);
      item->m_LocalScale = scale;
      item->meshDirty = true;
    }
  }
  if (!m_ItemList.empty()) {
    // The fade factors, the forced numbers and RebuildMesh all rely on this ascending order. Being
    // stable, the sort keeps equal scales in group order.
    std::stable_sort(m_ItemList.begin(), m_ItemList.end(),
                     [](const NumberItem* a, const NumberItem* b) { return a->m_LocalScale < b->m_LocalScale; });
    m_MaxSize = m_ItemList.back()->m_LocalScale;
    m_MinSize = m_ItemList.front()->m_LocalScale;
    CalcItemsFadeFactor(paintTextureData);
  }
  m_MeshDirty = true;
}

// Sets the initial threshold of each number: the larger its size, the lower the threshold and the
// earlier it appears when zooming in. In the show-big mode, rooms with more than bigPixels pixels
// get 0 and never fade.
void NumberController::CalcItemsFadeFactor(const PaintTextureData& paintTextureData) {
  const bool showBig = PaintSetting::roomNumberShowType == RoomNumberShowType::AlwaysShowBigNumber;
  const int bigPixels = paintTextureData.width <= kWidePictureWidth ? kBigRoomPixels : kBigRoomPixelsWide;
  int bigCount = 0;
  for (NumberItem* item : m_ItemList) {
    // Equal sizes would mean dividing by zero; all numbers then take t = 0 and with it the highest
    // threshold, 0.35.
    const float t =
        m_MaxSize == m_MinSize ? 0.f : std::clamp((item->GetSize() - m_MinSize) / (m_MaxSize - m_MinSize), 0.f, 1.f);
    const float c = std::pow(t, kFadeExponent);
    float threshold = 1 - (kFadeBase + kFadeSpan * c);
    if (showBig && item->roomGridCount() > bigPixels) {
      threshold = 0;
      ++bigCount;
    }
    item->SetFadeFactor(threshold, true, false);
  }
  if (!showBig || bigCount > kAlwaysShownCount - 1) return;
  // At least six numbers show at every zoom: the largest ones that would fade.
  int forced = 0;
  for (auto it = m_ItemList.rbegin(); it != m_ItemList.rend() && forced < kAlwaysShownCount - bigCount; ++it) {
    // Numbers already at 0 are passed over, so they do not use up the quota. With two big rooms
    // and six numbers required, the four largest of the others are forced.
    if ((*it)->GetInitFadeFactor() > kForcedShownFloor) {
      (*it)->SetFadeFactor(0, true, false);
      ++forced;
    }
  }
}

// Items go back to the pool and are not freed. The list is cleared as well, since its pointers
// would otherwise refer to pooled items.
void NumberController::HideAllNumbers() {
  while (!m_Live.empty()) PutBack(m_Live.back().get());
  m_ItemList.clear();
  if (m_HintEffect && m_HintEffect->IsPlaying()) m_HintEffect->Stop();
  m_MeshDirty = true;
}

void NumberController::Show() {
  if (m_NumberRoot) m_NumberRoot->SetActive(true);
}

void NumberController::Hide() {
  if (m_HintEffect && m_HintEffect->IsPlaying()) m_HintEffect->Stop();
  if (m_NumberRoot) m_NumberRoot->SetActive(false);
}

// Only a successful paint removes the room's number; a room without a listed number is ignored.
void NumberController::OnPaintRoom(const std::shared_ptr<PaintRoomArgs>& args) {
  if (!args || args->result != PaintResultType::Success) return;
  const auto found = std::find_if(m_ItemList.begin(), m_ItemList.end(),
                                  [&](const NumberItem* item) { return item->roomID() == args->roomID; });
  if (found == m_ItemList.end()) return;
  NumberItem* item = *found;
  // The pointer leaves the list before the item is pooled, and erasing a single entry keeps the
  // list sorted.
  m_ItemList.erase(found);
  PutBack(item);
}

void NumberController::OnHighlightRoomGroupChanged(const std::shared_ptr<HighlightRoomGroupChangedArgs>& args) {
  if (!args) return;
  if (args->type == HighlightRoomGroupChangedArgs::ChangeType::Show) {
    AdjustGroupFadeFactor(args->groupID);
  } else {
    ResetAllFadeFactor();
  }
}

// Threshold 0 shows the group at every zoom. The others go back to their initial value in the same
// pass, so moving from one highlighted group to another needs no reset in between.
void NumberController::AdjustGroupFadeFactor(int groupID) {
  for (NumberItem* item : m_ItemList) {
    if (item->groupID() == groupID) {
      item->SetFadeFactor(0, false, false);
    } else {
      item->ResetToInitFadeFactor();
    }
  }
}

void NumberController::ResetAllFadeFactor() {
  for (NumberItem* item : m_ItemList) item->ResetToInitFadeFactor();
}

void NumberController::PlayHintEffect(int roomID) {
  const auto found = std::find_if(m_ItemList.begin(), m_ItemList.end(),
                                  [&](const NumberItem* item) { return item->roomID() == roomID; });
  if (found == m_ItemList.end() || !m_HintEffect) return;
  const engine::Ref<PaintController> controller = PaintController::InstanceNotAutoCreate();
  const glm::vec3 world =
      controller ? controller->GetNode().TransformPoint((*found)->m_LocalPosition) : (*found)->m_LocalPosition;
  engine::Node& effect = m_HintEffect->GetNode();
  // The effect moves to the number but keeps its own depth.
  effect.SetWorldPosition({world.x, world.y, effect.WorldPosition().z});
  const float zoom = controller ? controller->GetNode().LocalScale().x : 1;
  // The effect gets the picture's zoom multiplied in: a number of scale 0.5 at zoom 4 gives 2.
  effect.SetLocalScale(glm::vec3((*found)->m_LocalScale * zoom));
  m_HintEffect->Play();
}

// Finds a number's corners in world space. RebuildMesh records them in the picture's own space, so
// they are transformed here, and both outputs are zero whenever the result is false.
bool NumberController::GetNumCornerPos(int roomID, glm::vec3& bottomLeft, glm::vec3& topRight) const {
  bottomLeft = topRight = {0, 0, 0};
  const engine::Ref<PaintController> controller = PaintController::InstanceNotAutoCreate();
  if (!controller) return false;
  const auto found = std::find_if(m_ItemList.begin(), m_ItemList.end(),
                                  [&](const NumberItem* item) { return item->roomID() == roomID; });
  if (found == m_ItemList.end()) return false;
  const auto corners = (*found)->GetTextWorldCorners();
  if (!corners) return false;
  bottomLeft = controller->GetNode().TransformPoint(corners->first);
  topRight = controller->GetNode().TransformPoint(corners->second);
  return true;
}

void NumberController::LateUpdate() {
  // A highlight changes only thresholds: they are written into the vertices built before, which costs a fraction
  // of building them again.
  for (const NumberItem* item : m_ItemList) {
    if (item->meshDirty) {
      // One changed item is enough to set the flag; RefreshThresholds finds the others itself.
      m_ThresholdsDirty = true;
      break;
    }
  }
}

void NumberController::OnCameraPreRender(engine::Camera& camera) {
  // Other cameras are skipped. While the root is hidden the dirty flags stay set, and the work is
  // done once it is visible again.
  if (engine::Camera::Main().Get() != &camera || !m_NumberRoot || !m_NumberRoot->ActiveInHierarchy()) return;
  const engine::Ref<PaintController> controller = PaintController::InstanceNotAutoCreate();
  if (!controller) return;
  const glm::mat4& matrix = controller->LocalToWorld();
  // Vertices are stored in the picture's own space, so panning or zooming needs only this matrix
  // and no rebuild.
  if (matrix != m_LastMoveMatrix) {
    m_LastMoveMatrix = matrix;
    engine::ShaderGlobals::SetMatrix("_AreaNumberMoveMatrix", m_LastMoveMatrix);
  }
  if (m_MeshDirty) {
    // A rebuild writes the thresholds as well, so it takes the place of a refresh when both flags
    // are set.
    RebuildMesh();
  } else if (m_ThresholdsDirty) {
    RefreshThresholds();
  }
  // Runs on each pass, even with clean meshes, because the zoom changes without setting either
  // flag.
  LimitToShown();
  // Glyph pages upload what was drawn on them since the last frame.
  for (auto& [index, page] : m_Pages) {
    if (page.renderer) page.renderer->GetMaterial()->SetTexture("_MainTex", engine::GlyphPageTexture(index));
  }
}

// Creates a page's node, mesh and renderer the first time one of its glyphs is needed; later
// rebuilds reuse them.
NumberController::Page& NumberController::PageOf(int index) {
  Page& page = m_Pages[index];
  if (!page.node) {
    page.node = engine::Node::Create("NumberPage" + std::to_string(index), m_NumberRoot);
    page.node->SetLayer(m_NumberRoot->Layer());
    page.mesh = engine::Mesh::Create();
    page.renderer = page.node->AddComponent<engine::MeshRenderer>();
    page.renderer->SetMesh(page.mesh);
    page.renderer->SetSharedMaterial(m_NumberMat);
    page.renderer->SetSortingOrder(kNumberSortingOrder);
  }
  return page;
}

// Lays out the quads of all items anew. m_Quads records the page and first vertex of each quad in
// item order, and each item remembers its range there, which is how RefreshThresholds finds its
// vertices again.
void NumberController::RebuildMesh() {
  m_MeshDirty = false;
  m_ThresholdsDirty = false;
  m_Quads.clear();
  std::map<int, std::vector<engine::Vertex>> built;
  std::map<int, std::vector<std::pair<float, uint32_t>>> owned;
  // Each page's vertices are counted first: the meshes keep them as long as the picture is open, and a vector
  // grown one quad at a time holds up to twice what it needs.
  std::map<int, size_t> quadsOnPage;
  for (NumberItem* item : m_ItemList) {
    for (const engine::GlyphQuad& quad : NumberGlyphs::Of(item->Text())) ++quadsOnPage[quad.page];
  }
  for (const auto& [page, count] : quadsOnPage) {
    built[page].reserve(count * kQuadCorners);
    owned[page].reserve(count);
  }
  // Converts glyph layout units to the picture's units, so that an item of scale 1 has an em of
  // kEmAtScaleOne.
  const float unit = kEmAtScaleOne / NumberGlyphs::kLayoutSize;
  for (NumberItem* item : m_ItemList) {
    item->meshDirty = false;
    const std::vector<engine::GlyphQuad>& quads = NumberGlyphs::Of(item->Text());
    // If the first item has two quads and the second has one, their ranges start at 0 and 2.
    item->meshQuadFirst = static_cast<uint32_t>(m_Quads.size());
    item->meshQuadCount = static_cast<uint32_t>(quads.size());
    const float scale = item->m_LocalScale * unit;
    // The bounds start inside out, so the first corner sets both.
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const engine::GlyphQuad& quad : quads) {
      std::vector<engine::Vertex>& vertices = built[quad.page];
      const auto base = static_cast<uint32_t>(vertices.size());
      m_Quads.push_back({quad.page, base});
      owned[quad.page].emplace_back(item->GetInitFadeFactor(), base);
      for (const engine::TextVertex& corner : quad.corners) {
        const glm::vec2 position = glm::vec2(item->m_LocalPosition) + corner.position * scale;
        lo = glm::min(lo, position);
        hi = glm::max(hi, position);
        // The glyph's own threshold goes into uv1.x, while uv1.y starts at 0; OrderByThreshold
        // later reads the number's fade threshold from uv1.y.
        vertices.push_back({glm::vec3(position, 0), corner.uv, kNumberColor, glm::vec4(corner.threshold, 0, 0, 0), {}});
      }
      // The base was taken before the corners were added, so this span covers just the quad
      // appended last.
      item->numMeshEffect.ModifyMesh(std::span<engine::Vertex>(vertices).subspan(base));
    }
    // Without glyphs the bounds would still hold their starting values, so no corners are
    // recorded.
    if (!quads.empty()) item->SetTextCorners({glm::vec3(lo, 0), glm::vec3(hi, 0)});
  }
  // Pages that no longer hold a glyph are emptied but kept, so that PageOf can fill them again.
  for (auto& [index, page] : m_Pages) {
    if (built.contains(index)) continue;
    page.mesh->Clear();
    page.byOwnThreshold.clear();
    page.drawnThresholds.clear();
  }
  for (auto& [index, vertices] : built) {
    Page& page = PageOf(index);
    page.mesh->SetVertices(std::move(vertices));
    // The items ascend by size, so their own thresholds descend, but for those shown at every zoom.
    std::vector<std::pair<float, uint32_t>>& quads = owned[index];
    std::reverse(quads.begin(), quads.end());
    // Sizes in ascending order with thresholds 0.35, 0.2, 0, 0.02 reverse to 0.02, 0, 0.2, 0.35,
    // and moving the zeros to the front gives 0, 0.02, 0.2, 0.35.
    std::stable_partition(quads.begin(), quads.end(), [](const auto& quad) { return quad.first <= 0; });
    // The pairs compare by vertex base when thresholds are equal, so the result is ordered by
    // threshold and then by base.
    if (!std::is_sorted(quads.begin(), quads.end())) std::sort(quads.begin(), quads.end());
    page.byOwnThreshold = std::move(quads);
    // Needs the new vertices and byOwnThreshold in place, as it compares the two.
    OrderByThreshold(page);
  }
}

void NumberController::RefreshThresholds() {
  m_ThresholdsDirty = false;
  std::map<int, std::span<engine::Vertex>> edited;
  for (NumberItem* item : m_ItemList) {
    if (!item->meshDirty) continue;
    item->meshDirty = false;
    for (uint32_t q = item->meshQuadFirst; q < item->meshQuadFirst + item->meshQuadCount && q < m_Quads.size(); ++q) {
      const QuadAt& at = m_Quads[q];
      auto page = edited.find(at.page);
      if (page == edited.end()) {
        const auto found = m_Pages.find(at.page);
        if (found == m_Pages.end()) continue;
        // Each page's vertices are requested once, when its first changed quad turns up.
        page = edited.emplace(at.page, found->second.mesh->EditVertices()).first;
      }
      if (at.base + kQuadCorners <= page->second.size()) {
        item->numMeshEffect.ModifyMesh(page->second.subspan(at.base, kQuadCorners));
      }
    }
  }
  // Only pages that were edited are reordered, and only after all their thresholds are final.
  for (const auto& [index, vertices] : edited) OrderByThreshold(m_Pages.at(index));
}

void NumberController::OrderByThreshold(Page& page) {
  // Only a highlight moves thresholds off their own values: those quads are sorted alone and merged with the rest,
  // which keep their order.
  const std::vector<engine::Vertex>& vertices = page.mesh->Vertices();
  const auto threshold = [&](uint32_t base) { return base < vertices.size() ? vertices[base].uv1.y : 0.f; };
  std::vector<uint32_t> moved, kept;
  kept.reserve(page.byOwnThreshold.size());
  // Exact comparison is enough: a quad that differs in any way merely goes to the moved list,
  // which is sorted by its current threshold.
  for (const auto& [own, base] : page.byOwnThreshold) (threshold(base) == own ? kept : moved).push_back(base);
  const auto lower = [&](uint32_t a, uint32_t b) { return threshold(a) < threshold(b); };
  std::stable_sort(moved.begin(), moved.end(), lower);
  std::vector<uint32_t> order(moved.size() + kept.size());
  // Both lists ascend: moved 0, 0 and kept 0.02, 0.35 merge to 0, 0, 0.02, 0.35.
  std::merge(moved.begin(), moved.end(), kept.begin(), kept.end(), order.begin(), lower);
  std::vector<uint32_t> indices;
  indices.reserve(order.size() * kQuadIndices);
  page.drawnThresholds.clear();
  page.drawnThresholds.reserve(order.size());
  for (const uint32_t base : order) {
    // Two triangles per quad: base 4 gives 4, 5, 6 and 6, 7, 4. Entry i of drawnThresholds belongs
    // to the i-th group of six indices, and LimitToShown depends on that match.
    indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
    page.drawnThresholds.push_back(threshold(base));
  }
  page.mesh->SetIndices(std::move(indices));
}

void NumberController::LimitToShown() {
  const float below = ShownBelow(engine::ShaderGlobals::GetVector("_PaintScaleParams"));
  for (auto& [index, page] : m_Pages) {
    const auto& thresholds = page.drawnThresholds;
    // Counts the thresholds strictly under the limit. With 0, 0.02, 0.2, 0.35 and a limit of
    // 0.133, two quads or 12 indices are drawn; an infinite limit draws them all.
    const auto shown = std::lower_bound(thresholds.begin(), thresholds.end(), below) - thresholds.begin();
    page.mesh->SetDrawnIndexCount(static_cast<int>(shown) * kQuadIndices);
  }
}

}  // namespace Tessary
