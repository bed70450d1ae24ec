#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/core/routine.h"
#include "framework/singleton/singleton.h"
#include "minigames/frame/game_ctrl.h"

namespace Tessary {

/// The registry of game controllers: enters the game that `CGameSettings` names, one enter at a time, and leaves
/// it again, telling the tidy-up activity how the level ended.
///
///   CGameSettings::enterGame = CGame::StorageGame;
///   CGameSettings::storageGameType = StorageGameType::SortJar;
///   TotalGameCtrl::Instance()->TryEnterGameByGameSetting([](const EnterGameProcess& p) { ... }, nullptr);
class TotalGameCtrl final : public Game::Singleton<TotalGameCtrl> {
 public:
  using FinishAction = std::function<void(const EnterGameProcess&)>;
  using ProgressAction = std::function<void(float)>;

  /// False when the request was refused; then neither callback is called.
  bool TryEnterGameByGameSetting(FinishAction onFinished, ProgressAction onProgessChanged);
  bool TryEnterGame(CGame cg, FinishAction onFinished, ProgressAction onProgessChanged);
  void TryExitGame(ExitGameReason reason) { TryExitGame(curGame, reason); }
  void TryExitGame(CGame cg, ExitGameReason reason);
  /// The tidy-up level id of `CGameSettings::storageGameType`.
  static int GameTypeToIndex();

  CGame CurGame() const { return curGame; }
  bool IsInEnterProcess() const { return isInEnterProcess; }
  const EnterGameProcess& Process() const { return enterGameProcess; }

 private:
  friend class Game::Singleton<TotalGameCtrl>;
  TotalGameCtrl() = default;
  void OnInit() override;
  static engine::Routine Cor_DoEnterGame(ICGame* ctrl, std::function<void()> finish,
                                         std::function<void(float)> progress);

  std::map<CGame, std::unique_ptr<ICGame>> dic;
  CGame curGame = CGame::None;
  bool isInEnterProcess = false;
  EnterGameProcess enterGameProcess;
};

}  // namespace Tessary
