#pragma once

#include "framework/singleton/singleton.h"

namespace Tessary {

/// The backup textures of entering a picture: a run starts with none, so the folder that holds them is emptied when
/// the controller starts.
class GameStartLoadBackupAssetsController final : public Game::Singleton<GameStartLoadBackupAssetsController> {
 private:
  friend class Game::Singleton<GameStartLoadBackupAssetsController>;
  GameStartLoadBackupAssetsController() = default;
  void OnInit() override;
};

}  // namespace Tessary
