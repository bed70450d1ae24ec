#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/scene/frame.h"

namespace Tessary::testing {

/// For fixtures whose work ends on worker threads.
struct FramesUntil {
  /// Runs frames, with a moment between them for the workers, until `done` holds; false once `most` has passed, so
  /// that a hang fails instead of blocking.
  static bool RunFramesUntil(const std::function<bool()>& done, std::chrono::seconds most = std::chrono::seconds(60)) {
    const auto deadline = std::chrono::steady_clock::now() + most;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      engine::Frame::Run(0);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }
};

}  // namespace Tessary::testing
