#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/io/image.h"
#include "picture/model/color32.h"
#include "picture/model/line_layer.h"

namespace Tessary {

class GridCoreData;
class Room;
class RoomGroup;

/// The paintable model of one picture: the grid, the regions and colour groups, the line and colour images and the
/// options of the picture file. Processing builds it once; afterwards painting only reads it, on the main thread.
class PaintTextureData {
 public:
  std::string picNameID;
  int32_t width = 0;
  int32_t height = 0;
  /// The 1:2 wallpaper aspect: the height exactly twice the width.
  bool isWallpaper = false;
  /// The same grid as `GridCoreData::current` while the picture is open.
  std::shared_ptr<GridCoreData> gridData;
  std::optional<LineLayer> lineLayer;
  /// In palette order.
  std::vector<std::shared_ptr<RoomGroup>> roomGroups;
  /// Top-level regions by ascending id; sub-colour regions live only in their parents' `subRooms`.
  std::vector<std::shared_ptr<Room>> rooms;

  /// The line texture drawn over the painting: the decoded line image when it keeps its colours, else an 8-bit
  /// image whose bytes are the grid's line factors, held there only (its pixels here stay empty). Row 0 is the
  /// bottom row. The painting and the playback make their textures of `LineImage()`, after which the painting lets
  /// the pixels go.
  engine::Image lineTexture;
  /// The line texture was made for this picture, rather than taken from the texture cache.
  bool isNewLineTex = false;
  bool useOriginalLineTexColors = false;
  /// The line image's own pixels, before any premultiplying; only when lines keep their colours.
  std::vector<Color32> lineTextureColors;
  bool useOriginalPicColors = false;
  /// The decoded colour image, only when the picture's colours come from it; without its pixels once the painting
  /// has its texture.
  std::optional<engine::Image> originalColorTex;
  bool isNewOriginalColorTex = false;
  std::optional<bool> originalColorTex_loadImageReturnValue;
  bool useCustomLineColor = false;
  engine::Color customLineColor{0, 0, 0, 1};
  bool isLineTexPremultiplied = false;
  int32_t colorDiff = 0;
  int32_t lineFactorDiff = 0;
  bool useLineCutout = true;
  float lineCutoutThreshold = 0.5f;
  float scaleNumWhenOver100 = 1.0f;
  bool hasDividedArea = false;
  /// Regions carry their outline pixels; decides how lines are pre-filled.
  bool isExtrudeRoomOutline = false;
  std::map<int32_t, std::shared_ptr<Room>> roomsDic;

  /// Rebuilds `roomsDic` from `rooms`. Of two regions with the same id, the first is kept.
  void ProcessData();
  /// A top-level region by id; never a sub-colour region.
  std::shared_ptr<Room> GetRoom(int32_t roomID) const;
  /// The line texture's pixels, the 8-bit ones copied from the grid; empty when there are none.
  engine::Image LineImage() const;
  /// Lets the line and colour images' pixels go once their textures are made; their sizes and formats stay. The
  /// 8-bit line bytes stay in the grid, and `lineTextureColors` stays for refilling the paint texture.
  void ReleaseImagePixels();
  void Dispose();
};

}  // namespace Tessary
