#include "engine/ui/events/ui_raycaster.h"

#include <algorithm>
#include <optional>
#include <span>
#include <tuple>

#include "engine/scene/component_cast.h"
#include "engine/scene/node.h"
#include "engine/scene/tree_version.h"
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

/// What a hit test needs of the active tree, in tree order: each node that holds a canvas, a canvas group, a mask or a
/// graphic, with those components and where its subtree ends. It is made again only when the tree's structure
/// changes, so that the hit test of a frame in which only positions changed (a list coasting under a still mouse)
/// touches no other node.
struct Outline {
  struct Part {
    Component* component;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    RectMask* mask = nullptr;
    Graphic* graphic = nullptr;
  };
  struct Step {
    uint32_t first_part;
    uint32_t part_count;
    uint32_t end;  ///< The first step past the node's subtree.
  };

  void Add(const Node& node) {
    if (!node.ActiveInHierarchy()) return;
    const size_t first = parts.size();
    for (size_t i = 0; i < node.ComponentCount(); ++i) {
      Component& component = node.ComponentAt(i);
      Part part{&component, ComponentCast<Canvas>(&component), ComponentCast<CanvasGroup>(&component),
                ComponentCast<RectMask>(&component), ComponentCast<Graphic>(&component)};
      if (part.canvas || part.group || part.mask || part.graphic) parts.push_back(part);
    }
    const size_t at = steps.size();
    const bool holds = parts.size() > first;
    if (holds) {
      steps.push_back({static_cast<uint32_t>(first), static_cast<uint32_t>(parts.size() - first), 0});
    }
    for (size_t i = 0; i < node.ChildCount(); ++i) Add(node.ChildAt(i));
    if (holds) steps[at].end = static_cast<uint32_t>(steps.size());
  }

  std::vector<Step> steps;
  std::vector<Part> parts;
  uint64_t made_at = 0;
};

const Outline& TreeOutline() {
  static Outline outline;
  if (outline.made_at == StructureVersion()) return outline;
  outline.steps.clear();
  outline.parts.clear();
  Scenes::ForEachRoot([](Node& root) { outline.Add(root); });
  outline.made_at = StructureVersion();
  return outline;
}

class Raycaster {
 public:
  explicit Raycaster(glm::vec2 screen_point) : screen_point_(screen_point) {}

  /// Goes through the outline as a walk down the tree would: what a node's canvas, groups and masks set holds for its
  /// subtree, and a subtree clipped away from the point holds no hit and is skipped; the hits found keep their order.
  void Run(const Outline& outline) {
    struct Scope {
      uint32_t end;
      State state;
    };
    std::vector<Scope> open;
    State state;
    for (uint32_t i = 0; i < outline.steps.size();) {
      while (!open.empty() && open.back().end <= i) {
        state = open.back().state;
        open.pop_back();
      }
      const Outline::Step& step = outline.steps[i];
      open.push_back({step.end, state});
      const std::span<const Outline::Part> parts(outline.parts.data() + step.first_part, step.part_count);
      bool masked = false;
      for (const Outline::Part& part : parts) {
        if (!part.component->Enabled() || part.component->IsDestroying()) continue;
        if (const Canvas* found = part.canvas) {
          // A canvas of its own order starts a new drawing group; a plain nested one draws with its parent's.
          if (!state.canvas || found->IsRoot() || found->OverrideSorting()) {
            state.canvas = found;
            state.canvas_index = next_canvas_++;
            state.world_point = found->ScreenToWorld(screen_point_);
          }
        } else if (const CanvasGroup* group = part.group) {
          state.blocks =
              group->IgnoreParentGroups() ? group->BlocksRaycasts() : state.blocks && group->BlocksRaycasts();
        } else if (const RectMask* mask = part.mask) {
          state.clip = state.clip ? Intersect(*state.clip, mask->WorldRect()) : mask->WorldRect();
          masked = true;
        }
      }
      // A graphic can only be hit inside its clip, where the ray crosses it at the point's world x and y.
      if (masked && state.canvas && ClippedAway(*state.clip, glm::vec2(state.world_point))) {
        i = step.end;
        continue;
      }
      if (state.canvas) {
        for (const Outline::Part& part : parts) {
          if (part.graphic) Test(*part.graphic, state);
        }
      }
      ++i;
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
  /// What holds at a node for its subtree. `world_point` is the screen point on the canvas's plane.
  struct State {
    const Canvas* canvas = nullptr;
    int canvas_index = -1;
    bool blocks = true;
    std::optional<Rect> clip;
    glm::vec3 world_point{};
  };

  void Test(Graphic& graphic, const State& state) {
    const Canvas& canvas = *state.canvas;
    const std::optional<Rect>& clip = state.clip;
    const glm::vec3 world_point = state.world_point;
    const int depth = next_depth_++;  // Every graphic takes a place in the drawing order, hit or not.
    if (!state.blocks || !graphic.IsActiveAndEnabled() || graphic.IsDestroying() || !graphic.RaycastTarget()) return;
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
    hits_.push_back(Hit{std::move(result), state.canvas_index});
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
  raycaster.Run(TreeOutline());
  return raycaster.Sorted();
}

}  // namespace engine
