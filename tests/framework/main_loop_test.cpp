/*
 * Posts work to the main-thread queue through MainLoop and TaskHelper and checks when, where and
 * in what order it runs. Nothing posted runs until Frame() steps the engine by hand, so each test
 * can tell what happened before, during and after one frame. The tests also cover work that
 * throws, work posted by other work, and work that starts on a pool thread and comes back through
 * the queue.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "framework/threading/main_loop.h"
#include "framework/threading/task_helper.h"

namespace Game {
namespace {

class MainLoopTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Time::SetFixedStep(1.0 / 60);
    MainLoop::Init();
  }
  // The loop's node sits in the persistent scene, so clearing the ordinary scenes is not relied on
  // alone: the kept objects are destroyed as well, and the next SetUp calls Init again.
  void TearDown() override {
    engine::Scenes::Clear();
    engine::Frame::Clear();
    engine::DestroyAllKept();
  }
  static void Frame() { engine::Frame::Run(0); }
};

TEST_F(MainLoopTest, LivesOnOnePersistentObject) {
  engine::Ref<MainLoop> loop = MainLoop::instance();
  ASSERT_TRUE(loop);
  EXPECT_EQ(loop->GetNode().Name(), "[MainLoop]");
  EXPECT_EQ(loop->GetNode().GetScene(), &engine::Scenes::Persistent());
  // A second Init must keep the living instance, not replace it.
  MainLoop::Init();
  EXPECT_EQ(MainLoop::instance(), loop);
}

TEST_F(MainLoopTest, ActionsFromSeveralThreadsRunOnceEachInTheNextFrameInPostingOrderPerThread) {
  std::mutex mutex;
  std::map<int, std::vector<int>> ran;  // Thread -> its actions in the order they ran.
  std::vector<std::thread> threads;
  for (int thread = 0; thread < 3; ++thread) {
    threads.emplace_back([&, thread] {
      // Uneven shares, 4 + 3 + 3, give the total of 10 that is checked after the second frame; an
      // action run twice would raise it.
      for (int i = 0; i < (thread == 0 ? 4 : 3); ++i) {
        TaskHelper::DispatchMainQueue([&, thread, i] {
          // Were an action to run at once on its posting thread, several threads would touch the
          // map; the lock keeps the checks below meaningful even then.
          std::lock_guard guard(mutex);
          ran[thread].push_back(i);
        });
      }
    });
  }
  // Joining first means that every post has been made before the frame, so one drain has to cover
  // them all.
  for (std::thread& thread : threads) thread.join();
  EXPECT_TRUE(ran.empty()) << "nothing runs before the frame";
  Frame();
  EXPECT_EQ(ran[0], (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(ran[1], (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(ran[2], (std::vector<int>{0, 1, 2}));
  Frame();
  EXPECT_EQ(ran[0].size() + ran[1].size() + ran[2].size(), 10u);
}

TEST_F(MainLoopTest, AnActionPostedFromADrainRunsInTheSameFrameAndEmptyActionsAreIgnored) {
  std::vector<std::string> ran;
  MainLoop::DispatchMainQueue({});
  TaskHelper::DispatchMainQueue({});
  EXPECT_EQ(MainLoop::PendingCount(), 0u);
  MainLoop::DispatchMainQueue([&] {
    ran.push_back("outer");
    // Posted while the drain is running, from inside an action, so the queue must accept new work
    // at that point and the same drain must pick it up.
    MainLoop::instance()->Enqueue([&] { ran.push_back("inner"); });
  });
  Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(MainLoopTest, AFailingActionIsLoggedAndTheRestRunNextFrame) {
  std::vector<std::string> logged;
  engine::log::AddThreadedListener([&](const engine::LogLine& line) {
    if (line.type == engine::LogType::Exception) logged.push_back(line.text);
  });
  std::vector<int> ran;
  MainLoop::DispatchMainQueue([&] { ran.push_back(1); });
  MainLoop::DispatchMainQueue([] { throw std::runtime_error("broken action"); });
  MainLoop::DispatchMainQueue([&] { ran.push_back(3); });
  // The logged exception also counts as a test failure; the macro expects exactly that one and
  // keeps this test green.
  EXPECT_NONFATAL_FAILURE(Frame(), "broken action");
  // The throw ends the drain: 1 has run, the broken action is used up, and 3 stays queued for the
  // next frame.
  EXPECT_EQ(ran, (std::vector<int>{1}));
  ASSERT_EQ(logged.size(), 1u);
  Frame();
  EXPECT_EQ(ran, (std::vector<int>{1, 3}));
  // A worker posting now does not wait for a drain that has ended.
  std::thread([] { MainLoop::DispatchMainQueue([] {}); }).join();
  // No frame follows, so the action is still waiting. A lambda with an empty body counts, unlike
  // the empty function objects that are ignored.
  EXPECT_EQ(MainLoop::PendingCount(), 1u);
}

TEST_F(MainLoopTest, DispatchThreadRunsOnAPoolThreadAndHandsBackThroughTheQueue) {
  const std::thread::id main = std::this_thread::get_id();
  std::atomic<bool> posted{false};
  std::thread::id worker;
  bool back_on_main = false;
  TaskHelper::DispatchThread({});
  TaskHelper::DispatchThread([&] {
    worker = std::this_thread::get_id();
    TaskHelper::DispatchMainQueue([&] { back_on_main = std::this_thread::get_id() == main; });
    // Set last, so once the main thread reads true, the worker's id is written and the hand-back
    // action is already in the queue for the next frame.
    posted = true;
  });
  while (!posted) std::this_thread::yield();
  EXPECT_NE(worker, main);
  Frame();
  EXPECT_TRUE(back_on_main);
}

}  // namespace
}  // namespace Game
