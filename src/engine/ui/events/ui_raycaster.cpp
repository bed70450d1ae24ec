#include "engine/ui/events/ui_raycaster.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "engine/scene/component_cast.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/rect_mask.h"
#include "engine/ui/events/rect_utility.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {
namespace {

/// Clearly outside: by more than the rounding of the per-graphic test, which decides the points near the edge.
bool ClippedAway(const Rect& clip, glm::vec2 world_point) {
  constexpr float kMargin = 0.01f;
  return world_point.x < clip.min.x - kMargin || world_point.y < clip.min.y - kMargin ||
         world_point.x > clip.max().x + kMargin || world_point.y > clip.max().y + kMargin;
}

struct Hit {
  RaycastResult result;
  int canvas_index;
};

class Raycaster {
 public:
  explicit Raycaster(glm::vec2 screen_point) : screen_point_(screen_point) {}

  void Visit(const Node& node, const Canvas* canvas, int canvas_index, bool blocks, std::optional<Rect> clip,
             glm::vec3 world_point = {}) {
    if (!node.ActiveInHierarchy()) return;
    bool masked = false;
    for (size_t i = 0; i < node.ComponentCount(); ++i) {
      Component& component = node.ComponentAt(i);
      if (!component.Enabled() || component.IsDestroying()) continue;
      if (auto* found = ComponentCast<Canvas>(&component)) {
        // A canvas of its own order starts a new drawing group; a plain nested one draws with its parent's.
        if (!canvas || found->IsRoot() || found->OverrideSorting()) {
          canvas = found;
          canvas_index = next_canvas_++;
          world_point = canvas->ScreenToWorld(screen_point_);
        }
      } else if (auto* group = ComponentCast<CanvasGroup>(&component)) {
        blocks = group->IgnoreParentGroups() ? group->BlocksRaycasts() : blocks && group->BlocksRaycasts();
      } else if (auto* mask = ComponentCast<RectMask>(&component)) {
        clip = clip ? Intersect(*clip, mask->WorldRect()) : mask->WorldRect();
        masked = true;
      }
    }
    // A graphic can only be hit inside its clip, where the ray crosses it at the point's world x and y. A subtree
    // clipped away from the point holds no hit and is skipped; the hits found keep their order.
    if (masked && canvas && ClippedAway(*clip, glm::vec2(world_point))) return;
    if (canvas) {
      for (size_t i = 0; i < node.ComponentCount(); ++i) {
        if (auto* graphic = ComponentCast<Graphic>(&node.ComponentAt(i)))
          Test(*graphic, *canvas, canvas_index, blocks, clip, world_point);
      }
    }
    for (size_t i = 0; i < node.ChildCount(); ++i) {
      Visit(node.ChildAt(i), canvas, canvas_index, blocks, clip, world_point);
    }
  }

  std::vector<RaycastResult> Sorted() {
    std::stable_sort(hits_.begin(), hits_.end(), [](const Hit& a, const Hit& b) {
      return std::tie(a.result.sorting_order, a.canvas_index, a.result.depth) >
             std::tie(b.result.sorting_order, b.canvas_index, b.result.depth);
    });
    std::vector<RaycastResult> results;
    results.reserve(hits_.size());
    for (Hit& hit : hits_) results.push_back(std::move(hit.result));
    return results;
  }

 private:
  /// `world_point` is the screen point on the canvas's plane.
  void Test(Graphic& graphic, const Canvas& canvas, int canvas_index, bool blocks, const std::optional<Rect>& clip,
            glm::vec3 world_point) {
    const int depth = next_depth_++;  // Every graphic takes a place in the drawing order, hit or not.
    if (!blocks || !graphic.IsActiveAndEnabled() || graphic.IsDestroying() || !graphic.RaycastTarget()) return;
    const Node& node = graphic.GetNode();
    const std::optional<glm::vec3> local = RayToLocalPlane(node, world_point);
    if (!local) return;
    const glm::vec3 world = node.TransformPoint(*local);
    if (!ClipAllows(clip, glm::vec2(world)) || !graphic.IsRaycastLocationValid(world)) return;
    RaycastResult result;
    result.node = Ref<Node>(const_cast<Node*>(&node));
    result.graphic = Ref<Graphic>(&graphic);
    result.sorting_order = canvas.SortingOrder();
    result.depth = depth;
    result.world_position = world;
    result.screen_position = screen_point_;
    hits_.push_back(Hit{std::move(result), canvas_index});
  }

  glm::vec2 screen_point_;
  int next_canvas_ = 0;
  int next_depth_ = 0;
  std::vector<Hit> hits_;
};

}  // namespace

bool RaycastResult::IsValid() const { return static_cast<bool>(node); }

std::vector<RaycastResult> RaycastUI(glm::vec2 screen_point) {
  Raycaster raycaster(screen_point);
  Scenes::ForEachRoot([&raycaster](Node& root) { raycaster.Visit(root, nullptr, -1, true, std::nullopt); });
  return raycaster.Sorted();
}

}  // namespace engine
