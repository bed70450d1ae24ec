#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Tessary {

struct ExitPaintArgs;
struct PaintInitFinishArgs;
struct PaintRoomArgs;

/// Writes the open picture's step record each time the progress crosses the next ten-percent mark, up to 90 %.
/// The painted images are left to the full saves.
class PaintAutoSaver final : public engine::Component {
 public:
  /// Auto-saving allowed; off while a whole colour group is painted at once.
  static inline bool Enable = true;

  /// The mark after `currentProgress` (0 to 1): 0.1 to 0.9, or -1 from 90 % on.
  static float CalcNextSaveProgress(float currentProgress);
  void Save();

  float NextSaveProgress() const { return m_NextSaveProgress; }

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnPaintInitFinish(const std::shared_ptr<PaintInitFinishArgs>& args);
  void OnExitPaint(const std::shared_ptr<ExitPaintArgs>& args);
  void OnPaintRoom(const std::shared_ptr<PaintRoomArgs>& args);

  bool m_Start = false;
  float m_NextSaveProgress = -1;
};

}  // namespace Tessary
