#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/picture_save_data.h"
#include "picture/model/room.h"

namespace Tessary {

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
