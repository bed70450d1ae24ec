#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/json/json_record.h"
#include "picture/model/room.h"

namespace Tessary {

/// One painted region: its id and the pixel of the step (the tap, or the region's centre for a group painted at
/// once). `y` counts rows from the bottom of the picture.
struct StepInfo {
  int32_t roomID = 0;
  int32_t x = 0;
  int32_t y = 0;

  bool operator==(const StepInfo&) const = default;
  VEYRIN_JSON_FIELDS(StepInfo, roomID, x, y)
};

/// The steps of a picture in painting order, oldest first.
struct RecordInfo {
  std::vector<StepInfo> steps;
  VEYRIN_JSON_FIELDS(RecordInfo, steps)
};

/// A picture's progress on disk. The keys of its JSON are the field names; `timestamp` is decimal text.
struct PictureSaveData {
  std::string appVersion;
  int32_t dataVersion = 0;
  std::string picNameID;
  /// Whole seconds since 1970-01-01 00:00, both ends read on the local clock.
  std::string timestamp;
  RecordInfo record;
  VEYRIN_JSON_FIELDS(PictureSaveData, appVersion, dataVersion, picNameID, timestamp, record)
};

/// The steps of the open picture.
class PaintRecorder {
 public:
  /// At the start of every painting.
  void Reset() { m_Record.steps.clear(); }
  void AddStep(const Room& room, int32_t gx, int32_t gy) { m_Record.steps.push_back({room.roomID, gx, gy}); }
  /// The recorder's own record, not a copy: save it before the next step is added.
  const RecordInfo& GetResult() const { return m_Record; }
  /// Appends the steps of a loaded record.
  void SetFrom(const PictureSaveData* picSaveData) {
    if (!picSaveData) return;
    const auto& steps = picSaveData->record.steps;
    m_Record.steps.insert(m_Record.steps.end(), steps.begin(), steps.end());
  }

 private:
  RecordInfo m_Record;
};

}  // namespace Tessary
