/*
 * Enters a game synchronously and leaves it by dispatching an exit request.
 */
#include "minigames/frame/game_ctrl.h"

#include "common/events/keyed/c_event_manager.h"

namespace Tessary {

bool CBaseGameCtrl::EnterGame() {
  OnEnterSuccess();
  return true;
}

bool CBaseGameCtrl::ExitGame(ExitGameReason reason) {
  // Goes out before OnExitSuccess, so the request precedes whatever a subclass does there.
  CFrameWork::CEventManager::Instance()->DispatchEvent_Auto(static_cast<int>(CFrameWork::CEventType::RequestExitGame),
                                                            ExitGameInfo{curGame, reason});
  OnExitSuccess();
  return true;
}

}  // namespace Tessary
