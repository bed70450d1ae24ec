/*
 * Runs posted jobs on a fixed set of threads that share one queue under one lock. The first `Post`
 * builds the pool; the pool's destructor tells the threads to stop and joins them.
 */
#include "engine/io/io_threads.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::detail {
namespace {

class Pool {
 public:
  Pool() {
    for (int i = 0; i < IoThreads::kThreads; ++i) threads_.emplace_back([this] { Work(); });
  }
  ~Pool() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  void Post(std::function<void()> job) {
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
  }

 private:
  void Work() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // An empty queue gets past the wait only when stopping, so jobs posted earlier still run
        // before the threads end.
        if (jobs_.empty()) return;
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      // Runs without the lock, so posting never waits for a job.
      job();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace

void IoThreads::Post(std::function<void()> job) {
  static Pool pool;
  pool.Post(std::move(job));
}

}  // namespace engine::detail
