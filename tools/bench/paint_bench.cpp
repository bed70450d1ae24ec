// The painting figures: a tap's main-thread time to its uploaded pixels, the main-thread time of a frame while the
// view pans and zooms with every number shown, that of the frame after a colour is chosen, and the memory an open
// picture adds. Through the real paint scene in
// a headless window on this machine's GPU (Mesa's software renderer where there is none).
#include "paint_bench.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>

#include <fmt/format.h>

#include "common/events/payloads/ui_response_args.h"
#include "common/events/ui_response.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/io/file.h"
#include "engine/io/resources.h"
#include "engine/render/gpu.h"
#include "engine/render/graphics.h"
#include "engine/render/render_system.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/ui_systems.h"
#include "painting/canvas/paint_controller.h"
#include "painting/canvas/paint_drag_ctrl.h"
#include "picture/container/image_data_parser.h"
#include "picture/model/grid_core_data.h"
#include "picture/model/paint_setting.h"
#include "picture/model/paint_texture_data.h"
#include "picture/model/room.h"
#include "picture/model/room_group.h"
#include "picture/paint/paint_processor.h"
#include "picture/paint/paint_runtime_data.h"
#include "picture/tasks/task_managers.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using Tessary::PaintController;

constexpr int kTaps = 400;
constexpr int kFrames = 600;
constexpr int kMemoryPictures = 30;
// Taps on each picture of the memory run.
constexpr int kMemoryTaps = 60;

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

double Percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  const size_t index = std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())));
  return values[index];
}

/// What the process holds: the allocator first gives back the free memory it keeps, which otherwise comes and goes
/// with the timing of the worker threads' frees by tens of megabytes.
double ResidentMegabytes() {
  malloc_trim(0);
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void Frames(int count) {
  for (int i = 0; i < count; ++i) {
    engine::Frame::Run(0);
    engine::RenderSystem::DrawFrame();
    engine::Gpu::Finish();
  }
}

/// One small quad drawn off screen. The driver makes its shader compiler's built-ins and pages in its code at the
/// first drawing of anything, which in the game is the splash, long before a picture opens; the bare paint scene
/// draws nothing, so without this the memory figure would count them as the picture's.
void DrawOnce() {
  const engine::Ref<engine::Texture> texture = engine::Texture::Create(4, 4);
  const engine::Ref<engine::RenderTarget> target = engine::RenderTarget::Create(4, 4);
  engine::Graphics::Blit(texture, target);
  engine::Gpu::Finish();
  engine::DestroyImmediate(texture);
  engine::DestroyImmediate(target);
}

/// The headless window, its systems and the paint scene, for as long as it lives.
struct PaintScene {
  std::unique_ptr<engine::Window> window;
  engine::Ref<engine::Node> workers;
  engine::Ref<PaintController> controller;

  ~PaintScene() {
    engine::Scenes::Clear();
    engine::Frame::Run(0);
    Tessary::GridCoreData::ClearCurrent();
  }
};

std::unique_ptr<PaintScene> scene;

std::unique_ptr<PaintScene> MakePaintScene() {
  engine::Time::SetFixedStep(1.0 / 60);
  engine::Screen::SetSize({1080, 1920});
  auto window = engine::Window::Open({.size = {1080, 1920}, .headless = true, .frame_rate = 0});
  if (!window) {
    std::fprintf(stderr, "veyrin-bench: %s\n", window.message().c_str());
    return {};
  }
  auto scene = std::make_unique<PaintScene>();
  scene->window = std::move(*window);
  engine::InstallUISystems();
  engine::Resources::Install();
  // The frames are drawn by hand below, so that the rasteriser's own time stays out of what is measured.
  engine::Ref<engine::RenderSystem> render = engine::RenderSystem::Install();
  render->SetDrawing(false);
  scene->workers = engine::Node::Create("PaintTaskManager");
  scene->workers->AddComponent<Tessary::PaintTaskManager>();
  if (engine::Status loaded = engine::Scenes::LoadNow("paint"); !loaded) {
    std::fprintf(stderr, "veyrin-bench: %s\n", loaded.message().c_str());
    return {};
  }
  scene->controller = PaintController::InstanceNotAutoCreate();
  Tessary::PaintSetting::AllowPaintTween = true;
  Frames(3);
  DrawOnce();
  return scene;
}

/// The scene that every painting figure shares, made on first use; none when no window opens.
PaintScene* OpenPaintScene() {
  if (!scene) scene = MakePaintScene();
  return scene.get();
}

/// Opens the picture and waits until it can be painted.
void Open(PaintController& controller, const Tessary::ImageData& picture, std::string name) {
  controller.SetConfig(std::make_shared<const Tessary::ImageData>(picture), std::move(name));
  controller.Show();
  controller.StartPaint([](bool, bool) { return true; });
  while (controller.CurrentState() != PaintController::State::Ready) Frames(1);
}

/// Chooses a colour and runs the frame after it, drawn with its highlight uploaded: what the pick figure times. A
/// function of its own, so that an instruction count can be taken of it alone
/// (`valgrind --tool=callgrind --toggle-collect='*ChooseColour*'`).
[[gnu::noinline]] void ChooseColour(int32_t groupID) {
  auto args = std::make_shared<Tessary::ClickColorBlockArgs>();
  args->groupId = groupID;
  Tessary::UIResponse::onClickColorBlock(args);
  engine::Frame::Run(0);
  engine::RenderSystem::DrawFrame();
}

/// Leaves the picture as the back button does.
void Leave(PaintController& controller) {
  controller.Hide();
  controller.ResetPaint(true);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> MeasurePainting(const Tessary::ImageData& picture) {
  PaintScene* paint = OpenPaintScene();
  if (!paint) return {};
  engine::Ref<PaintController> controller = paint->controller;

  // Memory: from the scene alone to the picture open, drawn and settled.
  const double before = ResidentMegabytes();
  Open(*controller, picture, "bench");
  Frames(10);
  const double memory = ResidentMegabytes() - before;

  // Choosing each colour in turn: the main thread's time from the choice to its frame drawn, highlight uploaded.
  const auto model = controller->GetCurrentPaintTextureData();
  std::vector<double> picks;
  for (const auto& group : model->roomGroups) {
    const Clock::time_point start = Clock::now();
    ChooseColour(group->groupID);
    picks.push_back(Milliseconds(Clock::now() - start));
    engine::Gpu::Finish();
    Frames(1);
  }

  // Taps: the rooms of the largest groups, each tapped at its centre, as the player would after picking the colour.
  std::vector<std::shared_ptr<Tessary::Room>> rooms;
  std::vector<std::shared_ptr<Tessary::RoomGroup>> groups = model->roomGroups;
  std::sort(groups.begin(), groups.end(),
            [](const auto& a, const auto& b) { return a->rooms.size() > b->rooms.size(); });
  std::vector<double> taps;
  for (const auto& group : groups) {
    auto args = std::make_shared<Tessary::ClickColorBlockArgs>();
    args->groupId = group->groupID;
    Tessary::UIResponse::onClickColorBlock(args);
    Frames(1);
    for (const auto& room : group->rooms) {
      if (static_cast<int>(taps.size()) >= kTaps) break;
      const glm::ivec2 center = PaintController::CenterGridOf(*room, model->width);
      const glm::vec2 screen = controller->GridPosToScreenPos(center.x, center.y);
      const Clock::time_point start = Clock::now();
      controller->OnPressUp(screen);
      controller->processor().Tick();
      taps.push_back(Milliseconds(Clock::now() - start));
      Frames(1);
    }
    if (static_cast<int>(taps.size()) >= kTaps) break;
  }
  Frames(60);

  // Frames while the view pans and zooms, zoomed far enough in that every number shows.
  Tessary::PaintDragCtrl* drag = controller->dragCtrl();
  drag->ApplyScale(9);
  Frames(2);
  std::vector<double> frames;
  std::minstd_rand random(7);
  std::uniform_real_distribution<float> spread(-250, 250);
  for (int i = 0; i < kFrames; ++i) {
    const int step = i % 40;
    const glm::vec2 centre{540, 960};
    if (step == 0) {
      engine::Input::FeedPinch(centre + glm::vec2(spread(random), spread(random)), i % 80 == 0 ? 1.3f : 0.77f);
    } else if (step == 12) {
      engine::Input::FeedMouseButton(engine::MouseButton::Left, true, centre);
    } else if (step > 12 && step < 30) {
      engine::Input::FeedMouseMove(
          centre + glm::vec2(18.f * static_cast<float>(step - 12), 9.f * static_cast<float>(step - 12)));
    } else if (step == 30) {
      engine::Input::FeedMouseButton(engine::MouseButton::Left, false, centre + glm::vec2(324, 162));
    }
    const Clock::time_point start = Clock::now();
    engine::Frame::Run(0);
    engine::RenderSystem::DrawFrame();
    frames.push_back(Milliseconds(Clock::now() - start));
    engine::Gpu::Finish();
  }

  Leave(*controller);
  Frames(3);
  return {{"tap_p99_ms", fmt::format("{:.2f}", Percentile(taps, 0.99))},
          {"paint_frame_p99_ms", fmt::format("{:.2f}", Percentile(frames, 0.99))},
          {"pick_frame_ms", fmt::format("{:.2f}", Percentile(picks, 0.99))},
          {"paint_memory_mb", fmt::format("{:.1f}", memory)}};
}

std::optional<double> MemoryThirtyVsFive(const std::vector<std::filesystem::path>& pictures) {
  std::vector<Tessary::ImageData> containers;
  for (const std::filesystem::path& file : pictures) {
    engine::Result<std::vector<uint8_t>> bytes = engine::ReadFile(file);
    std::optional<Tessary::ImageData> parsed = bytes ? Tessary::ImageDataParser::ToImageData(*bytes) : std::nullopt;
    if (!parsed) {
      std::fprintf(stderr, "veyrin-bench: %s is not a picture container\n", file.c_str());
      return std::nullopt;
    }
    containers.push_back(std::move(*parsed));
  }
  if (containers.empty()) return std::nullopt;
  PaintScene* paint = OpenPaintScene();
  if (!paint) return std::nullopt;
  PaintController& controller = *paint->controller;

  double afterFive = 0, afterThirty = 0;
  for (int i = 1; i <= kMemoryPictures; ++i) {
    const Tessary::ImageData& picture = containers[static_cast<size_t>(i - 1) % containers.size()];
    Open(controller, picture, fmt::format("memory_{}", i));
    // Paints the first rooms of each colour in turn, as a player who tries every colour before leaving.
    const auto model = controller.GetCurrentPaintTextureData();
    int painted = 0;
    for (const auto& group : model->roomGroups) {
      auto args = std::make_shared<Tessary::ClickColorBlockArgs>();
      args->groupId = group->groupID;
      Tessary::UIResponse::onClickColorBlock(args);
      for (size_t r = 0; r < std::min<size_t>(group->rooms.size(), 3) && painted < kMemoryTaps; ++r, ++painted) {
        const glm::ivec2 center = PaintController::CenterGridOf(*group->rooms[r], model->width);
        controller.OnPressUp(controller.GridPosToScreenPos(center.x, center.y));
        Frames(1);
      }
      if (painted >= kMemoryTaps) break;
    }
    Frames(30);
    Leave(controller);
    Frames(30);
    if (i == 5) afterFive = ResidentMegabytes();
    if (i == kMemoryPictures) afterThirty = ResidentMegabytes();
  }
  return afterThirty / afterFive;
}

void ClosePaintScene() { scene.reset(); }

}  // namespace bench
