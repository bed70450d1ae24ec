/*
 * Paints the recorded steps of the finished picture again through the controller, in a coroutine
 * that waits a frame after each painted room. A new start, Destroy or the exit event stops it, and
 * the loop ends by itself once this object, the controller or the Finished state is gone. Init has
 * to come first, since StartPlayback does nothing without a controller.
 */
#include "painting/canvas/paint_playback_on_finish.h"

#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "painting/canvas/paint_controller.h"
#include "picture/model/paint_texture_data.h"

namespace Tessary {

PaintPlaybackOnFinish::~PaintPlaybackOnFinish() { Destroy(); }

void PaintPlaybackOnFinish::Init(PaintController* pc) {
  m_PaintController = engine::Ref<PaintController>(pc);
  GameResponse::Paint::onExitPaint.Add(this, &PaintPlaybackOnFinish::OnExitPaint);
}

void PaintPlaybackOnFinish::Destroy() {
  GameResponse::Paint::onExitPaint.RemoveAll(this);
  m_PlaybackCoroutine.Stop();
}

void PaintPlaybackOnFinish::StartPlayback(std::function<void()> onFinish) {
  PaintController* pc = m_PaintController.Get();
  if (!pc || pc->recorder().GetResult().steps.empty()) return;
  m_PlaybackCoroutine.Stop();
  m_PlaybackCoroutine = engine::Routines::Start(Playback(engine::Ref<PaintPlaybackOnFinish>(this), std::move(onFinish)),
                                                engine::Ref<engine::Object>(this));
}

engine::Routine PaintPlaybackOnFinish::Playback(engine::Ref<PaintPlaybackOnFinish> self,
                                                std::function<void()> onFinish) {
  PaintController* pc = self ? self->m_PaintController.Get() : nullptr;
  if (!pc) co_return;
  const std::shared_ptr<PaintTextureData> data = pc->GetCurrentPaintTextureData();
  // The steps are copied: the recorder's own list may grow while the replay waits.
  const std::vector<StepInfo> steps = pc->recorder().GetResult().steps;
  for (const StepInfo& step : steps) {
    // Resolved anew for each step, because either object may have gone during the wait.
    pc = self ? self->m_PaintController.Get() : nullptr;
    if (!pc || pc->CurrentState() != PaintController::State::Finished || !data) co_return;
    std::shared_ptr<Room> room = data->GetRoom(step.roomID);
    // A step without a room is skipped and uses up no frame.
    if (!room) continue;
    pc->PaintRoom(PaintCheckResult(std::move(room), step.x, step.y, PaintCheckResult::Result::Success), false, false,
                  false, false, false);
    co_await engine::NextFrame{};
  }
  // Reached only after the last step; a stopped or abandoned replay does not call it.
  if (onFinish) onFinish();
}

void PaintPlaybackOnFinish::OnExitPaint(const std::shared_ptr<ExitPaintArgs>&) { m_PlaybackCoroutine.Stop(); }

}  // namespace Tessary
