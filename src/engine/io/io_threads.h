#pragma once

#include <functional>

namespace engine::detail {

/// A few threads for file reads and decoding, so that loads never block the frame. Jobs must not touch objects:
/// they hand their results to the main thread through state they share with it.
class IoThreads {
 public:
  static void Post(std::function<void()> job);
  static constexpr int kThreads = 2;
};

}  // namespace engine::detail
