/*
 * Finds canvases under a node, reads and renumbers their sorting orders together with those of
 * render-order parts, and puts a background mask behind a window. Walking the tree is left to
 * StaticTool; the work here is to merge, compare and number what it finds. Lists are passed in by
 * the caller and refilled, so they can be reused between calls.
 */
#include "framework/ui/ui_tools.h"

#include <algorithm>

#include "engine/core/color.h"
#include "engine/core/layers.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/ui_image.h"
#include "framework/pools/collection_pools.h"

namespace Game::UI {

engine::Ref<engine::Node> UITools::FindUIRoot(engine::Ref<engine::Node> node) {
  if (!node) return {};
  // Of takes a reference, so the node must be tested first.
  engine::Canvas* canvas = engine::Canvas::Of(*node);
  return canvas ? canvas->RootCanvas().NodeRef() : engine::Ref<engine::Node>();
}

void UITools::SetLayer(engine::Ref<engine::Node> node, std::string_view layerName) {
  if (layerName.empty()) return;
  // A name that no layer has would give the impossible layer -1; the hierarchy keeps its layers instead.
  if (const int layer = engine::Layers::NameToLayer(layerName); layer >= 0) SetLayer(node, layer);
}

engine::Ref<engine::Node> UITools::GetPanelDepthMaxMin(engine::Ref<engine::Node> node, bool isMax,
                                                       bool includeInactive) {
  std::vector<engine::Ref<engine::Canvas>> panels;
  GetSortedPanel(node, includeInactive, panels);
  // The list is in ascending order, so its two ends are the lowest and the highest canvas.
  if (panels.empty()) return {};
  return (isMax ? panels.back() : panels.front())->NodeRef();
}

void UITools::GetRenderOrderObj(engine::Ref<engine::Node> node, bool includeInactive, bool sort,
                                std::vector<engine::Ref<engine::Canvas>>& panelList,
                                std::vector<CFrameWork::IRenderOrder*>& renderOrderList) {
  // Cleared even for a missing node, so a reused list cannot keep canvases from an earlier call.
  panelList.clear();
  if (node) panelList = node->GetComponentsInChildren<engine::Canvas>(includeInactive);
  if (sort) {
    std::stable_sort(panelList.begin(), panelList.end(),
                     [](const auto& a, const auto& b) { return a->SortingOrder() < b->SortingOrder(); });
  }
  CFrameWork::StaticTool::GetRenderOrderObj(node, includeInactive, sort, renderOrderList);
}

int UITools::GetTargetMaxPanelDepth(engine::Ref<engine::Node> node, bool includeInactive) {
  // Borrowed lists must go back to their pools, so any early return added below has to push them
  // first.
  auto panels = ListPool<engine::Ref<engine::Canvas>>::Pop();
  auto orders = ListPool<CFrameWork::IRenderOrder*>::Pop();
  GetRenderOrderObj(node, includeInactive, false, *panels, *orders);
  // Being the answer for an empty tree, -1 is also the least this can return.
  int most = -1;
  for (const auto& panel : *panels) most = std::max(most, panel->SortingOrder());
  for (const CFrameWork::IRenderOrder* order : *orders) most = std::max(most, order->sortingOrder());
  ListPool<engine::Ref<engine::Canvas>>::Push(std::move(panels));
  ListPool<CFrameWork::IRenderOrder*>::Push(std::move(orders));
  return most;
}

void UITools::SetTargetMinPanelDepth(engine::Ref<engine::Node> node, int minDepth) {
  std::vector<engine::Ref<engine::Canvas>> panels;
  std::vector<CFrameWork::IRenderOrder*> orders;
  // Left unsorted here, because the two lists are merged before they are sorted.
  GetRenderOrderObj(node, true, false, panels, orders);
  // One list of both kinds, in the order they are drawn now; a stable sort keeps ties in tree order.
  struct Entry {
    // Holds the number read before any renumbering. Exactly one of the two pointers below is set.
    int order;
    engine::Canvas* canvas;
    CFrameWork::IRenderOrder* part;
  };
  std::vector<Entry> entries;
  for (const auto& panel : panels) entries.push_back({panel->SortingOrder(), panel.Get(), nullptr});
  for (CFrameWork::IRenderOrder* order : orders) entries.push_back({order->sortingOrder(), nullptr, order});
  // At equal orders canvases come before parts, as they were added first. Entries at 5, 5 and 9
  // with a `minDepth` of 20 become 20, 21 and 22, so ties end up with distinct numbers.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
  int depth = minDepth;
  for (const Entry& entry : entries) {
    if (entry.canvas) entry.canvas->SetSortingOrder(depth);
    if (entry.part) entry.part->sortingOrder(depth);
    ++depth;
  }
}

engine::Ref<engine::Node> UITools::AddBgColliderToTarget(engine::Ref<engine::Node> node, bool isTransparent,
                                                         float alpha, bool& isNew) {
  isNew = false;
  if (!node) return {};
  // An existing mask is returned as it is: `isTransparent` and `alpha` apply only to a new one.
  if (engine::Ref<engine::Node> existing = node->FindDescendant(kWindowBgName)) return existing;
  engine::Ref<engine::Node> parent = GetPanelDepthMaxMin(node, false, true);
  if (!parent) parent = node;
  engine::Ref<engine::Node> mask = engine::Node::Create(std::string(kWindowBgName));
  AddChildToTarget(parent, mask, true, true);
  // The first sibling is drawn before the others, which keeps the mask behind the window's
  // content.
  mask->SetAsFirstSibling();
  FillInCanvas(mask);
  engine::Ref<engine::UIImage> image = mask->AddComponent<engine::UIImage>();
  image->SetColor(engine::Color::kBlack.WithAlpha(isTransparent ? 0 : alpha));
  isNew = true;
  return mask;
}

}  // namespace Game::UI
