/*
 * Places a canvas among those above it and maps points between screen pixels and world space. Of
 * climbs the tree to the nearest enabled canvas, and the root test, sorting order and scale factor
 * all build on it. A nested canvas passes the question of scale upwards until a root answers from
 * its own field. Update keeps a screen-space root at the origin and sized to its surface, which
 * the conversions rely on.
 */
#include "engine/ui/canvas/canvas.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/render_target.h"
#include "engine/scene/component_cast.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace engine {

ENGINE_COMPONENT(Canvas);
ENGINE_ENUM(Canvas::RenderMode, {{"ScreenSpaceOverlay", Canvas::RenderMode::ScreenSpaceOverlay},
                                 {"ScreenSpaceCamera", Canvas::RenderMode::ScreenSpaceCamera},
                                 {"WorldSpace", Canvas::RenderMode::WorldSpace}});

int Canvas::SortingOrder() const {
  // Without an override the order comes from the nearest enabled canvas above, which may itself
  // pass the question on.
  if (IsRoot() || override_sorting_) return sorting_order_;
  const Node* parent = GetNode().ParentPtr();
  const Canvas* outer = parent ? Of(*parent) : nullptr;
  return outer ? outer->SortingOrder() : sorting_order_;
}

float Canvas::ScaleFactor() const {
  if (IsRoot()) return scale_factor_;
  // A canvas that is not a root has a parent, so the dereference holds.
  const Canvas* outer = Of(*GetNode().ParentPtr());
  return outer ? outer->ScaleFactor() : scale_factor_;
}

bool Canvas::IsRoot() const {
  const Node* parent = GetNode().ParentPtr();
  // Disabled canvases above do not count: a canvas beneath only those is a root.
  return !parent || !Of(*parent);
}

Canvas& Canvas::RootCanvas() {
  Canvas* canvas = this;
  while (!canvas->IsRoot()) canvas = Of(*canvas->GetNode().ParentPtr());
  return *canvas;
}

Canvas* Canvas::Of(const Node& node) {
  for (const Node* at = &node; at; at = at->ParentPtr()) {
    for (size_t i = 0; i < at->ComponentCount(); ++i) {
      Component& component = at->ComponentAt(i);
      // The first canvas decides, as it does for every lookup of a node's component.
      if (Canvas* canvas = ComponentCast<Canvas>(&component); canvas && !component.IsDestroying()) {
        // A disabled canvas ends the search on this node only; the walk goes on at the parent.
        if (canvas->Enabled()) return canvas;
        break;
      }
    }
  }
  return nullptr;
}

namespace {

/// What a screen-space canvas spans, in pixels: the screen, or the target of the camera that draws it.
glm::vec2 SurfaceSize(const Canvas& canvas) {
  if (canvas.Mode() == Canvas::RenderMode::ScreenSpaceCamera) {
    if (const Camera* camera = canvas.WorldCamera().Get(); camera && camera->TargetTexture()) {
      return camera->PixelSize();
    }
  }
  return Screen::Size();
}

}  // namespace

glm::vec3 Canvas::ScreenToWorld(glm::vec2 screen_point) const {
  // Both screen-space modes map the screen straight onto the root canvas; a world-space canvas is seen through its
  // camera.
  const Canvas& root = const_cast<Canvas*>(this)->RootCanvas();
  // A world-space canvas whose camera reference yields null falls through to the screen mapping.
  if (root.mode_ == RenderMode::WorldSpace) {
    if (const Camera* camera = root.camera_.Get()) return camera->ScreenToWorldPoint(glm::vec3(screen_point, 0));
  }
  const float scale = ScaleFactor();
  // On a 1920x1080 surface at scale 2, pixel (1920, 1080) becomes (960, 540) - (480, 270) = (480,
  // 270), the top-right corner.
  return glm::vec3(screen_point / scale - SurfaceSize(root) / (2 * scale), 0);
}

glm::vec2 Canvas::WorldToScreen(glm::vec3 world_point) const {
  const Canvas& root = const_cast<Canvas*>(this)->RootCanvas();
  if (root.mode_ == RenderMode::WorldSpace) {
    if (const Camera* camera = root.camera_.Get()) return glm::vec2(camera->WorldToScreenPoint(world_point));
  }
  const float scale = ScaleFactor();
  // The inverse of ScreenToWorld: half the size is added back before scaling, so x = 480 returns
  // to (480 + 480) * 2 = 1920.
  return (glm::vec2(world_point) + SurfaceSize(root) / (2 * scale)) * scale;
}

void Canvas::Bind(Fields& fields) {
  fields("mode", mode_)("override_sorting", override_sorting_)("sorting_order", sorting_order_);
  fields.Optional("world_camera", camera_);
}

void Canvas::Update() {
  if (!IsRoot() || mode_ == RenderMode::WorldSpace) return;
  // The root canvas spans the screen, whatever its layout said.
  Node& node = GetNode();
  const glm::vec2 size = SurfaceSize(*this) / scale_factor_;
  if (node.SizeDelta() != size) node.SetSizeDelta(size);
  if (node.LocalPosition() != glm::vec3(0)) node.SetLocalPosition(glm::vec3(0));
}

}  // namespace engine
