#pragma once

#include <cstdint>

namespace Tessary {

/// The kinds of game the registry knows; only the storage puzzles have a controller.
enum class CGame : int32_t { None = 0, Tessary = 1, ColorEditor = 2, BlockJigsaw = 3, StorageGame = 4 };

/// The six storage puzzles.
enum class StorageGameType : int32_t {
  SortBook = 0,
  SortLeaf = 1,
  SortJar = 2,
  MatchFruit = 3,
  MatchCat = 4,
  MatchCupboard = 5,
};

/// Whether a puzzle can be played: `WaitToWin` from the moment it is solved until it is left.
enum class StorageGameStatus : int32_t { None = 0, Runing = 1, WaitToWin = 2 };

/// Where the puzzles' templates come from: the app's resources or the downloaded package.
enum class StorageGameResourcesLoadType : int32_t { Resources = 0, Ab = 1 };

enum class ExitGameReason : int32_t { ReturnMenu = 0, Finish = 1 };

}  // namespace Tessary
