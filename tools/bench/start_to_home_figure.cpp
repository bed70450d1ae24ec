#include "start_to_home_figure.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/launch/panel_enter_game.h"
#include "app/launch/panel_pre_loading.h"
#include "child_run.h"
#include "common/global/global_data.h"
#include "desktop/host.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/settings.h"
#include "engine/io/resources.h"
#include "framework/windows/ui_manager.h"
#include "ui/home/shell/game_main_window.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRuns = 5;
// A start that takes longer than this has hung.
constexpr auto kGiveUp = std::chrono::seconds(60);

/// The home screen is usable once the data are in and the preloading screen has made way for it.
bool HomeIsUsable() {
  if (!Tessary::GlobalData::dataInitFinished) return false;
  engine::Ref<Game::UI::UIManager> windows = Game::UI::UIManager::InstanceNotAutoCreate();
  return windows && windows->IsWindowShown<Tessary::UI::GameMainWindow>() &&
         !windows->IsWindowShown<Tessary::Panel_PreLoading>();
}

float SplashSeconds() {
  engine::Ref<engine::SkeletonData> splash = engine::Resources::Load<engine::SkeletonData>("skeletons/splash");
  const engine::SkeletonClip* clip = splash ? splash->FindClip(Tessary::Panel_EnterGame::kAppearClip) : nullptr;
  return clip ? clip->duration : 0;
}

/// One start of the game in a process of its own; the seconds until it said "ready".
std::optional<double> TimeOneStart(const std::filesystem::path& dataDir) {
  const Clock::time_point start = Clock::now();
  std::optional<double> seconds;
  const auto readyOrHung = [&](const std::string& said) {
    if (said.find("ready") == std::string::npos) return Clock::now() - start > kGiveUp;
    seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return true;
  };
  if (!RunChild(kStartToHomeChild, dataDir, readyOrHung)) return std::nullopt;
  return seconds;
}

}  // namespace

std::optional<double> StartToHomeSeconds() {
  const float splash = SplashSeconds();
  std::vector<double> runs;
  for (int i = 0; i < kRuns; ++i) {
    // Each start's own folder: the companion keeps its cloud file beside the data folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("veyrin-start-" + std::to_string(getpid()) + "-" + std::to_string(i));
    std::filesystem::remove_all(folder);
    const std::optional<double> seconds = TimeOneStart(folder / "data");
    std::filesystem::remove_all(folder);
    if (!seconds) return std::nullopt;
    runs.push_back(*seconds - splash);
  }
  std::sort(runs.begin(), runs.end());
  return runs[runs.size() / 2];
}

int RunStartToHomeChild(const char* dataDir) {
  desktop::Options options;
  options.data_dir = dataDir;
  const std::unique_ptr<desktop::Host> host =
      StartGameUntil(std::move(options), {.headless = true}, HomeIsUsable, kGiveUp);
  if (!host) return 1;
  std::printf("ready\n");
  std::fflush(stdout);
  return 0;
}

}  // namespace bench
