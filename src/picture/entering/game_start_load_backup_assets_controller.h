#pragma once

#include "framework/singleton/singleton.h"

namespace Tessary {

/// The backup textures of pictures, which no picture in this game loads: its initialisation at start-up only
/// empties their folder, so that none left from an earlier version takes space.
class GameStartLoadBackupAssetsController final : public Game::Singleton<GameStartLoadBackupAssetsController> {
 private:
  friend class Game::Singleton<GameStartLoadBackupAssetsController>;
  GameStartLoadBackupAssetsController() = default;
  void OnInit() override;
};

}  // namespace Tessary
