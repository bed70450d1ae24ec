#pragma once

namespace Tessary {

/// The tidy-up activity's own props: the hints spent inside the puzzles and the keys that open levels.
enum class TidyPorpType : int { tidyHint = 0, tidyKey = 1 };

struct TidyActivityInfoChangedArgs {};

struct TidyActivityPropChangedArgs {
  TidyPorpType type = TidyPorpType::tidyHint;
  int old = 0;
  int new_ = 0;  // "new" is taken by the language
};

struct TidyActivityTaskChangedArgs {};

struct TidyActivityGameViewExitArgs {
  /// How the level's puzzle was left.
  enum class ExitReason : int { clickBack = 0, finish = 1 };
  ExitReason exitReason = ExitReason::clickBack;
  int levelId = 0;
};

}  // namespace Tessary
