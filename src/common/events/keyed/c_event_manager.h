#pragma once

#include "common/events/keyed/int_keyed_bus.h"
#include "framework/singleton/singleton.h"

namespace Game {

/// The keys of the app's integer-keyed bus. Only the two guide messages are used.
enum class CEventType {
  RequestNativeWrite = 0,
  RequestRefreshUserRecord = 1,
  RequestPopManagerCheckImmediately = 2,
  RequestHideActionLinkWindow = 3,
  RequestChangeScene = 4,
  GUIDE_CLICK_MASK = 5,
  GUIDE_NEXT_STEP = 6,
};

/// The app's integer-keyed bus: it carries the guide mask's taps and the requests to go to a guide's next stage.
///
///   CEventManager::Instance()->RegistEvent(static_cast<int>(CEventType::GUIDE_NEXT_STEP), this, &Guide::NextStep);
class CEventManager final : public Singleton<CEventManager>, public IntKeyedBus {
 private:
  friend class Singleton<CEventManager>;
  CEventManager() = default;
};

}  // namespace Game

namespace CFrameWork {

/// The keys of the mini-games' integer-keyed bus. Only the exit request is used.
enum class CEventType {
  RequestNativeWrite = 0,
  RequestRefreshUserRecord = 1,
  RequestPopManagerCheckImmediately = 2,
  RequestHideActionLinkWindow = 3,
  RequestChangeScene = 4,
  RequestExitGame = 5,
  RequestSaveGameData = 6,
};

/// The mini-games' integer-keyed bus, built as the app's. Nothing listens to its exit request.
class CEventManager final : public Game::Singleton<CEventManager>, public Game::IntKeyedBus {
 private:
  friend class Game::Singleton<CEventManager>;
  CEventManager() = default;
};

}  // namespace CFrameWork
