/*
 * Makes components, routines, tweens and event handlers throw, and checks that each exception is
 * logged while everything else keeps running. The exceptions surface as test failures through a
 * log guard, so a helper intercepts those failures and hands them back as texts to compare. The
 * callbacks note their runs in one global list, which is cleared before each test.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

std::vector<std::string> ran;

struct Owner : Object {};

/// Throws from its update in the first frame only.
class BrokenUpdate : public Component {
 public:
  void Update() override {
    ran.push_back("update");
    // Sets the flag before throwing, since nothing after the throw would run. Later frames then
    // update normally, which shows that one exception does not switch the component off.
    if (!thrown_) {
      thrown_ = true;
      throw std::runtime_error("update broke");
    }
  }

 private:
  bool thrown_ = false;
};
ENGINE_COMPONENT(BrokenUpdate);

/// Throws something that is no standard exception when the app pauses, before the others have saved.
class BrokenSaver : public Component {
 public:
  // An int has no what() to read, so the log can only say "unknown exception".
  void OnApplicationPause(bool) override { throw 5; }
};
ENGINE_COMPONENT(BrokenSaver);

class Saver : public Component {
 public:
  void OnApplicationPause(bool paused) override { ran.push_back(paused ? "saved" : "resumed"); }
  void OnApplicationQuit() override { ran.push_back("quit"); }
};
ENGINE_COMPONENT(Saver);

// Waits one frame first, so the exception comes when the frame loop resumes the routine and not
// from Start.
Routine ThrowsAfterAFrame() {
  co_await NextFrame{};
  throw std::runtime_error("routine broke");
}

// The node is already destroyed when this resumes. Using the reference then throws, and the
// expected message names an empty or destroyed reference.
Routine UsesAGoneNode(Ref<Node> node) {
  co_await NextFrame{};
  node->SetActive(false);
}

Routine ThrowsSomethingStrange() {
  co_await NextFrame{};
  throw 7;
}

// Counts once on start and once for each frame after that. The pointer must stay valid for as long
// as frames are run.
Routine CountsFrames(int* frames) {
  for (;;) {
    ++*frames;
    co_await NextFrame{};
  }
}

class CallbackFailureTest : public testing::Test {
 protected:
  void SetUp() override {
    ran.clear();
    Time::Reset();
    // The step is 0.125, the same as the tweens' duration below, so one frame is enough to finish
    // them.
    Time::SetFixedStep(0.125);
  }
  void TearDown() override {
    Tweens::Clear();
    Scenes::Clear();
    Frame::Clear();
    Routines::Clear();
    DestroyAllKept();
  }
  /// Runs `what`, handing back the logged exceptions that the log guard would turn into failures.
  static std::vector<std::string> Logged(const std::function<void()>& what) {
    testing::TestPartResultArray failures;
    {
      // While this object lives, failures on the current thread go into the array and don't fail
      // the test. The inner scope ends it before the texts are read, so later checks report
      // normally again.
      testing::ScopedFakeTestPartResultReporter reporter(
          testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
      what();
    }
    std::vector<std::string> texts;
    constexpr std::string_view kPrefix = "exception logged: ";
    for (int i = 0; i < failures.size(); ++i) {
      const std::string message = failures.GetTestPartResult(i).message();
      const size_t at = message.find(kPrefix);
      // Cuts off everything up to and including the prefix. A failure without the prefix is kept
      // whole, so an unrelated one still shows up as a mismatch in the comparison.
      texts.push_back(at == std::string::npos ? message : message.substr(at + kPrefix.size()));
    }
    return texts;
  }
};

TEST_F(CallbackFailureTest, EveryKindOfCallbackThatThrowsIsLoggedAndTheFrameGoesOn) {
  Ref<Owner> owner = New<Owner>();
  Ref<Node> gone = Node::Create("gone");
  DestroyImmediate(gone);
  Node::Create("broken")->AddComponent<BrokenUpdate>();
  Routines::Start(ThrowsAfterAFrame(), owner);
  Routines::Start(UsesAGoneNode(gone), owner);
  Routines::Start(ThrowsSomethingStrange(), owner);
  Tween::Float({}, 0, 1, 0.125f, [](float) {}).OnComplete([] { throw std::runtime_error("tween broke"); });
  Tween::Float({}, 0, 1, 0.125f, [](float) {}).OnComplete([] { throw 8; });
  Tween::Float({}, 0, 1, 0.125f, [](float) { throw 9; });
  Event<> event;
  // The throwing handler is added before the one that writes to the list, so the second entry
  // proves that Raise carried on past the exception.
  event.Add(owner.Get(), [] { throw std::runtime_error("handler broke"); });
  event.Add(owner.Get(), [] { ran.push_back("next handler"); });
  int frames = 0;
  Routines::Start(CountsFrames(&frames), owner);

  // The expected order follows from this: within the frames come the update, the routines in
  // starting order and then the tweens; the event is raised only after all three frames.
  const std::vector<std::string> logged = Logged([&event] {
    for (int i = 0; i < 3; ++i) Frame::Run(0.125);
    event.Raise();
  });
  EXPECT_EQ(logged, (std::vector<std::string>{
                        "BrokenUpdate.Update on 'broken' failed: update broke",
                        "routine failed: routine broke",
                        "routine failed: use of an empty or destroyed reference",
                        "routine failed: unknown exception",
                        "tween complete callback failed: tween broke",
                        "tween complete callback failed: unknown exception",
                        "tween setter failed: unknown exception",
                        "event handler failed: handler broke",
                    }));
  // One count when the routine starts plus one for each of the three frames makes 4.
  EXPECT_EQ(frames, 4) << "the frames went on";
  EXPECT_EQ(std::count(ran.begin(), ran.end(), "update"), 3) << "the broken component still updates";
  EXPECT_EQ(ran.back(), "next handler");
}

TEST_F(CallbackFailureTest, APauseHookThatThrowsAnythingLeavesTheOthersToSave) {
  // Created first, so that its hook throws before the saver's turn comes.
  Node::Create("broken")->AddComponent<BrokenSaver>();
  Node::Create("saver")->AddComponent<Saver>();
  // Quitting calls the pause hooks and then the quit hooks, hence "saved" before "quit" in the
  // list.
  const std::vector<std::string> logged = Logged([] { Frame::Quit(); });
  EXPECT_EQ(logged, (std::vector<std::string>{"BrokenSaver.OnApplicationPause failed: unknown exception"}));
  EXPECT_EQ(ran, (std::vector<std::string>{"saved", "quit"}));
}

}  // namespace
}  // namespace engine
