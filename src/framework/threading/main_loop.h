#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace Game {

/// The main-thread action queue. Any thread may post an action; once a frame the main thread runs everything posted,
/// in posting order, until the queue is empty.
///
/// The queue is guarded by one re-entrant lock on both sides, and the drain holds it while the actions run: an action
/// that posts from the main thread has its action run in the same drain, and a thread that posts during a drain waits
/// until the drain has ended. An action that throws ends the drain (the frame logs it); the rest run next frame.
///
/// Posting does not need the component: what is posted before `Init` waits for the first drain.
class MainLoop final : public engine::Component {
 public:
  using Action = std::function<void()>;

  /// Makes sure the instance exists, on a persistent object "[MainLoop]". Main thread; the start-up order calls it
  /// before any worker that posts is started.
  static void Init();
  /// The instance, made when missing. Main thread.
  static engine::Ref<MainLoop> instance();

  /// Appends an action; an empty one is ignored. Any thread.
  void Enqueue(Action action);
  /// `instance().Enqueue(action)`, callable from any thread.
  static void DispatchMainQueue(Action action);

  /// How many actions wait, for tests and the debug panel.
  static size_t PendingCount();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace Game
