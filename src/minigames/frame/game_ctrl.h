#pragma once

#include "minigames/frame/storage_game_types.h"

namespace Tessary {

/// How far an enter has come; one record, reused for every enter.
struct EnterGameProcess {
  enum class EnterGameStatus : int32_t { None = 0, Inloading = 1, Finished = 2 };

  float process = 0;
  EnterGameStatus status = EnterGameStatus::None;
  bool isSuccess = false;

  void Reset() {
    isSuccess = false;
    process = 0;
    status = EnterGameStatus::None;
  }
};

/// What the exit request carries.
struct ExitGameInfo {
  CGame curGame = CGame::None;
  ExitGameReason reason = ExitGameReason::ReturnMenu;
};

/// A controller of one kind of game, as the registry drives it.
class ICGame {
 public:
  virtual ~ICGame() = default;
  virtual ICGame* OnInit() = 0;
  /// True when the attempt was started.
  virtual bool EnterGame() = 0;
  virtual bool ExitGame(ExitGameReason reason) = 0;
  virtual void OnEnterSuccess() = 0;
  virtual void OnExitSuccess() = 0;
  virtual CGame CurGame() const = 0;
  /// Entering has ended, with or without success.
  virtual bool DataLoadFinished() const = 0;
  virtual float GetProcess() const = 0;
  virtual bool DataLoadSuccess() const = 0;
};

/// A controller that enters at once and leaves by raising the exit request; the storage puzzles build on it.
class CBaseGameCtrl : public ICGame {
 public:
  explicit CBaseGameCtrl(CGame game) : curGame(game) {}

  ICGame* OnInit() override { return this; }
  bool EnterGame() override;
  bool ExitGame(ExitGameReason reason) override;
  void OnEnterSuccess() override {}
  void OnExitSuccess() override {}
  CGame CurGame() const final { return curGame; }
  bool DataLoadFinished() const override { return true; }
  float GetProcess() const override { return 1; }
  bool DataLoadSuccess() const override { return true; }

 protected:
  CGame curGame;
};

}  // namespace Tessary
