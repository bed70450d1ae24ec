#pragma once

#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "framework/extensions/static_tool.h"

namespace engine {
class Canvas;
}

namespace Game::UI {

/// The canvas and hierarchy functions that the window manager's depth and mask rules stand on. Each does nothing,
/// or answers none, for a missing node. Main thread only.
class UITools {
 public:
  template <typename T>
  static engine::Ref<T> GetOrAddComponent(engine::Ref<engine::Node> node) {
    return CFrameWork::StaticTool::GetOrAddComponent<T>(node);
  }
  /// The node of the root canvas above `node` (the node itself when it holds a root canvas).
  static engine::Ref<engine::Node> FindUIRoot(engine::Ref<engine::Node> node);
  static engine::Ref<engine::Node> FindDeepChild(engine::Ref<engine::Node> node, std::string_view name) {
    return CFrameWork::StaticTool::FindDeepChild(node, name);
  }
  static void AddChildToTarget(engine::Ref<engine::Node> target, engine::Ref<engine::Node> child, bool resetPosition,
                               bool setLayerFromParent) {
    CFrameWork::StaticTool::AddChildToTarget(target, child, resetPosition, setLayerFromParent);
  }
  static void SetLayer(engine::Ref<engine::Node> node, int layer) { CFrameWork::StaticTool::SetLayer(node, layer); }
  /// The same by the layer's name; nothing for an empty name or one that no layer has.
  static void SetLayer(engine::Ref<engine::Node> node, std::string_view layerName);

  /// The canvases under `node`, by ascending sorting order.
  static void GetSortedPanel(engine::Ref<engine::Node> node, bool includeInactive,
                             std::vector<engine::Ref<engine::Canvas>>& panelList) {
    CFrameWork::StaticTool::GetSortedPanel(node, includeInactive, panelList);
  }
  /// The node of the canvas with the highest (`isMax`) or lowest sorting order under `node`, or none.
  static engine::Ref<engine::Node> GetPanelDepthMaxMin(engine::Ref<engine::Node> node, bool isMax,
                                                       bool includeInactive);
  /// The canvases and the render-order parts under `node`, each list by ascending order when `sort` is set.
  static void GetRenderOrderObj(engine::Ref<engine::Node> node, bool includeInactive, bool sort,
                                std::vector<engine::Ref<engine::Canvas>>& panelList,
                                std::vector<CFrameWork::IRenderOrder*>& renderOrderList);
  /// The highest sorting order of the canvases and render-order parts under `node`, or -1 when there are none.
  static int GetTargetMaxPanelDepth(engine::Ref<engine::Node> node, bool includeInactive);
  /// Renumbers every canvas and render-order part under `node`, inactive ones included, in the order of their
  /// current sorting orders: `minDepth`, `minDepth` + 1, ...
  static void SetTargetMinPanelDepth(engine::Ref<engine::Node> node, int minDepth);
  /// Stretches the node over its parent.
  static void FillInCanvas(engine::Ref<engine::Node> node) { CFrameWork::StaticTool::FillInCanvas(node); }
  /// The background mask of a window: its "_WindowBg" anywhere inside it, or a new one under the window's canvas
  /// of the lowest order (or the window itself), drawn first, stretched, black with alpha 0 when `isTransparent`
  /// and `alpha` otherwise. `isNew` tells which.
  static engine::Ref<engine::Node> AddBgColliderToTarget(engine::Ref<engine::Node> node, bool isTransparent,
                                                         float alpha, bool& isNew);

  static constexpr std::string_view kWindowBgName = "_WindowBg";
};

}  // namespace Game::UI
