#include "engine/render/render_system.h"

#include <algorithm>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/frame_digest.h"
#include "engine/render/gl_state.h"
#include "engine/render/gpu.h"
#include "engine/render/graphics.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/scene/component_cast.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "engine/scene/tree_version.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_renderer.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace engine {
namespace {

/// Every T on the active nodes of every scene, in tree order. The frame asks for them several times, and a list that
/// moves changes none of them, so they are found again only when the tree's structure has changed since.
template <typename T>
const std::vector<T*>& AllInScenes() {
  static uint64_t found_at = 0;
  static std::vector<T*> found;
  if (found_at == StructureVersion()) return found;
  found.clear();
  Scenes::ForEachRoot([&](Node& root) {
    root.Walk(false, [&](const Node& node) {
      for (size_t i = 0; i < node.ComponentCount(); ++i) {
        if (T* component = ComponentCast<T>(&node.ComponentAt(i))) found.push_back(component);
      }
      return true;
    });
  });
  found_at = StructureVersion();
  return found;
}

/// Visits every T on the active nodes of every scene, in tree order, but those marked for destruction.
template <typename T, typename F>
void ForEachInScenes(F&& visit) {
  for (T* component : AllInScenes<T>()) {
    if (!component->IsDestroying()) visit(*component);
  }
}

std::vector<Canvas*> RootCanvases() {
  std::vector<Canvas*> canvases;
  ForEachInScenes<Canvas>([&](Canvas& canvas) {
    if (canvas.Enabled() && canvas.IsRoot()) canvases.push_back(&canvas);
  });
  return canvases;
}

/// Whether a canvas is left to a camera, which draws it when it draws (every frame, on demand, or not while off).
/// A screen-space canvas without a camera goes over the screen.
bool DrawnByCamera(const Canvas& canvas) {
  return canvas.Mode() != Canvas::RenderMode::ScreenSpaceOverlay && canvas.WorldCamera();
}

/// The camera's viewport in framebuffer pixels of where it draws.
IntRect FramebufferRect(const Camera& camera) {
  const IntRect logical = camera.PixelRect();
  if (camera.TargetTexture()) return logical;
  const Window* window = Window::Current();
  const IntRect screen = window ? window->ScreenViewport() : IntRect{0, 0, logical.width, logical.height};
  const glm::vec2 scale = glm::vec2(screen.width, screen.height) / glm::max(Screen::Size(), glm::vec2(1));
  const int x = screen.x + static_cast<int>(std::lround(logical.x * scale.x));
  const int y = screen.y + static_cast<int>(std::lround(logical.y * scale.y));
  return {x, y, static_cast<int>(std::lround(logical.width * scale.x)),
          static_cast<int>(std::lround(logical.height * scale.y))};
}

void ClearRect(const IntRect& rect, Color color, bool clear_color) {
  detail::FrameDigest::Add(rect);
  detail::FrameDigest::Add(color);
  detail::FrameDigest::Add(clear_color);
  if (detail::FrameDigest::Rehearsing()) return;
  glEnable(GL_SCISSOR_TEST);
  glScissor(rect.x, rect.y, rect.width, rect.height);
  glClearColor(color.r, color.g, color.b, color.a);
  glClearDepthf(1);
  glClearStencil(0);
  glClear((clear_color ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

void DrawScreenOverlays(const std::vector<Canvas*>& canvases) {
  std::vector<CanvasLayer> layers;
  for (Canvas* canvas : canvases) {
    if (!DrawnByCamera(*canvas) && canvas->Mode() != Canvas::RenderMode::WorldSpace) {
      CanvasRenderer::Collect(*canvas, layers);
    }
  }
  if (layers.empty()) return;
  CanvasRenderer::Sort(layers);
  RenderTarget::SetActive({});
  const Window* window = Window::Current();
  const IntRect viewport = window ? window->ScreenViewport() : IntRect{};
  for (const CanvasLayer& layer : layers) {
    CanvasRenderer::Draw(layer, CanvasRenderer::ScreenSpaceProjection(*layer.root), viewport);
  }
}

/// The cameras whose listeners a rehearsal let hear them this frame.
std::vector<uint64_t> listened_cameras;

}  // namespace

namespace detail {

void RenderCamera(Camera& camera) {
  if (!Gpu::Ready()) return;
  const bool rehearsing = FrameDigest::Rehearsing();
  // A camera's listeners hear it once a frame, in the rehearsal when there is one, and do their own drawing and
  // uploads for real: those change what the digest sees.
  const bool listened =
      std::find(listened_cameras.begin(), listened_cameras.end(), camera.InstanceId()) != listened_cameras.end();
  if (!listened) {
    FrameDigest::Suspend live;
    Camera::PreCull().Raise(camera);
    Camera::PreRender().Raise(camera);
  }
  {
    ActiveTargetScope scope(camera.TargetTexture());
    const IntRect viewport = FramebufferRect(camera);
    if (camera.GetClearFlags() != Camera::ClearFlags::Nothing) {
      ClearRect(viewport, camera.BackgroundColor(), camera.GetClearFlags() == Camera::ClearFlags::SolidColor);
    }
    FrameDigest::Add(viewport);
    if (!rehearsing) glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    const glm::mat4 view_projection = camera.ViewProjection();

    // World renderers and the canvases that this camera shows, sorted together by layer and order.
    struct Item {
      int layer;
      int order;
      float distance;
      Renderer* renderer;
      const CanvasLayer* canvas;
    };
    std::vector<Item> items;
    const glm::mat4 view = camera.ViewMatrix();
    ForEachInScenes<Renderer>([&](Renderer& renderer) {
      if (!renderer.Enabled() || !camera.Sees(renderer.GetNode().Layer())) return;
      const float distance = -(view * glm::vec4(renderer.WorldBounds().center(), 1)).z;
      items.push_back({renderer.SortingLayerValue(), renderer.SortingOrder(), distance, &renderer, nullptr});
    });
    std::vector<CanvasLayer> layers;
    for (Canvas* canvas : RootCanvases()) {
      if (canvas->Mode() != Canvas::RenderMode::ScreenSpaceOverlay && canvas->WorldCamera().Get() == &camera &&
          camera.Sees(canvas->GetNode().Layer())) {
        CanvasRenderer::Collect(*canvas, layers);
      }
    }
    for (const CanvasLayer& layer : layers) items.push_back({0, layer.sorting_order, 0, nullptr, &layer});
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
      if (a.layer != b.layer) return a.layer < b.layer;
      if (a.order != b.order) return a.order < b.order;
      return a.distance > b.distance;
    });
    for (const Item& item : items) {
      if (item.renderer) {
        item.renderer->Draw(view_projection);
      } else if (item.canvas->root->Mode() == Canvas::RenderMode::WorldSpace) {
        CanvasRenderer::Draw(*item.canvas, view_projection, viewport);
      } else {
        CanvasRenderer::Draw(*item.canvas, CanvasRenderer::ScreenSpaceProjection(*item.canvas->root), viewport);
      }
    }
  }
  if (!listened) {
    FrameDigest::Suspend live;
    Camera::PostRender().Raise(camera);
    if (rehearsing) listened_cameras.push_back(camera.InstanceId());
  }
}

}  // namespace detail

Ref<RenderSystem> RenderSystem::Install() {
  Ref<RenderSystem> system = New<RenderSystem>();
  system->SetName("RenderSystem");
  Frame::AddSystem(Frame::Phase::Draw, system, [system] {
    if (RenderSystem* live = system.Get()) live->RunFrame();
  });
  // The next shared page of thumbnails is made while no list moves and no finger is down, not when a flung list
  // fills the last slot; the first one while the screen stands still, as the splash does before the home.
  Frame::AddSystem(Frame::Phase::EndOfFrame, system, [system] {
    const RenderSystem* live = system.Get();
    if (!ScrollRect::AnyInMotion() && !Input::AnyFingerDown()) Texture::MakeSharedPageAhead(live && live->still_);
  });
  return system;
}

void RenderSystem::RunFrame() {
  Window* window = Window::Current();
  if (!window || !Gpu::Ready()) return;
  if (!drawing_ || window->Minimized()) {
    window->Pace();
    return;
  }
  // Once a frame came out as its forerunner, the screen is still: each frame is then first rehearsed, and one that
  // would draw what is shown already leaves the screen as it is.
  const bool shown_lost = window->TakeShownLost();
  if (still_ && !shown_lost) {
    detail::FrameDigest::Begin(true);
    DrawFrame();
    if (detail::FrameDigest::End() == shown_digest_) {
      listened_cameras.clear();
      window->Pace();
      return;
    }
  }
  detail::FrameDigest::Begin(false);
  DrawFrame();
  listened_cameras.clear();
  const uint64_t digest = detail::FrameDigest::End();
  still_ = digest == shown_digest_ && !shown_lost;
  shown_digest_ = digest;
  window->Present();
}

void RenderSystem::DrawFrame() {
  if (!Gpu::Ready()) return;
  const bool rehearsing = detail::FrameDigest::Rehearsing();
  if (!rehearsing) {
    Gpu::ResetStats();
    RenderTarget::TrimPool();
  }
  const Ref<RenderTarget> saved = RenderTarget::Active();
  // The bars around a letterboxed screen, and whatever no camera covers.
  if (!rehearsing) glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (const Window* window = Window::Current()) {
    const glm::ivec2 drawable = window->DrawableSize();
    ClearRect({0, 0, drawable.x, drawable.y}, Color::kBlack, true);
  }
  const std::vector<Canvas*> canvases = RootCanvases();
  std::vector<Ref<Camera>> cameras;  // A camera's handlers may destroy another camera.
  for (Camera* camera : Camera::AllEnabled()) cameras.emplace_back(camera);
  for (const Ref<Camera>& camera : cameras) {
    if (Camera* alive = camera.Get()) detail::RenderCamera(*alive);
  }
  DrawScreenOverlays(canvases);
  RenderTarget::SetActive(saved);
  if (!rehearsing) detail::CheckGl("frame");
}

Result<Image> RenderSystem::Capture(PixelFormat format) {
  if (!Gpu::Ready()) return Error{"screen: no GPU to draw with"};
  DrawFrame();
  return Graphics::ReadScreen(format);
}

}  // namespace engine
