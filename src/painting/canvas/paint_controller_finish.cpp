// Finishing a picture: once the last region is painted, the fills end, the picture is saved and announced.
#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "painting/canvas/paint_collection_ctrl.h"
#include "painting/canvas/paint_controller.h"
#include "painting/canvas/paint_drag_ctrl.h"
#include "picture/model/paint_texture_data.h"
#include "picture/paint/paint_processor.h"
#include "picture/paint/paint_room_animation.h"
#include "picture/paint/paint_runtime_data.h"

namespace Tessary {
namespace {

constexpr double kStepSeconds = 0.05;
constexpr float kAnimatedExtraProtectSeconds = 0.5f;

template <typename Args>
std::shared_ptr<Args> FinishArgs(const std::string& picNameID, const PaintTextureData* data, bool isUseAPScene,
                                 std::shared_ptr<PaintRuntimeData> runtimeData) {
  auto args = std::make_shared<Args>();
  args->picNameID = picNameID;
  args->isUseOriginalPicColors = data && data->useOriginalPicColors;
  args->isUseAPScene = isUseAPScene;
  args->runtimeData = std::move(runtimeData);
  return args;
}

}  // namespace

void PaintController::CheckFinishPaint(bool forceSaveIfFinish) {
  if (m_CurrentState != State::Ready || !m_PaintRuntimeData->IsFinishAll()) return;
  StartRoutine(FinishProcess(forceSaveIfFinish));
}

engine::Routine PaintController::FinishProcess(bool forceSave) {
  // A painting that was left meanwhile is not finished by this routine: that would mark the next one finished.
  const uint64_t serial = m_PaintSerial;
  const auto left = [this, serial] { return m_PaintSerial != serial; };
  // 1.
  if (GameResponse::Paint::onPreFinishAllPaint.HasHandlers()) {
    GameResponse::Paint::onPreFinishAllPaint(
        FinishArgs<PreFinishAllPaintArgs>(m_PicNameID, m_PaintTextureData.get(), m_IsUseAPScene, m_PaintRuntimeData));
  }
  co_await engine::NextFrame{};
  // 2.
  while (m_PaintRoomAnimation && !m_PaintRoomAnimation->IsAllFinish() && !left()) co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  if (left()) co_return;
  // 3.
  m_PaintProcessor->Tick();
  m_CurrentState = State::Finished;
  co_await engine::Seconds(kStepSeconds);
  if (left()) co_return;
  // 4. A full save that ran before this point (a pause between the last tap and step 3) wrote the picture as not
  // finished and cleared the dirty mark; this save must then still run, so that the finish is recorded.
  SavePicDataIfNeed(forceSave || !m_SavedWhileFinished, m_IsUseAPScene ? kAnimatedExtraProtectSeconds : 0);
  co_await engine::Seconds(kStepSeconds);
  // 5.
  while (m_PaintCollectionCtrl && !m_PaintCollectionCtrl->IsAllFinish() && !left()) co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  if (left()) co_return;
  // 6 and 7.
  if (m_IsUseAPScene && m_DragCtrl) {
    while (m_DragCtrl->IsInTweening() && !left()) co_await engine::NextFrame{};
    m_DragCtrl->TweenFinish({});
    while (m_DragCtrl->IsInTweening() && !left()) co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    if (left()) co_return;
  }
  // 8.
  if (GameResponse::Paint::onFinishAllPaint.HasHandlers()) {
    GameResponse::Paint::onFinishAllPaint(
        FinishArgs<FinishAllPaintArgs>(m_PicNameID, m_PaintTextureData.get(), m_IsUseAPScene, m_PaintRuntimeData));
  }
  if (!m_IsUseAPScene) Hide();
}

}  // namespace Tessary
