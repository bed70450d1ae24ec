#pragma once

#include <functional>

namespace Game {

/// The process's pool of worker threads, one fewer than the cores (at least two), started on first use. Work that
/// is still queued when the program ends is dropped; work that runs is finished first.
class ThreadPool {
 public:
  static void Run(std::function<void()> work);
  /// Threads in the pool, for tests.
  static size_t Size();
};

}  // namespace Game
