/*
 * Steps routines by hand on a clock that moves 0.1 s a frame, and checks when they go on, stop and
 * let go of what they hold. The sample routines write to the shared list `steps` or through a
 * pointer to a test's own variables, which the tests then compare. Starting a routine already runs
 * it to its first wait, so expected counts begin one ahead of the frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace engine {
namespace {

std::vector<std::string> steps;

struct Owner : Object {};

// Takes `tag` by value: the routine keeps its own copy across the wait, where a reference could
// outlive the string.
Routine Inner(std::string tag) {
  steps.push_back(tag + ":in");
  co_await NextFrame{};
  steps.push_back(tag + ":out");
}

Routine Outer() {
  steps.push_back("start");
  co_await Inner("a");
  steps.push_back("after-a");
  co_await Seconds(0.5);
  steps.push_back("after-wait");
}

Routine Immediate() {
  steps.push_back("whole");
  co_return;
}

// One count comes from the start itself and one from each frame. It never ends by itself, so a
// test must stop it or destroy its owner.
Routine Forever(int* counter) {
  for (;;) {
    ++*counter;
    co_await NextFrame{};
  }
}

// A named polled wait, whose test captures a shared pointer, as the header shows. Records how many hold the pointer
// once the wait is over, while the wait itself is still in scope.
Routine WaitOnShared(std::shared_ptr<int> shared, bool ready, long* holders) {
  const auto test = [shared, ready] { return ready || *shared > 0; };
  WaitUntil wait(test);
  co_await wait;
  *holders = shared.use_count();
}

class RoutineTest : public testing::Test {
 protected:
  void SetUp() override {
    steps.clear();
    Time::Reset();
    Time::SetFixedStep(0.1);
  }
  void TearDown() override {
    Routines::Clear();
    DestroyAllKept();
    // Undoes the zero scale that one test sets, should it end early.
    Time::SetTimeScale(1);
  }
  void Frame() {
    Time::Advance(0);
    Routines::Step();
    Routines::Step(true);
  }
};

TEST_F(RoutineTest, RunsAtOnceToTheFirstWaitThenOneStepAFrameWithNestedRoutinesInline) {
  Ref<Owner> owner = New<Owner>();
  RoutineHandle handle = Routines::Start(Outer(), owner);
  EXPECT_EQ(steps, (std::vector<std::string>{"start", "a:in"}));
  EXPECT_TRUE(handle.Running());
  Frame();
  EXPECT_EQ(steps.back(), "after-a") << "the outer routine goes on in the step where the inner one ends";
  // The wait of 0.5 s began in the frame before, so these four frames reach 0.4 s and the fifth
  // ends it.
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_EQ(steps.back(), "after-a") << "0.4 s of 0.5 s";
  Frame();
  EXPECT_EQ(steps.back(), "after-wait");
  EXPECT_FALSE(handle.Running());
}

TEST_F(RoutineTest, GameSecondsStandStillAtTimeScaleZeroButRealSecondsGoOn) {
  Ref<Owner> owner = New<Owner>();
  bool game = false, real = false;
  struct Flags {
    static Routine Game(bool* done) {
      co_await Seconds(0.2);
      *done = true;
    }
    static Routine Real(bool* done) {
      co_await RealSeconds(0.2);
      *done = true;
    }
  };
  Routines::Start(Flags::Game(&game), owner);
  Routines::Start(Flags::Real(&real), owner);
  Time::SetTimeScale(0);
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_FALSE(game);
  EXPECT_TRUE(real);
  Time::SetTimeScale(1);
  // Game time stood still for the wait too, so its 0.2 s is counted from here: three frames give
  // 0.3 s.
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_TRUE(game);
}

TEST_F(RoutineTest, EndsInsideItsStartCallAndRunsTheFinishCallbackOnlyWhenAsked) {
  Ref<Owner> owner = New<Owner>();
  RoutineHandle done = Routines::Start(Immediate(), owner);
  EXPECT_FALSE(done.Running());
  EXPECT_EQ(steps, (std::vector<std::string>{"whole"}));

  int counter = 0, finished = 0;
  RoutineHandle quiet = Routines::Start(Forever(&counter), owner);
  quiet.OnFinish([&] { ++finished; });
  quiet.Stop();
  EXPECT_EQ(finished, 0);
  RoutineHandle loud = Routines::Start(Forever(&counter), owner);
  loud.OnFinish([&] { ++finished; });
  loud.Stop(true);
  EXPECT_EQ(finished, 1);

  RoutineHandle outer = Routines::Start(Outer(), owner);
  // No frame runs here: the call takes the routine through its nested wait and the half second by
  // itself.
  outer.RunToEnd();
  EXPECT_FALSE(outer.Running());
  EXPECT_EQ(steps.back(), "after-wait");
}

TEST_F(RoutineTest, StopsQuietlyWhenItsOwnerIsDestroyed) {
  Ref<Owner> owner = New<Owner>();
  int counter = 0;
  RoutineHandle handle = Routines::Start(Forever(&counter), owner);
  Frame();
  EXPECT_EQ(counter, 2);
  DestroyImmediate(owner);
  Frame();
  EXPECT_EQ(counter, 2);
  EXPECT_FALSE(handle.Running());
  EXPECT_EQ(Routines::Count(), 0u);
}

TEST_F(RoutineTest, APolledWaitLetsGoOfItsTestOnceItAnswersTrueWhetherAtOnceOrLater) {
  Ref<Owner> owner = New<Owner>();
  for (const bool ready : {true, false}) {
    auto shared = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = shared;
    long holders = 0;
    Routines::Start(WaitOnShared(shared, ready, &holders), owner);
    *shared = 1;
    Frame();
    // This test, the routine's argument and its named test: the wait and the runner hold no copy of their own.
    EXPECT_EQ(holders, 3) << "ready at once: " << ready;
    EXPECT_EQ(Routines::Count(), 0u);
    // Gives up the test's own hold; if the pointer then expires, the ended routine has released
    // its argument and its test.
    shared.reset();
    EXPECT_TRUE(watch.expired()) << "ready at once: " << ready;
  }
}

}  // namespace
}  // namespace engine
