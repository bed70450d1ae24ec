/*
 * Holds the beginning and the end that the puzzles share: reading the size of the game area and
 * running the win sequence once.
 */
#include "minigames/frame/storage_sub_game_ctrl.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "framework/ui/small_components.h"
#include "minigames/frame/storage_game_engine_game_ctrl.h"
#include "minigames/frame/total_game_ctrl.h"
#include "minigames/slots.h"

namespace Tessary {

StorageSubGameCtrl* StorageSubGameCtrl::OnInit() {
  if (engine::Ref<CFrameWork::GizmosDrawer_World> area = GetNode().GetComponent<CFrameWork::GizmosDrawer_World>()) {
    GameSize = {area->w, area->h};
  } else {
    engine::LogError("{} Init error", ClassName());
  }
  return this;
}

void StorageSubGameCtrl::Dispose() { engine::Destroy(NodeRef()); }

void StorageSubGameCtrl::RunWinSequence() {
  engine::Ref<StorageGame_EngineGameCtrl> frame = StorageGame_EngineGameCtrl::InstanceNotAutoCreate();
  if (!frame || frame->status != StorageGameStatus::Runing) return;
  // Set before the window is asked, so that a further CheckWin stops at the test above and
  // StoragePress::CanHandle refuses new presses while the win is shown.
  frame->status = StorageGameStatus::WaitToWin;
  auto finish = [] { TotalGameCtrl::Instance()->TryExitGame(ExitGameReason::Finish); };
  // A hook that returns true takes over the duty to call finish; with no hook, or on false, the
  // puzzle is left at once.
  if (!MinigameSlots::winSkeletonOpen || !MinigameSlots::winSkeletonOpen(finish)) finish();
}

}  // namespace Tessary
