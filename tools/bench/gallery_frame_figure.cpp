#include "gallery_frame_figure.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "child_run.h"
#include "common/global/global_data.h"
#include "desktop/host.h"
#include "engine/core/input.h"
#include "engine/core/settings.h"
#include "engine/render/gpu.h"
#include "engine/render/render_system.h"
#include "framework/windows/ui_manager.h"
#include "ui/home/gallery/gallery_single_pic_list.h"
#include "ui/home/gallery/new_gallery_window.h"
#include "ui/home/shell/game_main_window.h"
#include "ui/widgets/drag/can_lock_lists.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kGiveUp = std::chrono::seconds(90);
/// Frames measured, and the frames of one fling: the finger's way up (or down), then the list coasting.
constexpr int kFrames = 900;
constexpr int kFlingFrames = 45;
constexpr int kFingerFrames = 6;
/// Frames for the list's first rows to settle before measuring: drawn like every frame the player sees, so the
/// game's first drawing (its shaders, its first glyphs) and the first rows' pictures come before the first fling, as
/// they do for a player, who sees the gallery before touching it.
constexpr int kSettleFrames = 120;

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

bool GalleryReady() {
  if (!Tessary::GlobalData::dataInitFinished) return false;
  engine::Ref<Game::UI::UIManager> windows = Game::UI::UIManager::InstanceNotAutoCreate();
  if (!windows || !windows->IsWindowShown<Tessary::UI::GameMainWindow>()) return false;
  Tessary::UI::NewGalleryWindow* gallery = Tessary::UI::NewGalleryWindow::m_instance.Get();
  Tessary::UI::CanLockPageView* pages = gallery ? gallery->PageList().Get() : nullptr;
  auto* page =
      pages && pages->mainItem() ? dynamic_cast<Tessary::UI::GallerySinglePicList*>(pages->mainItem().Get()) : nullptr;
  return page && page->List() && page->List()->DataCount() > 1;
}

/// Where the finger is in frame `i` of a fling: it goes up the screen three times, then down once.
std::optional<glm::vec2> Finger(int i, bool& down) {
  const int step = i % kFlingFrames;
  const bool upwards = (i / kFlingFrames) % 4 != 3;
  const glm::vec2 from = upwards ? glm::vec2{540, 500} : glm::vec2{540, 1400};
  const glm::vec2 to = upwards ? glm::vec2{540, 1400} : glm::vec2{540, 500};
  if (step > kFingerFrames) return std::nullopt;
  down = step < kFingerFrames;
  return from + (to - from) * (static_cast<float>(step) / kFingerFrames);
}

}  // namespace

int RunGalleryChild(const char* dataDir) {
  desktop::Options options;
  options.data_dir = dataDir;
  // The flip-card activity's tip would cover a fresh player's home, and the flings would land on it.
  options.server_config.emplace("flip_activity", "A");
  const std::unique_ptr<desktop::Host> host =
      StartGameUntil(std::move(options), {.headless = true}, GalleryReady, kGiveUp);
  if (!host) return 1;
  for (int i = 0; i < kSettleFrames; ++i) {
    if (!host->Step()) return 1;
    engine::RenderSystem::DrawFrame();
    engine::Gpu::Finish();
  }
  std::vector<double> frames;
  bool held = false;
  for (int i = 0; i < kFrames; ++i) {
    bool down = false;
    if (std::optional<glm::vec2> point = Finger(i, down)) {
      engine::Input::FeedMouseMove(*point);
      if (down != held) engine::Input::FeedMouseButton(engine::MouseButton::Left, down, *point);
      held = down;
    }
    const Clock::time_point begin = Clock::now();
    if (!host->Step()) return 1;
    engine::RenderSystem::DrawFrame();
    frames.push_back(Milliseconds(Clock::now() - begin));
    engine::Gpu::Finish();
  }
  std::sort(frames.begin(), frames.end());
  const double p99 = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
  std::printf("p99 %.3f\n", p99);
  std::fflush(stdout);
  return 0;
}

std::optional<double> GalleryFrameP99Ms() { return ChildFigure(kGalleryChild, "veyrin-gallery", "p99 "); }

}  // namespace bench
