#include <gtest/gtest.h>

#include "common/system/game_system.h"
#include "engine/core/device.h"
#include "engine/core/time.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "framework/threading/main_loop.h"
#include "platform/sdk/native_messages.h"

namespace Game {
namespace {

TEST(GameSystemIOSView, TheGamePausesAndResumesWithTheNativeViewOnIOS) {
  engine::Time::SetFixedStep(1.0 / 60);
  MainLoop::Init();
  engine::Device::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
  engine::Ref<GameSystem> system = GameSystem::Instance();
  SDK::NativeMessages::Send("OnEngineViewDidDisappear");
  engine::Frame::Run(0);
  EXPECT_TRUE(system->IsPause());
  SDK::NativeMessages::Send("OnEngineViewDidAppear");
  engine::Frame::Run(0);
  EXPECT_FALSE(system->IsPause());
  engine::Scenes::Clear();
  engine::Frame::Clear();
  engine::DestroyAllKept();
}

}  // namespace
}  // namespace Game
