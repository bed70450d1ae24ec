/*
 * Turns a group layout into an image through a camera and canvas that OnInit sets up once.
 * RenderPic_Jigsaw and RenderPic_Comic differ in their template alone; both start DoRenderPic,
 * which spreads the work over several frames: build the layout, wait for its pictures, size the
 * target, draw, read back, clean up. The flag m_IsRenderingPic guards the shared camera and
 * canvas, so a second request made meanwhile is refused. Once the flag is set, the routine's exits
 * go through Finish, which clears it and reports the image or none.
 */
#include "painting/export/save_pic_render_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_target.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "painting/export/i_render_image_object.h"

namespace Tessary {

ENGINE_COMPONENT(SavePicRenderController);

namespace {

constexpr int kHighBase = 2048;
constexpr int kLowBase = 1024;
constexpr int kHighOtherWidth = 1600;
constexpr int kLowOtherWidth = 800;
/// How near two lengths must be to count as equal when the layout's shape is told.
constexpr float kShapeTolerance = 0.01f;

// Covers the whole subtree, because the render camera's mask leaves out a node on another layer
// even if its parent is on the right one.
void SetLayerRecursively(engine::Node& node, int layer) {
  node.SetLayer(layer);
  for (size_t i = 0; i < node.ChildCount(); ++i) {
    if (engine::Node* child = node.Child(i).Get()) SetLayerRecursively(*child, layer);
  }
}

// Yields null for a layout that is gone as well as for one without the contract, so the routine
// can ask again after a wait instead of keeping an old pointer.
IRenderImageObject* RenderObjectOf(const engine::Ref<engine::Node>& layout) {
  engine::Node* node = layout.Get();
  return node ? node->GetComponentInChildren<IRenderImageObject>(true) : nullptr;
}

}  // namespace

void SavePicRenderController::OnInit() {
  // An existing name for the layer is left as it is.
  if (engine::Layers::LayerToName(kRenderLayer).empty()) (void)engine::Layers::Define(kRenderLayer, "SavePicRender");
  engine::Ref<engine::Node> cameraNode = engine::Node::Create("renderCamera", NodeRef());
  renderCamera = cameraNode->AddComponent<engine::Camera>();
  // It draws only when asked, and only the layouts placed on its canvas.
  renderCamera->SetEnabled(false);
  renderCamera->SetCullingMask(engine::Layers::MaskOf(kRenderLayer));
  renderCamera->SetClearFlags(engine::Camera::ClearFlags::SolidColor);
  renderCamera->SetBackgroundColor(engine::Color::kWhite);
  engine::Ref<engine::Node> canvasNode = engine::Node::Create("renderCanvas", NodeRef());
  canvasNode->SetLayer(kRenderLayer);
  renderCanvas = canvasNode->AddComponent<engine::Canvas>();
  renderCanvas->SetMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
  renderCanvas->SetWorldCamera(renderCamera);
}

// Keeps the layout's proportions at a fixed width. At high resolution 1000 x 500 gives 2048 x
// 1024, and 800 x 1200 gives 1600 x 2400. A very flat layout can round down to no height: 1000 x
// 0.1 gives 1600 x 0, which DoRenderPic must check for before it makes a target.
glm::ivec2 SavePicRenderController::CalcRenderSize(glm::vec2 size, bool highResolution) {
  const int base = highResolution ? kHighBase : kLowBase;
  if (std::abs(size.x - size.y) < kShapeTolerance) return {base, base};
  // Keeps the divisions below away from zero for a layout with no width.
  const float across = std::max(size.x, 1.f);
  if (std::abs(size.x - 2 * size.y) < kShapeTolerance) {
    return {base, static_cast<int>(std::floor(size.y / across * static_cast<float>(base)))};
  }
  const int width = highResolution ? kHighOtherWidth : kLowOtherWidth;
  return {width, static_cast<int>(std::floor(size.y / across * static_cast<float>(width)))};
}

void SavePicRenderController::RenderPic_Jigsaw(std::any data, bool useHighResolution, OnRendered onFinish) {
  StartRoutine(DoRenderPic(std::string(kJigsawTemplate), std::move(data), useHighResolution, std::move(onFinish)));
}

void SavePicRenderController::RenderPic_Comic(std::any data, bool useHighResolution, OnRendered onFinish) {
  StartRoutine(DoRenderPic(std::string(kComicTemplate), std::move(data), useHighResolution, std::move(onFinish)));
}

// The flag is cleared before the callback runs, so the callback may start the next render itself.
void SavePicRenderController::Finish(OnRendered& onFinish, std::optional<engine::Image> image) {
  m_IsRenderingPic = false;
  if (onFinish) onFinish(std::move(image));
}

// Runs across many frames, so it owns copies of its arguments. References to nodes, camera and
// canvas are tested again after waits, since they may be destroyed in between.
engine::Routine SavePicRenderController::DoRenderPic(std::string templatePath, std::any data, bool useHighResolution,
                                                     OnRendered onFinish) {
  if (m_IsRenderingPic) {
    engine::LogError("_DoRenderPic(): m_IsRenderingPic == true");
    // Calls onFinish directly, because Finish would clear the flag that belongs to the render
    // still running.
    if (onFinish) onFinish(std::nullopt);
    co_return;
  }
  if (!onFinish) co_return;
  if (templatePath.empty()) {
    engine::LogError("_DoRenderPic(): the layout template is missing");
    onFinish(std::nullopt);
    co_return;
  }
  // Set after the argument checks, so the early exits above have nothing to undo.
  m_IsRenderingPic = true;
  engine::Result<engine::Ref<engine::Node>> made = engine::Resources::Instantiate(
      templatePath, renderCanvas ? renderCanvas->NodeRef() : engine::Ref<engine::Node>());
  if (!made) {
    engine::LogError("_DoRenderPic(): the layout template is missing: {}", made.message());
    Finish(onFinish, std::nullopt);
    co_return;
  }
  engine::Ref<engine::Node> layout = *made;
  IRenderImageObject* object = RenderObjectOf(layout);
  if (!object) {
    engine::LogError("_DoRenderPic(): {} is not a picture-group layout", templatePath);
    engine::Destroy(layout);
    Finish(onFinish, std::nullopt);
    co_return;
  }
  // The layout fills the canvas, which is sized to the layout below.
  layout->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  layout->SetPivot({0.5f, 0.5f});
  layout->SetAnchoredPosition({0, 0});
  layout->SetLocalRotation(glm::quat(1, 0, 0, 0));
  // Its pictures are always loaded at high resolution; a low-resolution image is filtered down from the high one.
  object->SetData(data, true);
  co_await engine::NextFrame();

  while (true) {
    // Looked up again in each pass, as the layout may have been destroyed during the frame just
    // waited for.
    object = RenderObjectOf(layout);
    if (!object) {
      // The layout went away under it: nothing to draw.
      Finish(onFinish, std::nullopt);
      co_return;
    }
    if (object->IsPictureLoadFinish()) break;
    co_await engine::NextFrame();
  }
  // Done after loading, so that nodes added to the layout in the meantime get the layer too.
  SetLayerRecursively(*layout, kRenderLayer);
  co_await engine::NextFrame();

  object = RenderObjectOf(layout);
  const glm::vec2 size = object ? object->GetSize() : glm::vec2(0);
  // The high size is used whatever was asked for; the low one comes into play when the pixels are
  // read.
  const glm::ivec2 renderSize = CalcRenderSize(size, true);
  engine::Ref<engine::RenderTarget> target =
      renderSize.x > 0 && renderSize.y > 0 ? engine::RenderTarget::Create(renderSize.x, renderSize.y, {.depth = false})
                                           : engine::Ref<engine::RenderTarget>();
  if (!target || !renderCamera || !renderCanvas) {
    engine::LogError("_DoRenderPic(): no target of {} x {} to draw into", renderSize.x, renderSize.y);
    engine::Destroy(layout);
    Finish(onFinish, std::nullopt);
    co_return;
  }
  renderCamera->SetTargetTexture(target);
  // Makes the layout's width in canvas units fill the target: 800 units on a 1600 pixel target
  // need a factor of 2.
  renderCanvas->SetScaleFactor(static_cast<float>(renderSize.x) / std::max(size.x, 1.f));
  co_await engine::NextFrame();
  co_await engine::NextFrame();

  // The camera is disabled and does not draw by itself, so it is told to render here, after the
  // canvas has been updated with the new scale.
  if (renderCanvas) renderCanvas->Update();
  if (renderCamera) renderCamera->Render();
  co_await engine::EndOfFrame();
  co_await engine::NextFrame();

  engine::Result<engine::Image> image = engine::Error{"not drawn"};
  if (useHighResolution) {
    image = target->ReadPixels(engine::PixelFormat::RGBA32);
  } else {
    const glm::ivec2 lowSize = CalcRenderSize(size, false);
    // Low resolution is scaled down from the finished drawing into a second target, which is
    // dropped as soon as it has been read.
    engine::Ref<engine::RenderTarget> low = engine::RenderTarget::Create(lowSize.x, lowSize.y, {.depth = false});
    if (low) {
      engine::Graphics::Blit(target->ColorTexture(), low);
      image = low->ReadPixels(engine::PixelFormat::RGBA32);
      engine::DestroyImmediate(low);
    }
  }
  if (!image) engine::LogError("_DoRenderPic(): the image cannot be read: {}", image.message());
  // The camera must let go of the target before it is destroyed, as the camera stays for later
  // renders.
  if (renderCamera) renderCamera->SetTargetTexture({});
  engine::DestroyImmediate(target);
  engine::Destroy(layout);
  // The flag stays set for one more frame after the layout's destruction is requested, so a new
  // render does not start on the canvas in that same frame.
  co_await engine::NextFrame();

  Finish(onFinish, image ? std::optional<engine::Image>(std::move(*image)) : std::nullopt);
}

}  // namespace Tessary
