/*
 * Tests the wrapper that lets a routine be paused, stopped, finished early and listened to, and
 * the controller's helpers for delayed actions. The sample routines write their progress into one
 * shared list, and the tests compare it after running a chosen number of frames. Each frame is
 * half a second of game time, so 1 s is two frames and 5 s are ten.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "framework/routines/coroutine_controller.h"
#include "framework/routines/coroutine_info.h"

namespace Game {
namespace {

std::vector<std::string> steps;

engine::Routine Inner(std::string tag) {
  steps.push_back(tag + ":in");
  co_await engine::Seconds(1);
  steps.push_back(tag + ":out");
}

// Takes one step a frame and writes "done" in the frame after the last step, so Counted(2) gives
// step0, step1 and done over three runs.
engine::Routine Counted(int count) {
  for (int i = 0; i < count; ++i) {
    steps.push_back("step" + std::to_string(i));
    co_await engine::NextFrame{};
  }
  steps.push_back("done");
}

// Has a wait inside the nested routine and one of its own, so at normal speed it needs 2 + 10 = 12
// frames from its start to its end.
engine::Routine WithNested() {
  steps.push_back("outer:in");
  co_await Inner("nested");
  steps.push_back("outer:after");
  co_await engine::Seconds(5);
  steps.push_back("outer:out");
}

engine::Routine LongWait() {
  steps.push_back("wait");
  co_await engine::Seconds(5);
  steps.push_back("woke");
}

/// Counts the finished events of a wrapped routine; the handler is a method, as subscribers' are.
struct Listener : engine::Object {
  int finished = 0;
  void OnFinished() { ++finished; }
};

class CoroutineTest : public testing::Test {
 protected:
  void SetUp() override {
    steps.clear();
    // Without a fixed step the frame counts in the tests would depend on the speed of the machine.
    engine::Time::SetFixedStep(0.5);
  }
  void TearDown() override {
    // Time scale, scenes, frame callbacks, routines and kept objects are shared by the process, so
    // they are all reset before the next test.
    engine::Time::SetTimeScale(1);
    engine::Scenes::Clear();
    engine::Frame::Clear();
    engine::Routines::Clear();
    engine::DestroyAllKept();
  }
  static void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) engine::Frame::Run(0);
  }
  // Makes the wrapper and subscribes the listener but does not start it. Wrappers made in one test
  // share that listener, so its count covers them all.
  std::shared_ptr<CoroutineInfo> Wrap(engine::Routine routine) {
    auto info = CoroutineController::CreateCoroutine(std::move(routine));
    info->onFinished.Add(listener.Get(), &Listener::OnFinished);
    return info;
  }
  engine::Ref<Listener> listener = engine::New<Listener>();
};

TEST_F(CoroutineTest, FrameDelaysCountFramesAndZeroRunsInsideTheCall) {
  std::vector<int> ran;
  CoroutineController::DelayDoActionOnMultiFrame(0, [&] { ran.push_back(0); });
  EXPECT_EQ(ran, (std::vector<int>{0}));
  CoroutineController::DelayDoActionOnMultiFrame(-3, [&] { ran.push_back(-3); });
  EXPECT_EQ(ran.back(), -3);
  CoroutineController::DelayDoActionOnMultiFrame(2, [&] { ran.push_back(2); });
  CoroutineController::DelayDoActionNextFrame([&] { ran.push_back(1); });
  // An empty action is accepted and ignored; the size checked after the next frame, 3, counts only
  // 0, -3 and 1.
  CoroutineController::DelayDoActionNextFrame({});
  Frames();
  EXPECT_EQ(ran.back(), 1);
  EXPECT_EQ(ran.size(), 3u);
  Frames();
  EXPECT_EQ(ran.back(), 2);
  engine::Ref<CoroutineController> controller = CoroutineController::Instance();
  EXPECT_EQ(controller->GetNode().GetScene(), &engine::Scenes::Persistent());
}

TEST_F(CoroutineTest, SecondDelaysFollowGameOrRealTimeAndANegativeDelayWaitsNothing) {
  bool game = false, real = false, negative = false;
  EXPECT_FALSE(CoroutineController::DelayDoAction(1.0f, {})) << "an empty action starts nothing";
  CoroutineController::DelayDoAction(1.0f, [&] { game = true; });
  CoroutineController::DelayDoAction(true, 1.0f, [&] { real = true; });
  CoroutineController::DelayDoAction(-4.0f, [&] { negative = true; });
  // Set before the first frame, so no game time has passed for the first delay when the scale
  // returns to 1. It then needs the full two frames of 0.5 s.
  engine::Time::SetTimeScale(0);
  Frames();
  EXPECT_TRUE(negative);
  Frames(3);
  EXPECT_TRUE(real);
  EXPECT_FALSE(game) << "game time stands still at time scale 0";
  engine::Time::SetTimeScale(1);
  Frames();
  EXPECT_FALSE(game);
  Frames();
  EXPECT_TRUE(game);
}

TEST_F(CoroutineTest, EmptyRoutinesStartNothing) {
  engine::Routine empty = Counted(1);
  engine::Routines::Start(std::move(empty), listener);  // Leaves `empty` without a frame.
  EXPECT_FALSE(CoroutineController::DoCoroutine(std::move(empty)));
  EXPECT_EQ(CoroutineController::CreateCoroutine(std::move(empty)), nullptr);
  EXPECT_TRUE(CoroutineController::DoCoroutine(Counted(2)));
}

TEST_F(CoroutineTest, WrapperPassesOnTheRoutinesWaitsAndRaisesFinishedOnce) {
  auto info = Wrap(WithNested());
  EXPECT_TRUE(steps.empty()) << "made, not started";
  ASSERT_TRUE(info->Start());
  EXPECT_FALSE(info->Start()) << "already running";
  EXPECT_TRUE(info->isRunning());
  // Start runs the routine at once up to its first wait, through the nested routine as well, with
  // no frame in between.
  EXPECT_EQ(steps, (std::vector<std::string>{"outer:in", "nested:in"}));
  Frames(2);
  EXPECT_EQ(steps.back(), "outer:after") << "the nested routine's 1 s wait passed";
  // Nine frames are 4.5 s of the 5 s wait; the tenth, run next, completes it.
  Frames(9);
  EXPECT_EQ(steps.back(), "outer:after");
  Frames();
  EXPECT_EQ(steps.back(), "outer:out");
  EXPECT_FALSE(info->isRunning());
  EXPECT_EQ(listener->finished, 1);
  EXPECT_FALSE(info->HasRoutine()) << "the routine is dropped at the end";

  EXPECT_FALSE(info->Start()) << "a second start runs an empty wrapper, which ends at its first step";
  EXPECT_FALSE(info->isRunning());
  EXPECT_EQ(listener->finished, 1) << "its handlers went with the end";
}

TEST_F(CoroutineTest, PausedRoutineDoesNotAdvanceAndGoesOnAtOnceAfterUnpause) {
  auto info = Wrap(Counted(5));
  info->Start();
  EXPECT_EQ(steps.back(), "step0");
  info->Pause();
  EXPECT_TRUE(info->isPaused());
  Frames(3);
  EXPECT_EQ(steps.back(), "step0");
  info->Unpause();
  // Frames spent paused are not caught up: one frame after the pause gives one step.
  Frames();
  EXPECT_EQ(steps.back(), "step1");
}

TEST_F(CoroutineTest, StopEndsAtTheNextStepWithOrWithoutTheFinishedEvent) {
  struct Case {
    bool call_finish;
    int finished;
  };
  for (const Case& test : {Case{true, 1}, Case{false, 0}}) {
    listener->finished = 0;
    auto paused = Wrap(Counted(5));
    paused->Start();
    paused->Pause();
    Frames();
    // Stop also lifts the pause, but it only leaves a request: the wrapper ends, and raises the
    // event if asked to, when it next runs.
    paused->Stop(test.call_finish);
    EXPECT_FALSE(paused->isPaused());
    EXPECT_EQ(listener->finished, 0) << "nothing before the wrapper's next step";
    Frames();
    EXPECT_EQ(listener->finished, test.finished) << "one frame later";
    Frames(3);
    EXPECT_EQ(listener->finished, test.finished);
  }

  // The wrapper has passed the routine's wait on as its own, so it cannot see the stop before the
  // wait is over, at the tenth frame.
  listener->finished = 0;
  auto waiting = Wrap(LongWait());
  waiting->Start();
  waiting->Stop(true);
  Frames(9);
  EXPECT_EQ(listener->finished, 0) << "the routine's 5 s wait holds the wrapper";
  Frames();
  EXPECT_EQ(listener->finished, 1);
  EXPECT_EQ(steps.back(), "wait") << "a stopped routine does not advance";
}

TEST_F(CoroutineTest, ExecuteToEndRunsNestedRoutinesToTheirEndsAndRaisesOnce) {
  auto info = Wrap(WithNested());
  info->Start();
  // One frame leaves the nested routine halfway through its 1 s wait. ExecuteToEnd then runs
  // through that wait and the 5 s one without any frame passing.
  Frames();
  bool executing_seen = false;
  info->onFinished.Add(listener.Get(), [&] { executing_seen = info->isExecutingToEnd(); });
  info->ExecuteToEnd(true);
  EXPECT_EQ(steps, (std::vector<std::string>{"outer:in", "nested:in", "nested:out", "outer:after", "outer:out"}));
  EXPECT_EQ(listener->finished, 1);
  EXPECT_FALSE(executing_seen) << "the flag is cleared before the event";
  EXPECT_FALSE(info->isRunning());
  // Twenty frames are 10 s, longer than all the waits that were skipped, so a wrapper still going
  // would have shown itself.
  Frames(20);
  EXPECT_EQ(listener->finished, 1) << "the running wrapper does not raise it again";

  steps.clear();
  auto unstarted = Wrap(Counted(3));
  // Works on a wrapper that was never started. With false no event is raised, so the shared count
  // stays at 1.
  unstarted->ExecuteToEnd(false);
  EXPECT_EQ(steps.back(), "done");
  EXPECT_EQ(listener->finished, 1);
}

TEST_F(CoroutineTest, RoutinesEndWithTheController) {
  auto info = Wrap(Counted(50));
  info->Start();
  // The controller's routines run on its node, so destroying the node ends them: the wrapper stops
  // running and no step follows step0.
  engine::DestroyImmediate(CoroutineController::Instance()->NodeRef());
  Frames(2);
  EXPECT_FALSE(info->isRunning());
  EXPECT_EQ(steps.back(), "step0");
  EXPECT_FALSE(CoroutineController::DoCoroutine(Counted(1))) << "nothing starts after the app's end";
}

}  // namespace
}  // namespace Game
