#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {

class Component;

/// The frame loop's order, and the systems that hook into it. One frame runs: input systems; `Start` of newly
/// enabled components; `Update`; routines; after-update systems (tweens); `LateUpdate`; draw systems; routines
/// that wait for the end of the frame and end-of-frame systems; log lines for the main thread; then the destructions
/// asked for during the frame.
class Frame {
 public:
  enum class Phase { Input, AfterUpdate, Draw, EndOfFrame };

  /// Runs `system` in its phase every frame, after those added before it, while `owner` lives.
  static void AddSystem(Phase phase, Ref<Object> owner, std::function<void()> system);

  /// One frame that lasted `real_seconds` (ignored under a fixed step).
  static void Run(double real_seconds);

  /// Tells every created component that the app goes to the background or comes back, then raises `AfterPause`.
  static void Pause(bool paused);
  /// Tells every created component that the app quits: a pause first (unless the app is in the background already),
  /// for the save that runs on it, then the quit, then `AfterQuit`.
  static void Quit(bool pause_first = true);
  /// Raised once every component has heard the pause or the quit, for the stores that must write what they wrote.
  static Event<bool>& AfterPause();
  static Event<>& AfterQuit();

  /// How many components get updates.
  static size_t LiveCount();
  /// Forgets every system and live component. For the end of the program and of tests.
  static void Clear();

 private:
  friend class Node;
  friend class Component;
  friend struct ComponentAccess;
  static void SetLive(Component& component, bool live);
};

}  // namespace engine
