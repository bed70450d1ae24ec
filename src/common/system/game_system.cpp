#include "common/system/game_system.h"

#include "common/global/global_data.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/window.h"
#include "platform/ios/sdk_ios.h"
#include "platform/sdk/sdk_manager.h"

namespace Game {

ENGINE_COMPONENT(GameSystem);

void GameSystem::OnInit() {
  // The base has made the object persistent; the engine has no hidden objects to hide it among.
  if (engine::Device::Platform() == engine::RuntimePlatform::IPhonePlayer) {
    if (engine::Ref<SDK::SDK_IOS> ios = engine::Cast<SDK::SDK_IOS>(SDK::SDKManager::Instance())) {
      ios->OnEngineViewDidAppearCallback.Add(this, &GameSystem::OnEngineViewDidAppear);
      ios->OnEngineViewDidDisappearCallback.Add(this, &GameSystem::OnEngineViewDidDisappear);
    }
  }
  InitSystem();
}

void GameSystem::InitSystem() {
  InitGameEngineParams();
  // Touches reach the UI through the engine's pointer input, which needs no switching on.
  engine::log::SetFilter(engine::LogType::Error);  // From now on only errors and exceptions reach the log.
}

void GameSystem::InitGameEngineParams() {
  // As on a phone: vertical sync off, the frame rate held by the engine. The app does not run in the background: the
  // desktop pauses it while its window is minimised, as a phone does when it leaves the screen.
  if (engine::Window* window = engine::Window::Current()) window->SetVSync(false);
  SetFrameRate(kTargetFrameRate);
}

void GameSystem::SetFrameRate(int framesPerSecond) {
  if (engine::Window* window = engine::Window::Current()) window->SetFrameRate(framesPerSecond);
}

void GameSystem::PauseGame() {
  if (m_IsPause) return;
  engine::Time::SetTimeScale(0);
  m_IsPause = true;
  onPauseGame.Raise();
}

void GameSystem::ResumeGame() {
  if (!m_IsPause) return;
  engine::Time::SetTimeScale(1);
  m_IsPause = false;
  onResumeGame.Raise();
}

void GameSystem::QuitGame() {
  if (engine::Device::Platform() == engine::RuntimePlatform::Android) onApplicationWillQuitCallback.Raise();
}

void GameSystem::OnApplicationPause(bool paused) {
  if (engine::Device::Platform() != engine::RuntimePlatform::IPhonePlayer) HandlePause(paused);
  onApplicationPauseCallbackEngine.Raise(paused);
}

void GameSystem::OnEngineViewDidAppear() { HandlePause(false); }

void GameSystem::OnEngineViewDidDisappear() { HandlePause(true); }

void GameSystem::HandlePause(bool paused) {
  Tessary::GlobalData::isInApp = !paused;
  onApplicationPauseCallback.Raise(paused);
  if (paused) {
    PauseGame();
  } else {
    ResumeGame();
  }
}

}  // namespace Game
