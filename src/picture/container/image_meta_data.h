#pragma once

#include <cstdint>
#include <vector>

#include "picture/container/image_item_data.h"
#include "picture/container/room_data.h"
#include "picture/container/room_group_data.h"

namespace Tessary {

/// The metadata of a picture container: regions, colour groups, markers and the options of processing.
struct ImageMetaData {
  std::vector<RoomData> roomDatas;
  /// Empty means the groups are built by colour.
  std::vector<RoomGroupData> roomGroupsData;
  std::vector<ImageItemData> itemDatas;
  int32_t colorDiff = 0;
  int32_t lineFactorDiff = 0;
  /// Carried but never read: the decoded line image gives the size.
  int32_t size = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t useOriginLineColor = 0;
  int32_t useOriginPicColor = 0;
  int32_t useCustomLineColor = 0;
  int32_t customLineColor_R = 0;
  int32_t customLineColor_G = 0;
  int32_t customLineColor_B = 0;
  int32_t hasDividedArea = 0;
  int32_t useLineCutout = 1;
  double lineCutoutThreshold = 0.5;
  double scaleNumWhenOver100 = 1.0;
};

}  // namespace Tessary
