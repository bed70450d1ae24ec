/*
 * Drives the painting task manager the way the game does: work is added on the main thread, run on
 * a worker, and completed while frames run. A completion arrives only when frames are pumped, so
 * the tests wait with RunFramesUntil instead of blocking. ProbeTask lets a test keep the worker
 * inside a task and see whether that task was reached, and the fixture gives each test a manager
 * of its own.
 */
#include "picture/tasks/task_managers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "picture/tasks/task_extension.h"
#include "picture_test_support.h"

namespace Tessary {
namespace {

using testing_support::PictureTest;

/// A task that records what happens to it.
class ProbeTask final : public Task {
 public:
  ProbeTask() : Task("ProbeTask") {}
  // Empty because the tests queue the probe through AddTask themselves.
  void Start() override {}
  // Sets ran before it spins, so a test that has seen ran knows the worker is inside Run. Whoever
  // sets hold must clear it again, or Run never returns.
  void Run() override {
    ran = true;
    while (hold) std::this_thread::yield();
  }
  // Both flags are atomic because the test thread touches them while the worker is in Run.
  std::atomic<bool> ran = false;
  std::atomic<bool> hold = false;
};

// Reads the names from /proc, so it works on Linux only. A thread that ends during the listing may
// leave an empty name.
std::vector<std::string> ThreadNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream comm(entry.path() / "comm");
    std::string name;
    std::getline(comm, name);
    names.push_back(name);
  }
  return names;
}

class TaskManagerTest : public PictureTest {
 protected:
  PaintTaskManager& Manager() { return *PaintTaskManager::Instance(); }
};

TEST_F(TaskManagerTest, TasksRunOnThePaintingThreadAndCompleteOnTheMainThread) {
  EXPECT_FALSE(Manager().IsThreadStarted());
  Manager().AddTask(std::shared_ptr<Task>());
  Manager().AddTask(nullptr, [] {});
  EXPECT_FALSE(Manager().IsThreadStarted()) << "nothing to run starts no thread";

  const std::thread::id main = std::this_thread::get_id();
  // Written on the worker without a lock, and read only after the probe queued behind it has
  // completed.
  std::thread::id worker;
  std::vector<std::string> order;
  Manager().AddTask([&] { worker = std::this_thread::get_id(); },
                    [&] {
                      order.push_back("first");
                      // Queued during the drain, it still runs in the same drain.
                      Manager().DispatchMainLoop([&] { order.push_back("queued meanwhile"); });
                    });
  auto probe = std::make_shared<ProbeTask>();
  bool completed = false;
  probe->onComplete = [&](Task& task) {
    EXPECT_EQ(std::this_thread::get_id(), main);
    EXPECT_EQ(&task, probe.get());
    completed = true;
  };
  Manager().AddTask(probe);
  ASSERT_TRUE(RunFramesUntil([&] { return completed; }));
  EXPECT_NE(worker, main);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "queued meanwhile"}));
  EXPECT_TRUE(probe->IsCompleted());
  EXPECT_EQ(probe->CostTime(), -1);
  const std::vector<std::string> names = ThreadNames();
  // Exactly one such thread means that both pieces of work shared a worker.
  EXPECT_EQ(std::count(names.begin(), names.end(), "PT Thread"), 1);
}

TEST_F(TaskManagerTest, AStoppedTaskStillRunsAndCompletesWithoutItsCallback) {
  auto probe = std::make_shared<ProbeTask>();
  bool called = false;
  probe->onComplete = [&](Task&) { called = true; };
  probe->ForceStop();
  Manager().AddTask(probe);
  // Waits on the task's own state, since the callback that would normally signal the end must not
  // come.
  ASSERT_TRUE(RunFramesUntil([&] { return probe->IsCompleted(); }));
  EXPECT_TRUE(probe->ran);
  EXPECT_FALSE(called);
}

TEST_F(TaskManagerTest, AGenericTaskDisposesItselfBeforeItsFinishAction) {
  // The finish action is built before the task exists, so it captures this variable by reference;
  // it must be filled before the task is queued.
  std::shared_ptr<Task> seen;
  bool finished = false;
  auto task = std::make_shared<BaseTaskManager::GenericTask>([] {},
                                                             [&] {
                                                               finished = true;
                                                               EXPECT_TRUE(seen->IsDisposed());
                                                               EXPECT_TRUE(seen->IsCompleted());
                                                             });
  seen = task;
  Manager().AddTask(task);
  ASSERT_TRUE(RunFramesUntil([&] { return finished; }));
}

TEST_F(TaskManagerTest, ACompletionThatDisposesItsTaskKeepsWhatItCaptured) {
  auto probe = std::make_shared<ProbeTask>();
  auto owner = std::make_shared<int>(7);
  const std::weak_ptr<int> watched = owner;
  bool kept = false;
  // Moving owner in makes the callback its sole holder, so watched expires exactly when the
  // captures are destroyed. Reading owner after Dispose shows that they outlive the disposal.
  probe->onComplete = [owner = std::move(owner), watched, &kept](Task& task) {
    task.Dispose();  // as a completion does once it has what it wants
    kept = !watched.expired() && *owner == 7;
  };
  Manager().AddTask(probe);
  ASSERT_TRUE(RunFramesUntil([&] { return probe->IsCompleted(); }));
  EXPECT_TRUE(kept);
  // The probe is still held here, so the callback itself was released, not just the task
  // destroyed.
  EXPECT_TRUE(watched.expired()) << "and lets it go once it has run";
}

TEST_F(TaskManagerTest, DisposeOnCompleteWaitsForTheCompletion) {
  auto probe = std::make_shared<ProbeTask>();
  // Set before queuing, so the worker cannot slip through Run before the five frames have passed.
  probe->hold = true;
  bool disposed = false;
  TaskExtension::DisposeOnComplete(probe, [&] { disposed = true; });
  Manager().AddTask(probe);
  for (int frame = 0; frame < 5; ++frame) engine::Frame::Run(0);
  EXPECT_FALSE(probe->IsDisposed());
  probe->hold = false;
  ASSERT_TRUE(RunFramesUntil([&] { return disposed; }));
  EXPECT_TRUE(probe->IsDisposed());
}

TEST_F(TaskManagerTest, DestroyingTheManagerStopsTheRunningTaskAndRunsNoMore) {
  auto running = std::make_shared<ProbeTask>();
  running->hold = true;
  auto queued = std::make_shared<ProbeTask>();
  Manager().AddTask(running);
  Manager().AddTask(queued);
  while (!running->ran) std::this_thread::yield();
  EXPECT_EQ(Manager().GetCurrentRunningTaskName(), "ProbeTask");
  // The running task is not counted: of the two added, only the queued one remains.
  EXPECT_EQ(Manager().GetTaskQueueCount(), 1);
  // This thread is busy inside DestroyImmediate, so a helper has to release the probe once the
  // stop reaches it. Without that stop the helper would spin forever.
  std::thread release([&] {
    while (!running->IsForceStopped()) std::this_thread::yield();
    running->hold = false;
  });
  engine::DestroyImmediate(managerNode);
  release.join();
  EXPECT_FALSE(queued->ran);
  EXPECT_FALSE(PaintTaskManager::Instance());
}

}  // namespace
}  // namespace Tessary
