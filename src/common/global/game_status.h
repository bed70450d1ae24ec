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

  /// The paint controller exists and is in a painting state. The controller, which lives above this level, answers
  /// through the query that it installs when it starts.
  static bool isInPainting() { return paintingQuery && paintingQuery(); }
  using PaintingQuery = bool (*)();
  static inline PaintingQuery paintingQuery = nullptr;

  GameStatus() = delete;
};

}  // namespace Tessary
