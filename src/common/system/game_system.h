#pragma once

#include "engine/core/event.h"
#include "framework/singleton/engine_singleton.h"

namespace Game {

/// The app's relay for the engine's life cycle: sets the engine's parameters once at start-up, turns the platform's
/// pause and resume into the game's pause state (game time stopped or running) and into events for other managers,
/// and starts the quit flow when the player confirms quitting. Main thread.
///
/// The engine reports every pause and resume through `OnApplicationPause`; the app's quit (a closed window, SIGTERM
/// or SIGINT on the desktop) arrives as a pause first. On iOS the game's own pause follows the native view instead,
/// through `OnEngineViewDidDisappear` and `OnEngineViewDidAppear`. Focus changes are ignored.
class GameSystem final : public EngineSingleton<GameSystem> {
 public:
  static constexpr int kTargetFrameRate = 60;

  void InitSystem();
  void InitGameEngineParams();
  void SetFrameRate(int framesPerSecond);

  /// Stops game time and raises `onPauseGame`; does nothing when already paused.
  void PauseGame();
  /// Lets game time run and raises `onResumeGame`; does nothing when running.
  void ResumeGame();
  bool IsPause() const { return m_IsPause; }
  /// On Android raises `onApplicationWillQuitCallback`, on which the data saver saves and exits; elsewhere nothing.
  void QuitGame();

  /// The iOS binding's view callbacks: the game pauses when its native view disappears and resumes when it appears.
  void OnEngineViewDidAppear();
  void OnEngineViewDidDisappear();

  engine::Event<> onPauseGame;
  engine::Event<> onResumeGame;
  engine::Event<> onApplicationWillQuitCallback;
  /// Every pause (true) or resume (false) that the game follows.
  static inline engine::Event<bool> onApplicationPauseCallback;
  /// Every pause or resume that the engine reports, on every platform.
  static inline engine::Event<bool> onApplicationPauseCallbackEngine;

 protected:
  void OnApplicationPause(bool paused) override;

 private:
  void OnInit() override;
  void HandlePause(bool paused);

  bool m_IsPause = false;
};

}  // namespace Game
