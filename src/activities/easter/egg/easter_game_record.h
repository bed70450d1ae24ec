#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "framework/json/json_record.h"
#include "framework/json/json_shared_record.h"

namespace Tessary {

/// The kinds of egg decoration. A decoration's id is its kind × 100 plus its place in its row or strip.
enum class SelectType : int { Color = 0, Sticker = 1, Emoji = 2, Pattern = 3 };

/// Where a sticker of the strip rests: in the strip, or placed on the egg.
enum class EggItemStatus : int { OnUi = 0, OnGame = 1 };

/// A stored two-dimensional point.
struct Vector2Data {
  float x = 0;
  float y = 0;

  VEYRIN_JSON_FIELDS(Vector2Data, x, y)
};

/// One sticker resting on an egg: which one, and where in the layer of placed stickers, in canvas units.
class StickerRecord {
 public:
  StickerRecord() = default;
  StickerRecord(int index, glm::vec2 position) : index(index) { SetV2(position); }

  void SetV2(glm::vec2 position) { deltaPos = {position.x, position.y}; }
  glm::vec2 GetV2() const { return {deltaPos.x, deltaPos.y}; }

  /// The sticker's place in the strip, which is also its id.
  int index = 0;
  Vector2Data deltaPos;

  VEYRIN_JSON_FIELDS(StickerRecord, index, deltaPos)
};

namespace FD {

/// One decorated egg: its colour, pattern, expression and stickers, and the screen it was decorated on.
class EasterGameRecord {
 public:
  /// Whether the record was made on a screen of this size in pixels; sticker places belong to that screen.
  bool MadeOnScreen(int width, int height) const { return screenWidth == width && screenHeight == height; }
  /// The watermark flag of egg 0 to 3, or null for another egg.
  bool* WaterMarkFlag(int scene);
  const StickerRecord* FindSticker(int id) const;

  int screenWidth = 0;
  int screenHeight = 0;
  int sceneIndex = 0;
  /// -1 for none: the plain egg.
  int baseColorIndex = 0;
  int patternIndex = 0;
  int expressionIndex = 0;
  bool haveRemoveWaterMark_0 = false;
  bool haveRemoveWaterMark_1 = false;
  bool haveRemoveWaterMark_2 = false;
  bool haveRemoveWaterMark_3 = false;
  /// In stacking order, the last on top.
  std::vector<StickerRecord> stickerRecords;
  /// The celebration of a fully decorated egg has been shown for this record.
  bool haveFinishedOnce = false;

  VEYRIN_JSON_FIELDS(EasterGameRecord, screenWidth, screenHeight, sceneIndex, baseColorIndex, patternIndex,
                     expressionIndex, haveRemoveWaterMark_0, haveRemoveWaterMark_1, haveRemoveWaterMark_2,
                     haveRemoveWaterMark_3, stickerRecords, haveFinishedOnce)
};

/// Every decorated egg, at most one per egg, and the decorations unlocked by a video, which hold for every egg. The
/// game edits the records and the list in place while it runs, so both are shared; each is stored as itself, or null.
class TotalEasterGameRecord {
 public:
  TotalEasterGameRecord() : haveWatchAd(std::make_shared<std::vector<int>>()) {}

  std::vector<std::shared_ptr<EasterGameRecord>> totalRecord;
  std::shared_ptr<std::vector<int>> haveWatchAd;

  VEYRIN_JSON_FIELDS(TotalEasterGameRecord, totalRecord, haveWatchAd)
};

}  // namespace FD
}  // namespace Tessary
