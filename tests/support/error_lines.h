#pragma once

#include <functional>

#include "engine/core/log.h"

namespace Tessary::testing {

/// How many error lines the log hears while `run` runs.
inline int CountErrorLines(const std::function<void()>& run) {
  int count = 0;
  const int id = engine::log::AddThreadedListener([&](const engine::LogLine& line) {
    if (line.type == engine::LogType::Error) ++count;
  });
  run();
  engine::log::RemoveListener(id);
  return count;
}

}  // namespace Tessary::testing
