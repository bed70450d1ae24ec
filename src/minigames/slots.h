#pragma once

#include <functional>

namespace Tessary {

/// Every call that the mini-games make up the levels, to the play window that frames a puzzle. Start-up fills them
/// all (app/slot_filling.cpp). Without them the frame shows nothing and a win leaves at once.
struct MinigameSlots {
  /// `StorageGameGameCtrl` shows the play window when a puzzle starts, and hides it when the puzzle ends.
  static inline std::function<void()> showPlayWindow;
  static inline std::function<void()> hidePlayWindow;
  /// Plays the win animation and runs the action at its end; false when the play window is not shown.
  static inline std::function<bool(std::function<void()> endAction)> winSkeletonOpen;

  MinigameSlots() = delete;
};

}  // namespace Tessary
