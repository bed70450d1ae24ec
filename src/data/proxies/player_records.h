#pragma once

namespace Tessary::FD {

/// Whether the player's own records have loaded. The data manager marks it at the end of its load and clears it as
/// it ends; a service that must not act on half-loaded records asks here instead of reaching up to the manager.
/// Main thread.
class PlayerRecords {
 public:
  static bool Loaded() { return loaded_; }
  /// The data manager's own.
  static void SetLoaded(bool loaded) { loaded_ = loaded; }

  PlayerRecords() = delete;

 private:
  static inline bool loaded_ = false;
};

}  // namespace Tessary::FD
