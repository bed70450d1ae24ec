/*
 * Replays a picture's saved painting steps into a half-size render target and can feed the frames
 * to a video recorder. StartPreprocess gets a model, borrowed from the paint controller or built
 * by a task, and PrepareFromModel and Finish bring the state to Ready. Play then starts a routine
 * that paints rooms, while OnPostRender uploads and draws after the main camera, and EndOfFrames
 * passes flagged frames to the frame renderer. Asynchronous completions compare m_PrepareSerial to
 * learn whether their preparation still counts. BreakAndResetPlayback returns everything to None,
 * the only state from which a new preparation starts.
 */
#include "painting/playback/paint_playback_controller.h"

#include <algorithm>
#include <cmath>

#include "data/files/file_helper.h"
#include "data/paths/path_define.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"
#include "painting/animated/ap_animation_controller.h"
#include "painting/canvas/paint_controller.h"
#include "picture/container/image_data.h"
#include "picture/model/grid_core_data.h"
#include "picture/model/paint_setting.h"
#include "picture/model/paint_texture_data.h"
#include "picture/model/room.h"
#include "picture/model/room_group.h"
#include "picture/paint/picture_save_data.h"
#include "picture/processing/texture_process_task.h"
#include "picture/textures/texture_helper.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary {
namespace {

constexpr int kVideoFps = 30;

/// The wait between replayed steps: slower for short records, one frame each above 200 steps.
double StepWait(size_t steps) {
  // The bounds are inclusive: 50 steps take about 5 seconds, 51 about 2.5, and 200 about 6. Zero
  // makes Playback wait for the next frame instead of a time.
  if (steps <= 50) return 0.1;
  if (steps <= 100) return 0.05;
  if (steps <= 150) return 0.04;
  if (steps <= 200) return 0.03;
  return 0;
}

}  // namespace

ENGINE_COMPONENT(PaintPlaybackController);

PaintPlaybackRenderTex::~PaintPlaybackRenderTex() { Release(); }

// Halves the width in whole pixels and derives the height from the picture's proportions, so 1000
// by 750 gives 500 by 375. A target that already has this size is kept, which lets successive
// pictures of one size share it.
void PaintPlaybackRenderTex::Prepare(int width, int height) {
  const int w = width / 2;
  const float exact = static_cast<float>(height) / static_cast<float>(std::max(width, 1)) * static_cast<float>(w);
  const int h = static_cast<int>(std::nearbyint(exact));
  if (m_RT && m_RT->Width() == w && m_RT->Height() == h) return;
  Release();
  // A picture one pixel wide halves to zero, so each side is raised to at least 1.
  m_RT = engine::RenderTarget::Create(std::max(w, 1), std::max(h, 1), {.depth = false});
}

void PaintPlaybackRenderTex::Release() {
  engine::DestroyImmediate(m_RT);
  m_RT = {};
}

void PaintPlaybackController::OnInit() {
  m_PlaybackMat = engine::Material::Create(kShader);
  // This routine runs for as long as the component exists, independently of the playback routine
  // that Play starts.
  StartRoutine(EndOfFrames(engine::Ref<PaintPlaybackController>(this)));
}

void PaintPlaybackController::OnEnable() {
  engine::Camera::PostRender().Add(this, &PaintPlaybackController::OnPostRender);
}
void PaintPlaybackController::OnDisable() { engine::Camera::PostRender().RemoveAll(this); }

void PaintPlaybackController::OnDestroy() {
  EngineSingleton::OnDestroy();
  m_PlaybackProcessor.Destroy();
  // Textures borrowed from the paint controller are left alone; only those made here from a task's
  // model are destroyed.
  if (m_OwnsModelTextures) {
    engine::DestroyImmediate(m_LineTexture);
    engine::DestroyImmediate(m_OriginalColorTexture);
  }
  engine::DestroyImmediate(m_PlaybackMat);
  m_PlaybackRenderTex.Release();
  m_PaintPlaybackFrameRenderer.Destroy();
}

// While the model is still being prepared, and after a reset, callers get null.
std::shared_ptr<PaintTextureData> PaintPlaybackController::GetCurrentPaintTextureData() const {
  return m_State == State::Ready || m_State == State::Playing || m_State == State::FinishPlaying ? m_PaintTextureData
                                                                                                 : nullptr;
}

void PaintPlaybackController::StartPreprocess(const std::string& picNameID, std::shared_ptr<const ImageData> imageData,
                                              engine::Ref<engine::Object> apSceneBundle, PaintPlaybackType playbackType,
                                              std::function<void(bool)> onFinish) {
  // Holds onFinish by reference, so it serves only the early exits, before onFinish is moved
  // onward.
  const auto report = [&onFinish](bool ok) {
    if (onFinish) onFinish(ok);
  };
  if (m_State != State::None || picNameID.empty() || !imageData) {
    report(false);
    return;
  }
  m_PicNameID = picNameID;
  m_SrcImageData = std::move(imageData);
  m_PaintPlaybackType = playbackType;
  m_UseAPScene = m_OneshotOnVideoRecord = m_IsFinishStaying = false;
  m_State = State::ProcessTex;
  // Each accepted preparation and each break raises the number. A callback that kept an older one
  // knows that its result is no longer wanted.
  const uint64_t serial = ++m_PrepareSerial;

  // After painting, the paint controller's model and textures are reused, so no task runs. They
  // stay the controller's property, which m_OwnsModelTextures records for the later cleanup.
  if (playbackType == PaintPlaybackType::OnPaintFinish) {
    const engine::Ref<PaintController> painting = PaintController::InstanceNotAutoCreate();
    std::shared_ptr<PaintTextureData> model = painting ? painting->GetCurrentPaintTextureData() : nullptr;
    if (!model) {
      report(false);
      return;
    }
    painting->ResetPaintEarly();
    m_LineTexture = painting->lineTexture();
    m_OriginalColorTexture = painting->originalColorTexture();
    m_OwnsModelTextures = false;
    PrepareFromModel(std::move(model), apSceneBundle, std::move(onFinish), false);
    return;
  }

  auto task =
      std::make_shared<TextureProcessTask>(m_SrcImageData, m_PicNameID, PaintSetting::roomGroupSortType, false, false);
  // The completion may come after this component is gone, so it holds a reference that it checks
  // rather than a bare pointer.
  const engine::Ref<PaintPlaybackController> self(this);
  task->onComplete = [self, serial, apSceneBundle, onFinish = std::move(onFinish)](Task& finished) mutable {
    auto& processed = static_cast<TextureProcessTask&>(finished);
    std::shared_ptr<PaintTextureData> model = processed.GetResult();
    processed.Dispose();
    PaintPlaybackController* playback = self.Get();
    if (!playback || playback->m_PrepareSerial != serial) {
      // Broken off while the model was built: what came out goes, and with it the grid it made current.
      if (model) {
        // Cleared only while it is still this model's grid; a grid that another model has made
        // current since then stays.
        if (GridCoreData::current == model->gridData) GridCoreData::ClearCurrent();
        model->Dispose();
      }
      return;
    }
    // The task is dropped here so that a later break does not try to stop one that has already
    // completed.
    playback->m_TexProcessTask.reset();
    if (!model) {
      if (onFinish) onFinish(false);
      return;
    }
    // These textures are created from the model's images for this playback, hence the ownership
    // flag set below. The original colours are optional and leave an empty reference.
    playback->m_LineTexture = TextureHelper::CreateMipmapped(model->LineImage());
    playback->m_OriginalColorTexture = model->originalColorTex
                                           ? TextureHelper::CreateMipmapped(*model->originalColorTex)
                                           : engine::Ref<engine::Texture>{};
    playback->m_OwnsModelTextures = true;
    playback->PrepareFromModel(std::move(model), apSceneBundle, std::move(onFinish), true);
  };
  m_TexProcessTask = task;
  task->Start();
}

// Picks the animated scene, if there is one, before reporting readiness. After painting, a scene
// that is already usable is rewound and used at once. Otherwise a given bundle is loaded, and
// Finish waits for that load. In the remaining cases the playback becomes ready without a scene.
void PaintPlaybackController::PrepareFromModel(std::shared_ptr<PaintTextureData> model,
                                               engine::Ref<engine::Object> apSceneBundle,
                                               std::function<void(bool)> onFinish, bool clearMemory) {
  m_PaintTextureData = std::move(model);
  m_PlaybackProcessor.Create(m_PaintTextureData);
  m_PlaybackRenderTex.Prepare(m_PaintTextureData->width, m_PaintTextureData->height);
  const engine::Ref<APAnimationController> animated = APAnimationController::InstanceNotAutoCreate();
  if (m_PaintPlaybackType == PaintPlaybackType::OnPaintFinish && animated && animated->CanUseAPScene(m_PicNameID)) {
    animated->ResetDataToInit();
    m_UseAPScene = true;
    m_OneshotOnVideoRecord = animated->HasOneshotAnimation();
  } else if (animated && apSceneBundle) {
    animated->SetAPScene(apSceneBundle);
    if (animated->CanUseAPScene(m_PicNameID)) {
      const engine::Ref<PaintPlaybackController> self(this);
      const uint64_t serial = m_PrepareSerial;
      animated->LoadAPScene([self, serial, clearMemory, onFinish = std::move(onFinish)](bool loaded) mutable {
        PaintPlaybackController* playback = self.Get();
        // The load can outlive this preparation. After a break the serial differs, and neither the
        // model nor onFinish may be touched.
        if (!playback || playback->m_PrepareSerial != serial) return;
        const engine::Ref<APAnimationController> scene = APAnimationController::InstanceNotAutoCreate();
        if (loaded && scene) {
          scene->InitData(*playback->m_PaintTextureData);
          scene->StartRendering();
          playback->m_UseAPScene = true;
          playback->m_OneshotOnVideoRecord = scene->HasOneshotAnimation();
        }
        // A failed load still finishes successfully: m_UseAPScene stays false and the picture
        // replays without its animation.
        playback->Finish(std::move(onFinish), clearMemory);
      });
      return;
    }
  }
  Finish(std::move(onFinish), clearMemory);
}

void PaintPlaybackController::Finish(std::function<void(bool)> onFinish, bool) {
  // The engine frees what nothing holds as it goes; there is no collection to ask for.
  m_IsInitPlaybackMaterialData = false;
  m_State = State::Ready;
  if (onFinish) onFinish(true);
}

// Fills the material once per preparation, on first use. It has to run after the choice of scene
// is settled, because m_UseAPScene selects a keyword here.
void PaintPlaybackController::InitPlaybackMaterialDataIfNeed() {
  if (m_IsInitPlaybackMaterialData || !m_PaintTextureData || !m_PlaybackMat) return;
  m_IsInitPlaybackMaterialData = true;
  engine::Material& mat = *m_PlaybackMat;
  const PaintTextureData& data = *m_PaintTextureData;
  mat.SetTexture("_ColorTex", m_PlaybackProcessor.GetPaintTexture());
  mat.SetTexture("_LineTex", m_LineTexture);
  mat.SetTexture("_OriginalColorTex", m_OriginalColorTexture);
  mat.SetFloat("_GrayPicBgFactor", std::clamp(PaintSetting::bgGrayFactor, 0.f, 1.f));
  // Exactly one of the three line keywords is on. A custom colour wins over the original line
  // colours, and NONE applies when neither is asked for.
  mat.SetKeyword("_LINECOLORMODE_CUSTOM", data.useCustomLineColor);
  mat.SetKeyword("_LINECOLORMODE_ORIGINAL", !data.useCustomLineColor && data.useOriginalLineTexColors);
  mat.SetKeyword("_LINECOLORMODE_NONE", !data.useCustomLineColor && !data.useOriginalLineTexColors);
  if (data.useCustomLineColor) mat.SetColor("_LineColor", data.customLineColor);
  // The flag alone is not enough: without an original colour texture the keyword stays off.
  mat.SetKeyword("PIC_USE_ORIGINAL_PIC_COLOR", data.useOriginalPicColors && m_OriginalColorTexture);
  mat.SetKeyword("PIC_USE_ANIMATION_PIC", m_UseAPScene);
  mat.SetKeyword("PIC_LINE_PREMULTIPLIED", data.isLineTexPremultiplied);
}

// Redraws only in Ready. While playing or finished it returns the target as OnPostRender last left
// it, and the target remains owned by m_PlaybackRenderTex.
engine::Ref<engine::RenderTarget> PaintPlaybackController::GetPlaybackTexture() {
  if (m_State == State::Ready) {
    InitPlaybackMaterialDataIfNeed();
    m_PlaybackProcessor.Tick();
    DrawRenderTarget();
  }
  return m_PlaybackRenderTex.current();
}

// Unlike GetPlaybackTexture, this also redraws during and after playback, and it returns an empty
// reference before the model is ready.
engine::Ref<engine::RenderTarget> PaintPlaybackController::DrawPlaybackTextureNow() {
  if (m_State != State::Ready && m_State != State::Playing && m_State != State::FinishPlaying) return {};
  InitPlaybackMaterialDataIfNeed();
  // Tick comes before the draw so that rooms painted since the last one reach the texture that the
  // material samples.
  m_PlaybackProcessor.Tick();
  DrawRenderTarget();
  return m_PlaybackRenderTex.current();
}

void PaintPlaybackController::DrawRenderTarget() {
  if (!m_PlaybackMat || !m_PlaybackRenderTex.current()) return;
  engine::Graphics::Blit({}, m_PlaybackRenderTex.current(), *m_PlaybackMat);
}

void PaintPlaybackController::PaintRoom(const StepInfo& step) {
  if (!m_PaintTextureData || m_PaintTextureData->rooms.empty()) return;
  const std::shared_ptr<Room> room = m_PaintTextureData->GetRoom(step.roomID);
  // A step whose room the model does not have is skipped, and the replay goes on.
  if (!room) return;
  m_PlaybackProcessor.PaintRoom(*room);
  if (!m_UseAPScene) return;
  if (const engine::Ref<APAnimationController> animated = APAnimationController::InstanceNotAutoCreate()) {
    animated->OnPaintRoom(step.roomID);
  }
}

// Works only from Ready, so a second call during or after a replay does nothing, and its onFinish
// is not called. The starting picture is drawn before the save is read.
void PaintPlaybackController::Play(std::function<void()> onFinish) {
  if (m_State != State::Ready) return;
  InitPlaybackMaterialDataIfNeed();
  m_PlaybackProcessor.Tick();
  DrawRenderTarget();
  std::optional<PictureSaveData> save = FileHelper::LoadPicSaveData(m_PicNameID);
  if (!save || !m_PaintTextureData) {
    engine::LogWarning("找不到回放数据! picNameID = {0}", m_PicNameID);
    // Without a record the playback counts as finished and the caller is told at once; no routine
    // starts.
    m_State = State::FinishPlaying;
    if (onFinish) onFinish();
    return;
  }
  m_State = State::Playing;
  m_OnPlayFinish = std::move(onFinish);
  // The routine runs on after Play returns, so it shares ownership of the steps.
  auto steps = std::make_shared<PictureSaveData>(std::move(*save));
  const engine::Ref<PaintPlaybackController> self(this);
  // Held here: starting the recording may end it at once (a frame folder that cannot be written), which drops
  // the renderer's own share of the context.
  if (const auto context = m_PaintPlaybackFrameRenderer.recordContextData; m_IsRecordFrameEnable && context) {
    const FrameCounts counts = CalcRecordFrameCount(static_cast<int>(steps->record.steps.size()), *context);
    m_PaintPlaybackFrameRenderer.totalFrameCount = counts.totalFrameCount;
    BeginRecordVideoFrame(*context);
    m_PlaybackCoroutine =
        StartRoutine(PlaybackWithRecordFrame(self, steps, counts.paintFrameCount, counts.finishStayFrameCount, true));
  } else {
    m_PlaybackCoroutine = StartRoutine(Playback(self, steps));
  }
  // The component may be gone by the time the routine finishes, so the reference is checked again.
  m_PlaybackCoroutine.OnFinish([self] {
    if (PaintPlaybackController* playback = self.Get()) playback->OnPlaybackEnd();
  });
}

void PaintPlaybackController::OnPlaybackEnd() {
  // The state changes before the callback, so the callback already sees a finished playback.
  if (m_State == State::Playing) m_State = State::FinishPlaying;
  // Taken out and cleared before the call. A callback that breaks off this playback and prepares
  // another therefore cannot have its new callback wiped out afterwards.
  const std::function<void()> onFinish = std::move(m_OnPlayFinish);
  m_OnPlayFinish = nullptr;
  if (onFinish) onFinish();
  // Read after the callback, so a callback that turns recording off also skips this ending.
  if (m_IsRecordFrameEnable) EndRecordVideoFrame(true);
}

engine::Routine PaintPlaybackController::Playback(engine::Ref<PaintPlaybackController> self,
                                                  std::shared_ptr<PictureSaveData> save) {
  co_await engine::EndOfFrame{};
  const double wait = StepWait(save->record.steps.size());
  for (const StepInfo& step : save->record.steps) {
    if (wait > 0) {
      co_await engine::Seconds(wait);
    } else {
      co_await engine::NextFrame{};
    }
    // The component can be destroyed during any wait, so self is checked after the wait and before
    // each use.
    if (!self) co_return;
    self->PaintRoom(step);
  }
}

engine::Routine PaintPlaybackController::PlaybackWithRecordFrame(engine::Ref<PaintPlaybackController> self,
                                                                 std::shared_ptr<PictureSaveData> save,
                                                                 int paintFrameCount, int finishStayFrameCount,
                                                                 bool firstFrameIsFinishedPic) {
  const auto& steps = save->record.steps;
  const int n = static_cast<int>(steps.size());
  if (firstFrameIsFinishedPic) {
    // The first frame is the finished picture, the second the empty one, then the painting.
    for (const auto& group : self->m_PaintTextureData->roomGroups) {
      // Paints all the rooms directly, without going through PaintRoom, so the animated scene is
      // not told about rooms that are about to be cleared.
      for (const auto& room : group->rooms) self->m_PlaybackProcessor.PaintRoom(*room);
    }
    co_await engine::EndOfFrame{};
    co_await engine::NextFrame{};
    if (!self) co_return;
    self->m_PlaybackProcessor.ClearAllRooms();
    co_await engine::EndOfFrame{};
  }
  // Steps per frame, as a fraction. With 10 steps in 4 frames it is 2.5, and the frames paint 3,
  // 2, 3 and 2 rooms. With at least as many frames as steps it is 1, and with no frames all the
  // steps fall into one.
  const double move = paintFrameCount >= n ? 1.0 : (paintFrameCount > 0 ? static_cast<double>(n) / paintFrameCount : n);
  double target = 0;
  int i = 0;
  co_await engine::NextFrame{};
  while (self && i < n) {
    // The fraction accumulates in target rather than being rounded in each frame, so the steps
    // spread evenly over the planned frames.
    target += move;
    while (target > i && i < n) self->PaintRoom(steps[static_cast<size_t>(i++)]);
    co_await engine::NextFrame{};
  }
  if (!self || finishStayFrameCount <= 0) co_return;
  // Nothing new is painted from here on. The flag makes OnPostRender draw and flag frames all the
  // same, so the ending gets recorded.
  self->m_IsFinishStaying = true;
  const engine::Ref<APAnimationController> animated = APAnimationController::InstanceNotAutoCreate();
  if (self->m_UseAPScene && animated && animated->HasOneshotAnimation()) {
    // With a one-shot animation the ending lasts until its callback, not for the counted frames.
    // PlayToEnd also releases the wait through m_IsRunningToEnd, without the callback.
    self->m_OneshotCompleted = false;
    animated->WaitOneshowAnimationComplete([self] {
      if (PaintPlaybackController* playback = self.Get()) playback->m_OneshotCompleted = true;
    });
    while (self && !self->m_OneshotCompleted && !self->m_IsRunningToEnd) co_await engine::NextFrame{};
    // The wait may have ended without the callback, so it is withdrawn before the routine goes on.
    if (const engine::Ref<APAnimationController> scene = APAnimationController::InstanceNotAutoCreate()) {
      scene->ClearOneshowAnimationCompleteCallback();
    }
  } else {
    co_await engine::NextFrame{};
    for (int frame = 0; frame < finishStayFrameCount && self; ++frame) co_await engine::NextFrame{};
  }
  if (self) self->m_IsFinishStaying = false;
}

engine::Routine PaintPlaybackController::EndOfFrames(engine::Ref<PaintPlaybackController> self) {
  while (self) {
    co_await engine::EndOfFrame{};
    if (!self) co_return;
    self->m_PaintPlaybackFrameRenderer.Tick();
    // Drawing only sets the flag, and the frame is taken here at the end of the frame. Several
    // requests within one frame thus give one recorded frame. The renderer's own Tick runs whether
    // or not a frame was asked for.
    if (self->m_FrameRenderFlag) {
      self->m_FrameRenderFlag = false;
      if (self->m_PlaybackMat) self->m_PaintPlaybackFrameRenderer.Render(*self->m_PlaybackMat);
    }
  }
}

void PaintPlaybackController::OnPostRender(engine::Camera& camera) {
  // Other cameras also raise this event; reacting to the main one alone avoids repeating the
  // upload and the draw for each of them.
  if (engine::Camera::Main().Get() != &camera) return;
  const bool live = m_State == State::Ready || m_State == State::Playing || m_State == State::FinishPlaying;
  const bool uploaded = m_PlaybackProcessor.Tick();
  // A frame is drawn and flagged for recording when Tick reports an upload or when the ending is
  // held. Frames in which nothing changed are left out of the recording.
  if ((uploaded || m_IsFinishStaying) && live) {
    DrawRenderTarget();
    if (m_IsRecordFrameEnable) m_FrameRenderFlag = true;
  } else if (m_UseAPScene && m_State == State::FinishPlaying) {
    // An animated scene is redrawn after the replay as well, but these frames are not flagged for
    // recording.
    DrawRenderTarget();
  }
}

void PaintPlaybackController::PlayToEnd() {
  if (m_State != State::Playing || !m_PlaybackCoroutine.Running()) return;
  // Set only around RunToEnd, so that the wait for a one-shot animation inside the routine can let
  // go.
  m_IsRunningToEnd = true;
  m_PlaybackCoroutine.RunToEnd();
  m_IsRunningToEnd = false;
}

// Recording.

PaintPlaybackController::FrameCounts PaintPlaybackController::CalcRecordFrameCount(
    int stepCount, const PaintPlaybackRecordContextData& context) const {
  FrameCounts counts;
  const int perFrame = std::max(context.minStepCountPerFrame, 1);
  // The division rounds up: 250 steps at 3 per frame need 84 frames, which a limit of 60 cuts to
  // 60. PlaybackWithRecordFrame then paints more steps in each frame to fit.
  counts.paintFrameCount = std::min((stepCount + perFrame - 1) / perFrame, context.maxFrameCount);
  // Zero without an animated scene, in which case the recording routine ends right after the last
  // step.
  counts.finishStayFrameCount = m_UseAPScene ? context.apPicVideoEndingFrameCount : 0;
  counts.totalFrameCount = counts.finishStayFrameCount + counts.paintFrameCount + 1;
  return counts;
}

// Has to come before Play, which reads the flag and the context when it chooses its routine. The
// context is copied, so the caller need not keep its own.
void PaintPlaybackController::EnableFrameRenderer(const PaintPlaybackRecordContextData& context) {
  m_IsRecordFrameEnable = true;
  m_PaintPlaybackFrameRenderer.recordContextData = std::make_shared<PaintPlaybackRecordContextData>(context);
}

void PaintPlaybackController::DisableFrameRenderer() {
  m_IsRecordFrameEnable = false;
  m_FrameRenderFlag = false;
}

void PaintPlaybackController::BeginRecordVideoFrame(const PaintPlaybackRecordContextData& context) {
  if (const engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance()) {
    sdk->StartRecordFrame(PathDefine::GetVideoCachePath(m_PicNameID + ".mp4"), context.width, context.height,
                          kVideoFps);
  }
  m_PaintPlaybackFrameRenderer.Begin(context);
}

// Ends the recording but not the replay: the playback routine keeps painting. With the flag off,
// OnPlaybackEnd leaves out its recording step as well.
void PaintPlaybackController::StopFrameRender() {
  if (!m_IsRecordFrameEnable) return;
  if (m_State == State::Playing) {
    if (const engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance()) sdk->StopRecordAction();
    m_PaintPlaybackFrameRenderer.SetState(PaintPlaybackFrameRenderer::State::None);
  }
  DisableFrameRenderer();
}

// Breaking off.

void PaintPlaybackController::BreakAndResetPlayback() {
  if (m_State == State::None) return;
  if (m_State == State::Playing) {
    m_PlaybackCoroutine.Stop(false);
    // A replay that is broken off does not report a finish to its caller.
    m_OnPlayFinish = nullptr;
  }
  // A model still being built is given back when it completes: its completion finds another number.
  ++m_PrepareSerial;
  // Remembered before the task is dropped, because the choice about the current grid further down
  // depends on it.
  const bool taskRunning = static_cast<bool>(m_TexProcessTask);
  if (m_TexProcessTask) m_TexProcessTask->ForceStop();
  m_TexProcessTask.reset();
  // Only a Normal playback releases the scene and the model. After painting both were in use
  // before this playback and are left as they are.
  if (m_PaintPlaybackType == PaintPlaybackType::Normal) {
    if (const engine::Ref<APAnimationController> animated = APAnimationController::InstanceNotAutoCreate()) {
      animated->ForceStopLoading();
      animated->StopRendering();
      animated->ReleaseData(true, true);
    }
  }
  if (m_PaintPlaybackType == PaintPlaybackType::Normal && m_PaintTextureData) {
    m_PaintTextureData->Dispose();
    if (!taskRunning) GridCoreData::ClearCurrent();
  }
  ResetData();
}

void PaintPlaybackController::ResetData() {
  m_PaintTextureData.reset();
  // The material lets go of its textures before the owned ones are destroyed below.
  if (m_PlaybackMat) {
    m_PlaybackMat->SetTexture("_ColorTex", {});
    m_PlaybackMat->SetTexture("_LineTex", {});
    m_PlaybackMat->SetTexture("_OriginalColorTex", {});
    m_PlaybackMat->SetColor("_LineColor", {0, 0, 0, 1});
    m_PlaybackMat->SetFloat("_GrayPicBgFactor", 0);
    m_PlaybackMat->DisableKeyword("PIC_USE_ANIMATION_PIC");
  }
  m_PlaybackProcessor.Reset();
  if (m_OwnsModelTextures) {
    engine::DestroyImmediate(m_LineTexture);
    engine::DestroyImmediate(m_OriginalColorTexture);
  }
  // Borrowed textures are only forgotten here, and the ownership flag falls with them so that the
  // next cleanup starts fresh.
  m_LineTexture = m_OriginalColorTexture = {};
  m_OwnsModelTextures = false;
  m_UseAPScene = m_OneshotOnVideoRecord = m_IsFinishStaying = m_IsInitPlaybackMaterialData = false;
  m_FrameRenderFlag = false;
  m_SrcImageData.reset();
  m_PicNameID.clear();
  // Makes StartPreprocess accept a picture again. The render target is not released, so Prepare
  // can reuse it for a picture of the same size.
  m_State = State::None;
  DisableFrameRenderer();
  m_PaintPlaybackFrameRenderer.SetState(PaintPlaybackFrameRenderer::State::None);
}

}  // namespace Tessary
