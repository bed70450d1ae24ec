// Texture uploads and UI drawing on this machine's GPU (Mesa's software renderer where there is none), through the
// offscreen video driver. Prints one line per figure.
#include <chrono>
#include <cstdio>
#include <functional>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/gpu.h"
#include "engine/render/render_system.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/ui_image.h"

namespace {

using engine::IntRect;
using engine::PixelFormat;

/// Milliseconds per run of `work`, over `runs` runs after one to warm up, the GPU finished each time.
double Milliseconds(int runs, const std::function<void()>& work) {
  // The warm-up run is finished on the GPU before the clock starts, so first-use costs and its
  // queued commands stay out of the average.
  work();
  engine::Gpu::Finish();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < runs; ++i) {
    work();
    // Waiting inside the loop charges each run with its GPU work; without it the clock could stop
    // while commands were still pending.
    engine::Gpu::Finish();
  }
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / runs;
}

// Times each pixel format on a texture of its own: 20 uploads of the whole, then 200 of one
// rectangle, each set after a warm-up run.
void Uploads() {
  const struct {
    const char* name;
    PixelFormat format;
  } formats[] = {{"RGBA32", PixelFormat::RGBA32}, {"RGBA4444", PixelFormat::RGBA4444}, {"Alpha8", PixelFormat::Alpha8}};
  for (const auto& format : formats) {
    engine::Ref<engine::Texture> texture = engine::Texture::Create(2048, 2048, format.format);
    texture->GpuName();
    uint8_t value = 0;
    const double whole = Milliseconds(20, [&] {
      // Changes a byte before each upload so that no two send the same contents. The two
      // measurements make 21 + 201 = 222 calls, so the counter never wraps.
      texture->Pixels().pixels[0] = ++value;
      texture->Apply();
    });
    const double part = Milliseconds(200, [&] {
      texture->Pixels().pixels[0] = ++value;
      texture->Apply(IntRect{512, 512, 256, 256});
    });
    std::printf("upload %-8s 2048 x 2048 whole: %7.3f ms   256 x 256 rectangle: %6.3f ms\n", format.name, whole, part);
    // Released before the next format's texture is made, so these large textures don't pile up;
    // the RGBA32 one alone holds 16 MiB of pixels.
    engine::DestroyImmediate(texture);
  }
}

void UiFrame() {
  engine::Ref<engine::Camera> camera = engine::Node::Create("camera")->AddComponent<engine::Camera>();
  camera->SetTargetTexture(engine::RenderTarget::Create(1080, 1920));
  engine::Ref<engine::Canvas> canvas = engine::Node::Create("canvas")->AddComponent<engine::Canvas>();
  canvas->SetMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
  constexpr int kImages = 500;
  for (int i = 0; i < kImages; ++i) {
    engine::Ref<engine::Node> node = engine::Node::Create("image", canvas->NodeRef());
    // Lays out 20 columns by 25 rows: image 0 sits at (-500, -900) and image 499 at (450, 780).
    // Steps of 50 by 70 around 44 by 60 images leave gaps, so none overlap.
    node->SetAnchoredPosition({(i % 20) * 50.f - 500, (i / 20) * 70.f - 900});
    node->SetSizeDelta({44, 60});
    engine::Ref<engine::UIImage> image = node->AddComponent<engine::UIImage>();
    image->SetColor(engine::Color::Hex(0x6C8CFF));
    if (i % 2) image->SetCornerRadius(12);
  }
  // One frame of the scene runs before the timing; the figure then covers repeated drawing of an
  // unchanged canvas, not its update.
  engine::Frame::Run(1.0 / 60);
  const double frame = Milliseconds(50, [] { engine::RenderSystem::DrawFrame(); });
  std::printf("ui frame: %d rounded and plain images into 1080 x 1920: %.3f ms, %d draw calls\n", kImages, frame,
              engine::Gpu::Stats().draw_calls);
}

}  // namespace

int main() {
  engine::Time::SetFixedStep(1.0 / 60);
  engine::Screen::SetSize({1080, 1920});
  auto window = engine::Window::Open({.size = {1080, 1920}, .headless = true, .frame_rate = 0});
  if (!window) {
    std::fprintf(stderr, "veyrin-bench-render: %s\n", window.message().c_str());
    return 1;
  }
  std::printf("device: %s\n", engine::Gpu::DeviceName().c_str());
  Uploads();
  UiFrame();
  // The scene and the kept objects go first, while the window is still open: it is a local, closed
  // only when main returns.
  engine::Scenes::Clear();
  engine::DestroyAllKept();
  return 0;
}
