/*
 * Records the callbacks of GameSystem as a list of words and compares their order while the tests
 * pause, resume and quit the application. On Android the game follows the application's pause
 * reports, whereas on iOS it follows the native view. The platform and the time scale are global,
 * so TearDown restores both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/global/global_data.h"
#include "common/system/game_system.h"
#include "engine/core/device.h"
#include "engine/core/time.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"

namespace Game {
namespace {

class GameSystemTest : public testing::Test {
 protected:
  void SetUp() override {
    system = GameSystem::Instance();
    system->onPauseGame.Add(recorder.Get(), [this] { heard.push_back("pause"); });
    system->onResumeGame.Add(recorder.Get(), [this] { heard.push_back("resume"); });
    system->onApplicationWillQuitCallback.Add(recorder.Get(), [this] { heard.push_back("quit"); });
    // The text includes isInApp as it stands during the callback, which proves the flag is updated
    // before hearers run: "out" on pausing and "in" on resuming.
    GameSystem::onApplicationPauseCallback.Add(recorder.Get(), [this](bool paused) {
      heard.push_back(std::string("app ") + (paused ? "paused" : "resumed") +
                      (Tessary::GlobalData::isInApp ? " in" : " out"));
    });
    GameSystem::onApplicationPauseCallbackEngine.Add(recorder.Get(), [this](bool paused) {
      heard.push_back(std::string("engine ") + (paused ? "paused" : "resumed"));
    });
  }
  void TearDown() override {
    engine::Device::Reset();
    // Pausing leaves the time scale at 0, which would freeze game time for later tests.
    engine::Time::SetTimeScale(1);
    engine::Scenes::Clear();
    engine::Frame::Clear();
    engine::DestroyAllKept();
  }

  engine::Ref<GameSystem> system;
  // Serves purely as the owner under which the callbacks are registered.
  engine::Ref<engine::Object> recorder = engine::New<engine::Object>();
  std::vector<std::string> heard;
};

TEST_F(GameSystemTest, AndroidPauseAndResumeStopAndRunGameTime) {
  engine::Device::SetPlatform(engine::RuntimePlatform::Android);
  engine::Frame::Pause(true);
  EXPECT_EQ(heard, (std::vector<std::string>{"app paused out", "pause", "engine paused"}));
  EXPECT_FALSE(Tessary::GlobalData::isInApp);
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  EXPECT_TRUE(system->IsPause());
  heard.clear();
  engine::Frame::Pause(false);
  EXPECT_EQ(heard, (std::vector<std::string>{"app resumed in", "resume", "engine resumed"}));
  EXPECT_TRUE(Tessary::GlobalData::isInApp);
  EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(GameSystemTest, RepeatedReportsRaiseThePauseOnceButTheCallbacksEachTime) {
  engine::Frame::Pause(true);
  engine::Frame::Pause(true);
  // The second report adds the two application callbacks but no second "pause", since the game is
  // already paused.
  EXPECT_EQ(heard,
            (std::vector<std::string>{"app paused out", "pause", "engine paused", "app paused out", "engine paused"}));
}

TEST_F(GameSystemTest, QuittingTheAppPausesTheGameFirst) {
  engine::Frame::Quit();
  ASSERT_GE(heard.size(), 2u);
  // Only this position is pinned, because other callbacks may surround the pause when quitting.
  EXPECT_EQ(heard[1], "pause");
  EXPECT_TRUE(system->IsPause());
}

TEST_F(GameSystemTest, OnIosTheGameFollowsTheNativeView) {
  engine::Device::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
  engine::Frame::Pause(true);
  // On iOS an application pause reaches the engine callback alone. The game keeps running until
  // the view reports that it has disappeared.
  EXPECT_EQ(heard, (std::vector<std::string>{"engine paused"}));
  EXPECT_FALSE(system->IsPause());
  system->OnEngineViewDidDisappear();
  EXPECT_TRUE(system->IsPause());
  system->OnEngineViewDidAppear();
  EXPECT_EQ(heard.back(), "resume");
}

TEST_F(GameSystemTest, QuitGameStartsTheQuitFlowOnAndroidOnly) {
  engine::Device::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
  system->QuitGame();
  EXPECT_TRUE(heard.empty());
  engine::Device::SetPlatform(engine::RuntimePlatform::Android);
  // The same call that was ignored on iOS now raises the quit callback once.
  system->QuitGame();
  EXPECT_EQ(heard, (std::vector<std::string>{"quit"}));
}

TEST_F(GameSystemTest, ItLivesOnAPersistentObjectAndLetsOnlyErrorsReachTheLog) {
  EXPECT_EQ(system->GetNode().GetScene(), &engine::Scenes::Persistent());
  std::vector<engine::LogType> logged;
  engine::log::AddThreadedListener([&logged](const engine::LogLine& line) { logged.push_back(line.type); });
  engine::LogWarning("dropped");
  engine::LogInfo("dropped");
  engine::LogError("kept");
  // One line of each type was logged, and just the error reaches the listener.
  EXPECT_EQ(logged, (std::vector<engine::LogType>{engine::LogType::Error}));
}

}  // namespace
}  // namespace Game
