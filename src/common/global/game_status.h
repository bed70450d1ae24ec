#pragma once

namespace Tessary {

/// Run-time flags that several screens read.
class GameStatus {
 public:
  /// A purchase is in progress; the purchase flow sets and clears it.
  static inline bool isPaying = false;
  /// The bucket effect is playing.
  static inline bool isPlayingPaintBucketEffect = false;
  /// Painting is driven by the developer tools.
  static inline bool isNowPaintintByTestTools = false;

  /// The paint controller exists and is in a painting state. The controller lives above this level and answers
  /// through `CommonSlots::paintingQuery`.
  static bool isInPainting();

  GameStatus() = delete;
};

}  // namespace Tessary
