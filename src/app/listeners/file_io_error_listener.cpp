/*
 * Turns a disk-full report from any thread into a system message on the main thread, held back by
 * a cool-down that lengthens with each message.
 */
#include "app/listeners/file_io_error_listener.h"

#include "data/files/file_util.h"
#include "engine/core/time.h"
#include "facades/player/data_helper.h"
#include "framework/extensions/y_tools.h"
#include "framework/routines/coroutine_controller.h"
#include "framework/threading/main_loop.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary {

void FileIOErrorListener::Init() {
  if (subscribed_) return;
  subscribed_ = true;
  FileUtil::onDiskFullErrorMessageReceived.Add(this, &FileIOErrorListener::OnDiskFull);
}

// A write may fail on any thread; the message is the main thread's business.
void FileIOErrorListener::OnDiskFull() {
  if (Game::YTools::IsMainThread()) {
    HandleDiskFull();
  } else {
    // The instance is looked up when the queued call runs, so the lambda captures nothing.
    Game::MainLoop::DispatchMainQueue([] { FileIOErrorListener::Instance()->HandleDiskFull(); });
  }
}

void FileIOErrorListener::HandleDiskFull() {
  const auto now = static_cast<float>(engine::Time::GameTime());
  // With the starting values -1 and 10, the first message needs a game time above 9. One shown at
  // 20 makes the cool-down 70, so the next must come after 90.
  if (now - m_LastTriggerDistFullTime <= m_CoolDown) return;
  m_LastTriggerDistFullTime = now;
  m_CoolDown += kCoolDownGrowthSeconds;
  Game::CoroutineController::DelayDoActionNextFrame([] {
    if (engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance()) {
      sdk->ShowSystemMsgWindow(
          "", DataHelper::GetLocalizationText("Oops! Storage is not enough. Please clear your cache."));
    }
  });
}

}  // namespace Tessary
