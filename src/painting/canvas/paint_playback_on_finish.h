#pragma once

#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace Tessary {

class PaintController;
struct ExitPaintArgs;

/// Replays the recorded steps of a finished picture in the painting view itself, one step a frame, while the
/// painting stays finished.
class PaintPlaybackOnFinish final : public engine::Object {
 public:
  ~PaintPlaybackOnFinish() override;

  void Init(PaintController* pc);
  void Destroy();
  /// With at least one step, starts the replay; with none nothing happens and `onFinish` is never called.
  void StartPlayback(std::function<void()> onFinish);
  bool IsPlaying() const { return m_PlaybackCoroutine.Running(); }

 private:
  static engine::Routine Playback(engine::Ref<PaintPlaybackOnFinish> self, std::function<void()> onFinish);
  void OnExitPaint(const std::shared_ptr<ExitPaintArgs>& args);

  engine::Ref<PaintController> m_PaintController;
  engine::RoutineHandle m_PlaybackCoroutine;
};

}  // namespace Tessary
