#pragma once

#include <string>
#include <vector>

#include "framework/json/json_record.h"

namespace Tessary {

/// One fill: the region and the grid cell where it was filled.
struct StepInfo {
  int roomID = 0;
  int x = 0;
  int y = 0;

  bool operator==(const StepInfo&) const = default;
  VEYRIN_JSON_FIELDS(StepInfo, roomID, x, y)
};

/// The fills of a picture in the order in which they happened.
struct RecordInfo {
  std::vector<StepInfo> steps;
  VEYRIN_JSON_FIELDS(RecordInfo, steps)
};

/// The step record of one started picture, stored as plain UTF-8 JSON in "PicSave/<name id>.pg". Neither version
/// field is looked at when reading.
struct PictureSaveData {
  std::string appVersion;
  int dataVersion = 0;
  std::string picNameID;
  /// Decimal seconds from the UTC epoch converted to local time, as the game's timestamp helper gives it.
  std::string timestamp;
  RecordInfo record;
  VEYRIN_JSON_FIELDS(PictureSaveData, appVersion, dataVersion, picNameID, timestamp, record)
};

}  // namespace Tessary
