/*
 * Renders a UI layout outside the normal frame flow. A temporary stage node carries a camera and a
 * child canvas, the layout is instantiated under that canvas, and one explicit render fills the
 * target. The stage is then destroyed, and the target lives on through the reference in the
 * returned snapshot.
 */
#include "framework/ui/layout_snapshot.h"

#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "engine/render/render_target.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"

namespace Game::UI {

LayoutSnapshot DrawLayoutOnce(std::string_view layout, int width, int height, std::string_view who) {
  LayoutSnapshot snapshot;
  snapshot.target = engine::RenderTarget::Create(width, height, {.depth = false});
  engine::Ref<engine::Node> stage = engine::Node::Create("[LayoutSnapshot]");
  engine::Ref<engine::Camera> camera = stage->AddComponent<engine::Camera>();
  // Switched off, as the one picture wanted comes from the explicit `Render` call below.
  camera->SetEnabled(false);
  // The stage's camera sees its own canvas's layer and no world renderer of the scene around it.
  const int uiLayer = engine::Layers::NameToLayer("UI");
  camera->SetCullingMask(engine::Layers::MaskOf(uiLayer));
  camera->SetClearFlags(engine::Camera::ClearFlags::SolidColor);
  camera->SetBackgroundColor({1, 1, 1, 0});
  camera->SetTargetTexture(snapshot.target);
  engine::Ref<engine::Node> canvasNode = engine::Node::Create("canvas", stage);
  canvasNode->SetLayer(uiLayer);
  engine::Ref<engine::Canvas> canvas = canvasNode->AddComponent<engine::Canvas>();
  canvas->SetMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
  // A failed load does not return early: the empty canvas is still rendered, so the caller gets a
  // cleared target along with `drawn` false.
  engine::Result<engine::Ref<engine::Node>> drawn = engine::Resources::Instantiate(layout, canvasNode);
  if (!drawn) engine::LogError("{}: {}", who, drawn.message());
  // No regular frame passes between building the stage and rendering it, so the canvas is updated
  // by hand first.
  canvas->Update();
  camera->Render();
  engine::DestroyImmediate(stage);
  snapshot.drawn = static_cast<bool>(drawn);
  return snapshot;
}

}  // namespace Game::UI
