#pragma once

#include <optional>

namespace bench {

/// The argument that makes veyrin-bench the game being timed instead of the timer.
inline constexpr const char* kStartToHomeChild = "--start-to-home-child";

/// `start_to_home_s`: seconds from starting the game's process on an empty data folder to a usable home screen,
/// less the length of the splash clip, the median of a few runs. The limit is 1. None when a run failed.
std::optional<double> StartToHomeSeconds();

/// The timed side: starts the game headless on that data folder, runs its frames in real time until the home
/// screen is usable, then says "ready" on its output and quits. Answers the process's exit code.
int RunStartToHomeChild(const char* dataDir);

}  // namespace bench
