/*
 * Saves the open picture's record as its total progress passes ten-percent marks. The end of a
 * picture's set-up arms it with the mark after the restored progress, each painted room is
 * compared with that mark, and leaving the picture disarms it. A next mark of -1 means that none
 * lies ahead.
 */
#include "painting/canvas/paint_auto_saver.h"

#include <cmath>

#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "painting/canvas/paint_controller.h"
#include "picture/paint/paint_runtime_data.h"

namespace Tessary {
namespace {

constexpr int kMarkStep = 10;
constexpr int kLastMark = 90;

}  // namespace

ENGINE_COMPONENT(PaintAutoSaver);

float PaintAutoSaver::CalcNextSaveProgress(float currentProgress) {
  const int percent = static_cast<int>(std::floor(currentProgress * 100));
  if (percent < 0) return -1;
  // Integer division rounds down to the mark already reached: 0.37 gives 37, then 30, and the
  // result is 0.4. From 0.95 the mark is 90 and the result -1.
  const int reached = std::min(percent / kMarkStep * kMarkStep, kLastMark);
  if (reached == kLastMark) return -1;
  return static_cast<float>(reached + kMarkStep) / 100;
}

void PaintAutoSaver::Awake() {
  GameResponse::Paint::onPaintInitFinish.Add(this, &PaintAutoSaver::OnPaintInitFinish);
  GameResponse::Paint::onExitPaint.Add(this, &PaintAutoSaver::OnExitPaint);
  GameResponse::Paint::onPaintRoom.Add(this, &PaintAutoSaver::OnPaintRoom);
}

void PaintAutoSaver::OnDestroy() {
  GameResponse::Paint::onPaintInitFinish.RemoveAll(this);
  GameResponse::Paint::onExitPaint.RemoveAll(this);
  GameResponse::Paint::onPaintRoom.RemoveAll(this);
}

void PaintAutoSaver::OnPaintInitFinish(const std::shared_ptr<PaintInitFinishArgs>& args) {
  m_Start = true;
  m_NextSaveProgress =
      args && args->runtimeData ? CalcNextSaveProgress(args->runtimeData->CalculateTotalPaintProgress()) : -1;
}

void PaintAutoSaver::OnExitPaint(const std::shared_ptr<ExitPaintArgs>&) {
  m_Start = false;
  m_NextSaveProgress = -1;
}

void PaintAutoSaver::OnPaintRoom(const std::shared_ptr<PaintRoomArgs>& args) {
  if (!Enable || !m_Start || !args || args->result != PaintResultType::Success || !args->runtimeData) return;
  const float progress = args->runtimeData->CalculateTotalPaintProgress();
  // Past 90 % the calculation gives -1 again, so no more saves follow.
  if (m_NextSaveProgress <= 0) {
    m_NextSaveProgress = CalcNextSaveProgress(progress);
    return;
  }
  if (progress >= m_NextSaveProgress) {
    // Taken from the new progress, so a jump from 0.18 to 0.45 saves once and waits for 0.5.
    m_NextSaveProgress = CalcNextSaveProgress(progress);
    Save();
  }
}

void PaintAutoSaver::Save() {
  const engine::Ref<PaintController> controller = PaintController::InstanceNotAutoCreate();
  if (!controller) return;
  const PaintController::State state = controller->CurrentState();
  if (state == PaintController::State::Ready || state == PaintController::State::Finished) {
    controller->DoSaveRecordData();
  }
}

}  // namespace Tessary
