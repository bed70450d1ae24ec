#pragma once

namespace Tessary::FD {

/// Every call that the facades make up the levels, to the painting. Start-up fills them all
/// (app/slot_filling.cpp); each does nothing while no paint controller exists.
struct FacadeSlots {
  /// Saves the picture being painted, when `DataSaver` saves everything and when the player leaves a picture.
  static inline void (*paintingSave)() = nullptr;

  FacadeSlots() = delete;
};

}  // namespace Tessary::FD
