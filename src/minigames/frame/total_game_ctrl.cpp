/*
 * Runs one game at a time through its controller. TryEnterGame checks the request and starts a
 * coroutine that polls the controller each frame, passes progress on and reports the outcome;
 * TryExitGame ends the game and raises the tidy-up event. Two fields guard the order:
 * isInEnterProcess blocks a second enter or an exit during loading, and curGame must be None
 * before an enter and match the game being left.
 */
#include "minigames/frame/total_game_ctrl.h"

#include <array>

#include "common/events/payloads/tidy_args.h"
#include "common/events/tidy_response.h"
#include "engine/core/log.h"
#include "framework/routines/coroutine_controller.h"
#include "minigames/frame/c_game_settings.h"
#include "minigames/frame/storage_game_game_ctrl.h"

namespace Tessary {

namespace {

/// Level ids of the puzzles after the books, by `StorageGameType` − 1: leaves, jars, fruit, cats, cupboard.
constexpr std::array kLevelIdAfterBooks = {2, 1, 3, 4, 5};

}  // namespace

void TotalGameCtrl::OnInit() {
  dic.clear();
  auto storage = std::make_unique<StorageGame_GameCtrl>(CGame::StorageGame);
  storage->OnInit();
  dic.emplace(CGame::StorageGame, std::move(storage));
}

bool TotalGameCtrl::TryEnterGameByGameSetting(FinishAction onFinished, ProgressAction onProgessChanged) {
  return TryEnterGame(CGameSettings::enterGame, std::move(onFinished), std::move(onProgessChanged));
}

bool TotalGameCtrl::TryEnterGame(CGame cg, FinishAction onFinished, ProgressAction onProgessChanged) {
  if (isInEnterProcess) {
    engine::LogError("注意！！ 连着n次进入游戏请求 检查逻辑!");
    return false;
  }
  if (cg == CGame::None) {
    engine::LogError("TryEnterGame property cgame is none");
    return false;
  }
  if (curGame != CGame::None) {
    engine::LogError("TryEnterGame But curGame is not none, need dispose! {}", static_cast<int>(curGame));
    return false;
  }
  // Comes after the guards, so a request refused during a running enter leaves that enter's record
  // alone.
  enterGameProcess.Reset();
  const auto found = dic.find(cg);
  if (found == dic.end()) {
    engine::LogError("TryEnterGame Game is not regist! {}", static_cast<int>(cg));
    return false;
  }
  // Set before the coroutine starts and cleared only by finish, so each path through the coroutine
  // has to call finish or later enters stay refused.
  isInEnterProcess = true;
  auto finish = [onFinished = std::move(onFinished)] {
    TotalGameCtrl* self = Instance();
    // Cleared before the callback, so that onFinished may itself leave the game or, after a
    // failure, enter another.
    self->isInEnterProcess = false;
    if (onFinished) onFinished(self->enterGameProcess);
  };
  // The wrapper is never empty, so a caller may pass nullptr for progress and still get past the
  // null check in the coroutine.
  auto progress = [onProgessChanged = std::move(onProgessChanged)](float value) {
    if (onProgessChanged) onProgessChanged(value);
  };
  Game::CoroutineController::DoCoroutine(Cor_DoEnterGame(found->second.get(), std::move(finish), std::move(progress)));
  return true;
}

engine::Routine TotalGameCtrl::Cor_DoEnterGame(ICGame* ctrl, std::function<void()> finish,
                                               std::function<void(float)> progress) {
  TotalGameCtrl* self = Instance();
  // Claimed before loading starts; the failure paths below set it back to None, without which the
  // next enter would be refused.
  self->curGame = ctrl ? ctrl->CurGame() : CGame::None;
  co_await engine::NextFrame{};
  if (!ctrl || !progress) {
    engine::LogInfo("Enter Game Cor have null paramter!!!");
    self->curGame = CGame::None;
    if (finish) finish();
    co_return;
  }
  EnterGameProcess& record = self->enterGameProcess;
  record.process = 0;
  record.status = EnterGameProcess::EnterGameStatus::Inloading;
  const bool started = ctrl->EnterGame();
  progress(record.process);
  if (started) {
    // If EnterGame returned false there is nothing to wait for, and the outcome is read straight
    // away.
    while (!ctrl->DataLoadFinished()) {
      const float value = ctrl->GetProcess();
      // Only rising values are passed on. A storage puzzle can thus report 0, 0.1, 0.7 and finally
      // 1; a step that is overtaken within one frame is skipped.
      if (value > record.process) {
        record.process = value;
        progress(value);
      }
      co_await engine::NextFrame{};
    }
  }
  record.status = EnterGameProcess::EnterGameStatus::Finished;
  record.isSuccess = ctrl->DataLoadSuccess();
  record.process = 1;
  // Sent after a failure too, so 1 means that loading has ended, and isSuccess tells how.
  progress(1);
  if (!record.isSuccess) self->curGame = CGame::None;
  finish();
}

void TotalGameCtrl::TryExitGame(CGame cg, ExitGameReason reason) {
  // An exit during loading is dropped without a log and not queued; the caller has to ask again
  // once the enter has finished.
  if (isInEnterProcess) return;
  if (cg != curGame) {
    engine::LogError("Exit Game Failed {} {}", static_cast<int>(curGame), static_cast<int>(cg));
    return;
  }
  if (const auto found = dic.find(cg); found != dic.end()) {
    found->second->ExitGame(reason);
  } else {
    engine::LogError("Game is not regist! {}", static_cast<int>(cg));
  }
  // Cleared before the event is raised, so that a handler can enter the next game straight away.
  curGame = CGame::None;
  if (TidyResponse::OnTidyActivityGameViewExit.HasHandlers()) {
    auto args = std::make_shared<TidyActivityGameViewExitArgs>();
    args->exitReason = reason == ExitGameReason::Finish ? TidyActivityGameViewExitArgs::ExitReason::finish
                                                        : TidyActivityGameViewExitArgs::ExitReason::clickBack;
    args->levelId = GameTypeToIndex();
    TidyResponse::OnTidyActivityGameViewExit(args);
  }
}

int TotalGameCtrl::GameTypeToIndex() {
  // SortBook (0) gives -1 and so falls to level 0; SortLeaf (1) gives index 0 and level 2; SortJar
  // (2) gives index 1 and level 1. A type past the table also ends at 0.
  const int i = static_cast<int>(CGameSettings::storageGameType) - 1;
  return i >= 0 && i < static_cast<int>(kLevelIdAfterBooks.size()) ? kLevelIdAfterBooks[static_cast<size_t>(i)] : 0;
}

}  // namespace Tessary
