/*
 * Measures how much processor time the game uses while nobody touches it. IdleCpu, in the parent,
 * starts a child through ChildFigure; RunIdleChild, in that child, brings the game to its home
 * screen, lets it settle and compares the process's CPU time with the wall clock. The two sides
 * meet only in the printed line, so its "cpu " prefix must match the key that IdleCpu looks for.
 */
#include "idle_cpu_figure.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "child_run.h"
#include "common/global/global_data.h"
#include "desktop/host.h"
#include "engine/core/settings.h"
#include "framework/windows/ui_manager.h"
#include "ui/home/shell/game_main_window.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kGiveUp = std::chrono::seconds(90);
/// Long enough for the home screen's entrance and the first pictures to finish.
constexpr auto kSettle = std::chrono::seconds(5);
constexpr auto kMeasured = std::chrono::seconds(10);

bool HomeShown() {
  if (!Tessary::GlobalData::dataInitFinished) return false;
  engine::Ref<Game::UI::UIManager> windows = Game::UI::UIManager::InstanceNotAutoCreate();
  return windows && windows->IsWindowShown<Tessary::UI::GameMainWindow>();
}

// Adds user and system time since the process began, so only the difference between two calls is a
// measurement.
double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Runs frames for `span` of wall time.
bool RunFor(desktop::Host& host, Clock::duration span) {
  // The clock is read between frames, so the last frame may run past the end. RunIdleChild
  // therefore divides by the time that really passed.
  const Clock::time_point end = Clock::now() + span;
  while (Clock::now() < end) {
    if (!host.Step()) return false;
  }
  return true;
}

}  // namespace

int RunIdleChild(const char* dataDir) {
  desktop::Options options;
  options.data_dir = dataDir;
  // The flip-card activity's tip would come up over a fresh player's home.
  options.server_config.emplace("flip_activity", "A");
  const std::unique_ptr<desktop::Host> host =
      StartGameUntil(std::move(options), {.headless = false}, HomeShown, kGiveUp);
  if (!host) return 1;
  if (!RunFor(*host, kSettle)) return 1;
  const double before = CpuSeconds();
  const Clock::time_point from = Clock::now();
  if (!RunFor(*host, kMeasured)) return 1;
  const double wall = std::chrono::duration<double>(Clock::now() - from).count();
  // 0.8 CPU seconds over 10 seconds print as 0.080. Several busy threads can bring it above 1.
  std::printf("cpu %.3f\n", (CpuSeconds() - before) / wall);
  std::fflush(stdout);
  return 0;
}

std::optional<double> IdleCpu() {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return std::nullopt;
  return ChildFigure(kIdleChild, "veyrin-idle", "cpu ");
}

}  // namespace bench
