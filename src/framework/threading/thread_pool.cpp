#include "framework/threading/thread_pool.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/logged_call.h"

namespace Game {
namespace {

class Pool {
 public:
  Pool() {
    const unsigned cores = std::thread::hardware_concurrency();
    const size_t count = std::max<size_t>(2, cores > 1 ? cores - 1 : 1);
    for (size_t i = 0; i < count; ++i) threads_.emplace_back([this] { Work(); });
  }
  ~Pool() {
    {
      std::lock_guard guard(mutex_);
      stopping_ = true;
      queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  void Post(std::function<void()> work) {
    {
      std::lock_guard guard(mutex_);
      queue_.push_back(std::move(work));
    }
    wake_.notify_one();
  }
  size_t Size() const { return threads_.size(); }

 private:
  void Work() {
    for (;;) {
      std::function<void()> work;
      {
        std::unique_lock guard(mutex_);
        wake_.wait(guard, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        work = std::move(queue_.front());
        queue_.pop_front();
      }
      engine::RunLogged(work, [] { return "pool work"; });
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

Pool& ThePool() {
  static Pool pool;
  return pool;
}

}  // namespace

void ThreadPool::Run(std::function<void()> work) {
  if (work) ThePool().Post(std::move(work));
}

size_t ThreadPool::Size() { return ThePool().Size(); }

}  // namespace Game
