// Saving and restoring a painted picture: the painted images and the step record.
#include <chrono>

#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "data/files/file_helper.h"
#include "data/paths/path_define.h"
#include "data/records/picture_types.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"
#include "painting/canvas/paint_collection_ctrl.h"
#include "painting/canvas/paint_controller.h"
#include "picture/caches/data_cache_manager.h"
#include "picture/caches/texture_cache.h"
#include "picture/model/paint_texture_data.h"
#include "picture/model/room.h"
#include "picture/paint/paint_processor.h"
#include "picture/paint/paint_runtime_data.h"
#include "picture/textures/paint_texture.h"

namespace Tessary {
namespace {

// Base times to which DoSavePicData adds the caller's extra. With the 0.5 s that finishing an
// animated picture passes, the large image gets 2.5 s and the small one 3.5 s.
constexpr float kHighProtectSeconds = 2;
constexpr float kLowProtectSeconds = 3;

/// Whole seconds from 1970-01-01 00:00 to now, both read on the local clock, as decimal text.
std::string CurrentTimestamp() {
  using namespace std::chrono;
  return std::to_string(duration_cast<seconds>(engine::DeviceClock::NowUtc().time_since_epoch()).count());
}

/// Draws `material` over a new target of the size and reads it back; none without a GPU.
std::optional<engine::Image> Render(engine::Material& material, const engine::Ref<engine::Texture>& source, int width,
                                    int height) {
  engine::Ref<engine::RenderTarget> target = engine::RenderTarget::Create(width, height, {.depth = false});
  // With a source the material plays no part: the source is only scaled to the target's size.
  // DoSavePicData uses this to get the small image from the large one.
  if (source) {
    engine::Graphics::Blit(source, target);
  } else {
    engine::Graphics::Blit({}, target, material);
  }
  engine::Result<engine::Image> image = target->ReadPixels();
  // Destroyed before the result is looked at, so that a failed read leaves no target behind.
  engine::DestroyImmediate(target);
  if (!image) return std::nullopt;
  return std::move(*image);
}

}  // namespace

// Wallpapers are twice as high as wide, other pictures square. A type other than the two painted
// ones gives 256 by 256 whatever the picture's shape.
void PaintController::GetPicSaveSize(int picTextureType, int& width, int& height) const {
  const bool wallpaper = m_PaintSizeType == PaintSizeType::Ratio_1_2;
  switch (static_cast<PicTextureType>(picTextureType)) {
    case PicTextureType::Paint_High:
      width = wallpaper ? 700 : 1024;
      height = wallpaper ? 1400 : 1024;
      return;
    case PicTextureType::Paint_Low:
      width = wallpaper ? 350 : 400;
      height = wallpaper ? 700 : 400;
      return;
    default:
      width = height = 256;
      return;
  }
}

void PaintController::SavePicDataIfNeed(float extraTexCacheProtectedTime) {
  DoSavePicData(false, extraTexCacheProtectedTime);
}

void PaintController::SavePicDataIfNeed(bool forceSave, float extraTexCacheProtectedTime) {
  DoSavePicData(forceSave, extraTexCacheProtectedTime);
}

// Unlike SavePicDataIfNeed, this checks the state first, so a call while nothing is open or still
// loading does nothing.
void PaintController::CheckSave() {
  if (IsReadyOrFinished()) DoSavePicData(false, 0);
}

void PaintController::SaveRecordData() {
  if (IsReadyOrFinished()) DoSaveRecordData();
}

// Renders both images, writes them to files and to the cache, then writes the step record and
// raises the events. The images come first, so handlers find files and record already written.
void PaintController::DoSavePicData(bool forceSave, float extraTexCacheProtectedTime) {
  // An unforced save needs a painted region and both dirty marks. m_SaveDataDirty is cleared below
  // and set again by the next painted region, so a second call without new paint returns here.
  if (!forceSave && (!m_PaintRuntimeData->HasPaintedRoom() || !m_IsPaintDirty || !m_SaveDataDirty)) return;
  // This holds for a forced save too: without picture data or material there is no image, no
  // record and no event.
  if (!m_PaintTextureData || !m_PicRenderMat) return;
  FillRenderPicMaterialProperties(m_PicRenderMat.Get());

  const PicAspectType aspect =
      m_PaintSizeType == PaintSizeType::Ratio_1_2 ? PicAspectType::Wallpaper : PicAspectType::Normal;
  int highWidth = 0, highHeight = 0, lowWidth = 0, lowHeight = 0;
  GetPicSaveSize(static_cast<int>(PicTextureType::Paint_High), highWidth, highHeight);
  GetPicSaveSize(static_cast<int>(PicTextureType::Paint_Low), lowWidth, lowHeight);
  std::optional<engine::Image> high = Render(*m_PicRenderMat, {}, highWidth, highHeight);
  engine::Ref<engine::Texture> highTexture;
  std::optional<engine::Image> low;
  // If the large image could not be read back, the small one is not tried either, and both blocks
  // below are skipped.
  if (high) {
    // The small image is filtered down from the large one through its mip levels.
    highTexture = engine::Texture::FromImage(*high, {.mipmaps = true, .filter = engine::FilterMode::Trilinear});
    low = Render(*m_PicRenderMat, highTexture, lowWidth, lowHeight);
  }
  if (low) {
    FileHelper::SavePaintedTexture(m_PicNameID, PicTextureType::Paint_Low, aspect, *low);
    // The file is written first because the move empties the image.
    SavePaintedTexture(static_cast<int>(PicTextureType::Paint_Low), engine::Texture::FromImage(std::move(*low)),
                       extraTexCacheProtectedTime + kLowProtectSeconds);
  }
  if (high) {
    FileHelper::SavePaintedTexture(m_PicNameID, PicTextureType::Paint_High, aspect, *high);
    // Trilinear filtering was needed only while the small image was drawn from this texture, so
    // the switch has to come after that.
    highTexture->SetFilter(engine::FilterMode::Bilinear);
    SavePaintedTexture(static_cast<int>(PicTextureType::Paint_High), highTexture,
                       extraTexCacheProtectedTime + kHighProtectSeconds);
  }
  // Runs even when no image could be rendered, so the steps are kept in any case.
  DoSaveRecordData();
  m_SaveDataDirty = false;
  // FinishProcess reads this mark: as long as no save has run in the Finished state, it forces
  // one.
  if (m_CurrentState == State::Finished) m_SavedWhileFinished = true;

  if (GameResponse::Paint::onSavePaintedData.HasHandlers()) {
    auto args = std::make_shared<SavePaintedDataArgs>();
    args->picNameID = m_PicNameID;
    args->isFinishPaint = m_CurrentState == State::Finished;
    args->totalPaintTime = GetCurrentPicTotalPaintTime();
    args->totalUseHintCount = GetCurrentPicTotalUseHintCount();
    args->runtimeData = m_PaintRuntimeData;
    args->isStepRecordLost = m_IsStepRecordLost;
    GameResponse::Paint::onSavePaintedData(args);
  }
  if (GameResponse::Paint::onAfterSavePaintedData.HasHandlers()) {
    GameResponse::Paint::onAfterSavePaintedData(std::make_shared<AfterSavePaintedDataArgs>());
  }
}

// Takes over the texture: it ends up in the cache or is destroyed on the way out, so the caller
// must not destroy it as well.
void PaintController::SavePaintedTexture(int picTextureType, engine::Ref<engine::Texture> texture,
                                         float protectedSeconds) {
  const engine::Ref<FD::DataCacheManager> caches = FD::DataCacheManager::InstanceNotAutoCreate();
  // The names that reach the cache are the same that reach the files; a refused one is kept nowhere.
  if (!caches || !PathDefine::IsSafeFileName(m_PicNameID)) {
    engine::DestroyImmediate(texture);
    return;
  }
  const PicAspectType aspect =
      m_PaintSizeType == PaintSizeType::Ratio_1_2 ? PicAspectType::Wallpaper : PicAspectType::Normal;
  std::shared_ptr<FD::TextureCache> entry = caches->CacheTexture(
      m_PicNameID, static_cast<PicTextureType>(picTextureType), aspect, engine::Ref<engine::Object>(texture), true);
  if (!entry) {
    engine::DestroyImmediate(texture);
    return;
  }
  // A cached texture of the same picture and kind that was in use keeps its entry; the new one then has none.
  if (entry->GetTexture() != engine::Ref<engine::Object>(texture)) engine::DestroyImmediate(texture);
  // The time is set before Release, after which the entry is not touched here again.
  entry->SetProtectedTime(protectedSeconds);
  entry->Release();
}

void PaintController::DoSaveRecordData() {
  PictureSaveData record;
  record.picNameID = m_PicNameID;
  record.timestamp = CurrentTimestamp();
  record.record = m_PaintRecorder.GetResult();
  FileHelper::SavePicData(record);
}

// Called before each render, so that the image shows the current paint texture and line settings.
void PaintController::FillRenderPicMaterialProperties(engine::Material* mat) const {
  if (!mat || !m_PaintTextureData) return;
  PaintTexture* paint = m_PaintProcessor->GetPaintTexture();
  mat->SetTexture("_ColorTex", paint ? paint->GetTexture() : engine::Ref<engine::Texture>{});
  mat->SetTexture("_LineTex", m_LineTexture);
  mat->SetTexture("_OriginalColorTex", m_OriginalColorTexture);
  ApplyLineColorMode(*mat);
  // The setting alone is not enough: without a loaded original texture the keyword stays off.
  mat->SetKeyword("PIC_USE_ORIGINAL_PIC_COLOR", m_PaintTextureData->useOriginalPicColors && m_OriginalColorTexture);
  mat->SetKeyword("PIC_LINE_PREMULTIPLIED", m_PaintTextureData->isLineTexPremultiplied);
}

// Drops the textures the material refers to and sets the line colour back to opaque black.
// Keywords stay as they were, until the next fill sets them.
void PaintController::RemoveRenderPicMaterialProperties(engine::Material* mat) const {
  if (!mat) return;
  mat->SetTexture("_ColorTex", {});
  mat->SetTexture("_LineTex", {});
  mat->SetTexture("_OriginalColorTex", {});
  mat->SetColor("_LineColor", {0, 0, 0, 1});
}

// Replays the stored steps onto the freshly loaded picture. Reading can fail, find nothing, or
// give a record; only a failure sets the file aside, and in the first two cases no step is
// replayed.
void PaintController::RestorePicSaveData() {
  engine::Result<std::optional<PictureSaveData>> stored = FileHelper::ReadPicSaveData(m_PicNameID);
  if (!stored) {
    engine::LogError("PaintController: {}; {} starts from no steps and keeps its saved progress", stored.message(),
                     m_PicNameID);
    FileHelper::SetAsideDamagedPicSaveData(m_PicNameID);
  }
  // A record begun after such a loss holds fewer steps than the saved progress counts, however often it was saved.
  m_IsStepRecordLost = !stored || FileHelper::HasLostPicSteps(m_PicNameID);
  m_PicSaveData = stored ? std::move(*stored) : std::nullopt;
  if (!m_PicSaveData || m_PicSaveData->record.steps.empty() || !m_PaintTextureData) return;
  for (const StepInfo& step : m_PicSaveData->record.steps) {
    std::shared_ptr<Room> room = m_PaintTextureData->GetRoom(step.roomID);
    // A step whose region the picture does not have is skipped, and the rest still replay.
    if (!room) continue;
    // The steps go into the recorder again, so the next save holds old and new ones together.
    // There is no animation and no runtime event, and the dirty marks stay unset, so a replay
    // neither asks for a save nor starts the finish routine.
    PaintRoom(PaintCheckResult(std::move(room), step.x, step.y, PaintCheckResult::Result::Success), false, true, false,
              true, false);
    if (m_PaintCollectionCtrl) m_PaintCollectionCtrl->DoPaintRoomCheck(step.roomID, false);
  }
}

}  // namespace Tessary
