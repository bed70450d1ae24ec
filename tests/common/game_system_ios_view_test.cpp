/*
 * Sends the native view's disappear and appear messages by object name, as the iOS side would, and
 * checks that GameSystem pauses and then resumes.
 */
#include <gtest/gtest.h>

#include "common/system/game_system.h"
#include "engine/core/device.h"
#include "engine/core/time.h"
#include "engine/scene/frame.h"
#include "engine/scene/messages.h"
#include "engine/scene/node.h"
#include "framework/threading/main_loop.h"
#include "platform/sdk/sdk_manager.h"

namespace Game {
namespace {

TEST(GameSystemIOSView, TheGamePausesAndResumesWithTheNativeViewOnIOS) {
  engine::Time::SetFixedStep(1.0 / 60);
  MainLoop::Init();
  engine::Device::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
  engine::Ref<GameSystem> system = GameSystem::Instance();
  engine::Messages::Send(std::string(SDK::SDKManager::kObjectName), "OnEngineViewDidDisappear", "");
  // A frame runs after each message and before its check, so the pause state is read once the
  // engine has had a turn.
  engine::Frame::Run(0);
  EXPECT_TRUE(system->IsPause());
  engine::Messages::Send(std::string(SDK::SDKManager::kObjectName), "OnEngineViewDidAppear", "");
  engine::Frame::Run(0);
  EXPECT_FALSE(system->IsPause());
  engine::Scenes::Clear();
  engine::Frame::Clear();
  engine::DestroyAllKept();
}

}  // namespace
}  // namespace Game
