#pragma once

#include <optional>

namespace bench {

/// The argument that makes veyrin-bench the child that sits on the home screen; the folder follows it.
inline constexpr const char* kIdleChild = "--idle-child";

/// `idle_cpu`: the CPU seconds a second that the whole game process spends, every thread counted, over ten seconds
/// on a still home screen in a real window, in a process of its own on a fresh data folder. None without a display.
std::optional<double> IdleCpu();

/// What the child runs: starts the game in a window, waits for the home screen to settle, then prints "cpu <share>".
int RunIdleChild(const char* dataDir);

}  // namespace bench
