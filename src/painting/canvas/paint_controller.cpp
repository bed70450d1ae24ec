/*
 * Takes one painting from its source to the screen and back to idle. SetConfig or SetTex stores
 * the source, StartPaint has a task turn it into a model, the paint processor is created from that
 * model, OnProcessorReady dresses the material, and FinishStart restores the saved steps and
 * enters Ready. ResetPaint takes it all down and returns to State::None, the one state StartPaint
 * accepts. The asynchronous steps are tied together by m_PaintSerial: each start and each reset
 * raises it, and a callback that carries an older number drops out.
 */
#include "painting/canvas/paint_controller.h"

#include <algorithm>
#include <exception>

#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "common/global/global_data.h"
#include "common/prefs/highlight_flash.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/resources.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "painting/animated/ap_animation_controller.h"
#include "painting/canvas/paint_collection_ctrl.h"
#include "painting/canvas/paint_drag_ctrl.h"
#include "painting/canvas/paint_layers.h"
#include "painting/canvas/paint_listener.h"
#include "painting/canvas/paint_playback_on_finish.h"
#include "painting/canvas/paint_ui_bridge.h"
#include "painting/numbers/number_controller.h"
#include "painting/tools/paint_bucket_effect_controller.h"
#include "painting/tools/paint_highlight_tex_setting.h"
#include "painting/tools/paint_hint.h"
#include "picture/caches/data_cache_manager.h"
#include "picture/container/image_data.h"
#include "picture/diagnostics/paint_texture_issue_checker.h"
#include "picture/entering/game_start_load_state_manager.h"
#include "picture/model/grid_core_data.h"
#include "picture/model/paint_setting.h"
#include "picture/model/paint_texture_data.h"
#include "picture/model/room.h"
#include "picture/model/room_group.h"
#include "picture/paint/paint_processor.h"
#include "picture/paint/paint_room_animation.h"
#include "picture/paint/paint_runtime_data.h"
#include "picture/processing/texture_process_task.h"
#include "picture/textures/paint_texture.h"
#include "picture/textures/texture_helper.h"

namespace Tessary {
namespace {

const engine::Color kHighlightGrey{0.7f, 0.7f, 0.7f, 1};
constexpr int kBlinkLoops = 3;
constexpr int32_t kImageColorDiff = 2;
constexpr int32_t kImageLineFactorDiff = 0;
/// The highlight patterns, the first the one used until the player picks another.
constexpr const char* kHighlightTextureNames[] = {"soft_dots", "fine_stripes", "little_hearts", "tiny_stars"};

/// A quad of one unit around its node, with the picture's texture coordinates: the node's scale sizes it.
engine::Ref<engine::Mesh> MakePictureQuad() {
  engine::Ref<engine::Mesh> mesh = engine::Mesh::Create();
  const engine::Color white = engine::Color::kWhite;
  mesh->SetVertices({{{-0.5f, -0.5f, 0}, {0, 0}, white},
                     {{-0.5f, 0.5f, 0}, {0, 1}, white},
                     {{0.5f, 0.5f, 0}, {1, 1}, white},
                     {{0.5f, -0.5f, 0}, {1, 0}, white}});
  // The two triangles share the diagonal between corners 0 and 2, so four vertices are enough.
  mesh->SetIndices({0, 1, 2, 2, 3, 0});
  return mesh;
}

}  // namespace

ENGINE_COMPONENT(PaintController);

// ResetPaint clears this object in place and does not replace it, so whoever keeps the pointer
// from GetCurrentRuntimeData sees it emptied.
PaintController::PaintController() : m_PaintRuntimeData(std::make_shared<PaintRuntimeData>()) {}

PaintController::~PaintController() = default;

void PaintController::Bind(engine::Fields& fields) {
  // The root and the renderer may be missing from the scene; each use of them tests for that.
  fields.Optional("root", root);
  fields.Optional("picRenderer", m_PicRenderer);
  fields("picLayerMask", m_PicLayerMask);
  fields("highlightTiling", m_HighlightTex_OriginalTiling);
  fields("useBlink", UseBlink)("blinkTime", BlinkTime);
}

// These accessors give a null pointer when the node lacks the component, so callers have to test
// the result.
PaintDragCtrl* PaintController::dragCtrl() const { return m_DragCtrl.Get(); }
PaintCollectionCtrl* PaintController::paintCollectionCtrl() const { return m_PaintCollectionCtrl.Get(); }
PaintRoomAnimation* PaintController::roomAnimation() const { return m_PaintRoomAnimation.Get(); }
const glm::mat4& PaintController::LocalToWorld() const { return GetNode().LocalToWorld(); }

void PaintController::OnInit() {
  PaintLayers::Define();
  engine::Node& node = GetNode();
  // 1. The picture's material, made here when the scene gave the renderer none, and the saving material.
  if (m_PicRenderer) {
    if (!m_PicRenderer->GetMesh()) m_PicRenderer->SetMesh(MakePictureQuad());
    if (!m_PicRenderer->SharedMaterial()) m_PicRenderer->SetSharedMaterial(engine::Material::Create(kPictureShader));
    m_PicMat = m_PicRenderer->GetMaterial();
    // Drawn only while a picture's textures are on the material: without them it would be a square of line colour,
    // and the driver would build and keep a shader for that alone.
    m_PicRenderer->SetEnabled(false);
  }
  // A material apart from the one on screen, owned here and destroyed in OnDestroy.
  m_PicRenderMat = engine::Material::Create(kRenderShader);
  for (const char* name : kHighlightTextureNames) {
    const engine::Ref<engine::Texture> texture =
        engine::Resources::Load<engine::Texture>(std::string(kHighlightTextureFolder) + name);
    // A pattern that fails to load is left out, so the front of the list is the first one that
    // loaded, not necessarily the first name.
    if (!texture) continue;
    // The pattern is tiled over the picture; without repeat, coordinates beyond 1 would smear its
    // edge pixels.
    texture->SetWrap(engine::WrapMode::Repeat);
    m_HighlightTextures.emplace_back(name, texture);
  }
  if (m_PicMat) {
    // The scene's tiling of the pattern is the one read at creation; a material that has one keeps it.
    if (m_PicMat->Values().Has("_HighlightTexSample")) {
      // Kept in the member because the tiling on the material changes with the picture's shape,
      // and both ApplyHighlightTiling and ResetPaint start again from this value.
      m_HighlightTex_OriginalTiling = m_PicMat->GetTextureScale("_HighlightTexSample");
    }
    m_PicMat->SetTextureScale("_HighlightTexSample", m_HighlightTex_OriginalTiling);
    // The stored pattern name is empty until the player picks one: the first pattern serves then.
    if (!m_HighlightTextures.empty()) m_PicMat->SetTexture("_HighlightTexSample", m_HighlightTextures.front().second);
    // 1 is the resting value of the blink; Blink ends on it and ResetPaint puts it back.
    m_PicMat->SetFloat("_HighlightBlinkFactor", 1);
    m_PicMat->SetColor("_LineColor", {0, 0, 0, 1});
    m_PicMat->SetColor("_HighlightTintColor", engine::Color::kWhite);
  }

  // 2. The parts on this object.
  m_PaintHighlightTexSetting = node.GetComponent<PaintHighlightTexSetting>();
  m_PaintProcessor = std::make_unique<PaintProcessor>();
  m_PaintProcessor->Init();
  m_PaintCollectionCtrl = node.GetComponent<PaintCollectionCtrl>();
  if (m_PaintCollectionCtrl) m_PaintCollectionCtrl->Init(this);
  m_PaintRoomAnimation = node.GetComponent<PaintRoomAnimation>();
  if (m_PaintRoomAnimation) m_PaintRoomAnimation->Init();
  m_PaintBucketEffectController = engine::Scenes::FindComponent<PaintBucketEffectController>();
  m_DragCtrl = node.GetComponent<PaintDragCtrl>();
  m_PaintHint = node.GetComponent<PaintHint>();
  m_PaintListener = node.GetComponent<PaintListener>();
  PaintTextureIssueChecker::Instance();

  // 3. The bridge, the recorder and the replay on finish.
  m_PaintUIBrigde = std::make_unique<PaintUIBridge>();
  m_PaintUIBrigde->Init(this);
  m_PaintRecorder.Reset();
  m_PaintPlaybackOnFinish = std::make_unique<PaintPlaybackOnFinish>();
  m_PaintPlaybackOnFinish->Init(this);

  // 4. The drag control's reports.
  if (m_DragCtrl) {
    // The callbacks hold a reference that is resolved at each call, so a report that arrives after
    // the controller is gone does nothing.
    const engine::Ref<PaintController> self(this);
    m_DragCtrl->onPressUp = [self](glm::vec2 position) {
      if (PaintController* controller = self.Get()) controller->OnPressUp(position);
    };
    m_DragCtrl->onLongPress = [self](glm::vec2 position) {
      if (PaintController* controller = self.Get()) controller->OnLongPress(position);
    };
    m_DragCtrl->onAfterUpdate = [self](bool dirty) {
      if (PaintController* controller = self.Get()) controller->OnAfterDragCtrlUpdate(dirty);
    };
  }
}

void PaintController::OnDestroy() {
  EngineSingleton::OnDestroy();
  // Killed first, since the tween would otherwise go on writing to the material while the rest is
  // taken down.
  HighlightTween.Kill();
  // Destroy comes before the pointers are reset, and the bridge and the replay, which were
  // initialised with this controller, go before the processor.
  if (m_PaintUIBrigde) m_PaintUIBrigde->Destroy();
  if (m_PaintPlaybackOnFinish) m_PaintPlaybackOnFinish->Destroy();
  if (m_PaintProcessor) m_PaintProcessor->Destroy();
  m_PaintUIBrigde.reset();
  m_PaintPlaybackOnFinish.reset();
  m_PaintProcessor.reset();
  DropModelTextures();
  engine::DestroyImmediate(m_PicRenderMat);
}

void PaintController::LateUpdate() {
  // The processor is null before OnInit and after OnDestroy.
  if (!m_PaintProcessor) return;
  // The order matters: the animation looks at the processor before its Tick and advances after it.
  // onApplyPaint comes last, in frames where Tick returned true, so its listeners see both steps
  // done.
  if (m_PaintRoomAnimation) m_PaintRoomAnimation->PreTick(*m_PaintProcessor);
  const bool applied = m_PaintProcessor->Tick();
  if (m_PaintRoomAnimation) m_PaintRoomAnimation->Tick(engine::Time::DeltaTime());
  if (applied && onApplyPaint) onApplyPaint();
}

// Set-up.

void PaintController::SetHighlightTexture(const std::string& textureName) {
  if (m_HighlightTextures.empty() || !m_PicMat) return;
  const auto found = std::find_if(m_HighlightTextures.begin(), m_HighlightTextures.end(),
                                  [&](const auto& entry) { return entry.first == textureName && entry.second; });
  // An unknown name leaves the current pattern in place.
  if (found == m_HighlightTextures.end()) return;
  m_PicMat->SetTexture("_HighlightTexSample", found->second);
}

void PaintController::SetHighlightTextureColor(engine::Color color) {
  if (m_PicMat) m_PicMat->SetColor("_HighlightTintColor", color);
}

void PaintController::Show() {
  if (root) root->SetActive(true);
  if (const engine::Ref<NumberController> numbers = NumberController::InstanceNotAutoCreate()) numbers->Show();
}

void PaintController::Hide() {
  if (root) root->SetActive(false);
  if (const engine::Ref<NumberController> numbers = NumberController::InstanceNotAutoCreate()) numbers->Hide();
}

void PaintController::SetConfig(std::shared_ptr<const ImageData> data, std::string picNameID) {
  // Passing no backups also clears those that an earlier call may have stored.
  SetConfig(std::move(data), std::move(picNameID), std::nullopt, std::nullopt);
}

void PaintController::SetConfig(std::shared_ptr<const ImageData> data, std::string picNameID,
                                std::optional<engine::Image> backupTexture_line,
                                std::optional<engine::Image> backupTexture_color) {
  m_SrcImageData = std::move(data);
  m_PicNameID = std::move(picNameID);
  m_BackupTexture_line = std::move(backupTexture_line);
  m_BackupTexture_color = std::move(backupTexture_color);
  // The mode decides which source StartPaint reads, so the later of SetConfig and SetTex wins.
  m_Mode = Mode::UseConfig;
}

void PaintController::SetAPScene(engine::Ref<engine::Object> bundle) {
  // With no animation controller alive the bundle is not passed on; this call does not create one.
  if (const engine::Ref<APAnimationController> animated = APAnimationController::InstanceNotAutoCreate()) {
    animated->SetAPScene(bundle);
  }
}

void PaintController::SetTex(engine::Image colorTex, engine::Image lineTex) {
  m_SrcColorTex = std::move(colorTex);
  m_SrcLineTex = std::move(lineTex);
  m_Mode = Mode::UseImage;
}

void PaintController::StartPaint(ProcessTexFinishDelegate onProcessTexFinish) {
  StartPaint(true, false, std::move(onProcessTexFinish));
}

void PaintController::StartPaint(bool updateTextureIssueCheckerPaintID, bool hasLoadedBackupTexture,
                                 ProcessTexFinishDelegate onProcessTexFinish) {
  // A start during another painting is ignored, and its delegate is not called. ResetPaint has to
  // come first.
  if (m_CurrentState != State::None) return;
  m_CurrentState = State::ProcessingTexture;
  m_OnProcessTexFinish = std::move(onProcessTexFinish);
  // The task's callback keeps this number to tell whether its painting is still the current one.
  const uint64_t serial = ++m_PaintSerial;

  // One backup image of the two is enough to count. The checker's last argument is false in just
  // one case: a backup was loaded but none is used here.
  const bool useBackup = m_BackupTexture_line.has_value() || m_BackupTexture_color.has_value();
  PaintTextureIssueChecker::Instance()->OnStartPaint(updateTextureIssueCheckerPaintID, useBackup,
                                                     useBackup || !hasLoadedBackupTexture);

  if (GameResponse::Paint::onPaintInitProcess.HasHandlers()) {
    auto args = std::make_shared<PaintInitProcessArgs>();
    args->phase = PaintInitProcessArgs::ProcessPhase::ProcessTexture;
    // A handler that throws is logged and the start goes on. Otherwise the state would stay at
    // ProcessingTexture with no task to move it on, and StartPaint would refuse until a reset.
    try {
      GameResponse::Paint::onPaintInitProcess(args);
    } catch (const std::exception& failure) {
      engine::LogError("PaintController: ProcessTex(): onPaintInitProcess error!, msg = {0}, stack = {1}",
                       failure.what(), "");
    }
  }

  std::shared_ptr<TextureProcessTask> task;
  if (m_Mode == Mode::UseConfig) {
    const engine::Ref<APAnimationController> animated = APAnimationController::InstanceNotAutoCreate();
    // OnProcessorReady makes the same test again before it loads the scene, so SetAPScene has to
    // be called before StartPaint for both to agree.
    const bool animatedPicture = animated && animated->CanUseAPScene(m_PicNameID);
    task = std::make_shared<TextureProcessTask>(m_SrcImageData, m_PicNameID, PaintSetting::roomGroupSortType,
                                                PaintSetting::AllowUsePremultipliedLineTex, !animatedPicture,
                                                m_BackupTexture_line, m_BackupTexture_color);
  } else {
    // An image that was not set is passed as an empty one.
    task = std::make_shared<TextureProcessTask>(m_SrcColorTex.value_or(engine::Image{}),
                                                m_SrcLineTex.value_or(engine::Image{}), kImageColorDiff,
                                                kImageLineFactorDiff);
  }
  task->SetRoomGroupCountLimit(m_RoomGroupCountLimit);
  const engine::Ref<PaintController> self(this);
  task->onComplete = [self, serial](Task& finished) {
    auto& processed = static_cast<TextureProcessTask&>(finished);
    PaintController* controller = self.Get();
    // If this start took number 5 and a reset has since raised it to 6, the comparison fails and
    // the result is disposed of here, because no one else will take it.
    if (!controller || controller->m_PaintSerial != serial) {
      // The painting was reset while its picture was processed: what came out is given back.
      if (std::shared_ptr<PaintTextureData> result = processed.GetResult()) {
        // The current grid is cleared only if it belongs to this result; a newer painting may have
        // put its own there.
        if (GridCoreData::current == result->gridData) GridCoreData::ClearCurrent();
        result->Dispose();
      }
      processed.Dispose();
      return;
    }
    controller->OnProcessTaskComplete(processed);
  };
  // Stored before Start, because completion clears this member. If the task completed within
  // Start, storing it afterwards would leave a finished task behind.
  m_TexProcessTask = task;
  task->Start();
}

void PaintController::OnProcessTaskComplete(TextureProcessTask& task) {
  // The result is taken out before the task is disposed of. It may be null; it still goes through
  // the processor, and OnProcessorReady deals with it.
  std::shared_ptr<PaintTextureData> data = task.GetResult();
  task.Dispose();
  m_TexProcessTask.reset();
  m_PaintTextureData = data;
  const uint64_t serial = m_PaintSerial;
  const engine::Ref<PaintController> self(this);
  m_PaintProcessor->Create(data, [self, serial] {
    PaintController* controller = self.Get();
    // Creation reports back through a callback, so the painting may have been reset meanwhile; the
    // number is compared again.
    if (controller && controller->m_PaintSerial == serial) controller->OnProcessorReady();
  });
}

void PaintController::OnProcessorReady() {
  const std::shared_ptr<PaintTextureData>& data = m_PaintTextureData;
  if (!data) {
    // A picture that cannot be processed is let go, so that the loading screen closes and any picture, this one
    // too, can be opened next.
    const std::string picNameID = m_PicNameID;
    // The name was copied beforehand because ResetPaint clears m_PicNameID and the load state set
    // after it still needs the name.
    engine::LogError("PaintController: the picture '{}' gave no paintable model", picNameID);
    ResetPaint(true);
    GameStartLoadStateManager::Instance()->SetState(picNameID, GameStartLoadStateManager::LoadState::Idle);
    if (GameResponse::Paint::onPaintInitProcess.HasHandlers()) {
      auto args = std::make_shared<PaintInitProcessArgs>();
      // The failure is told through this event and not through the delegate given to StartPaint,
      // which ResetPaint has already dropped.
      args->phase = PaintInitProcessArgs::ProcessPhase::LoadImageDataFailed;
      GameResponse::Paint::onPaintInitProcess(args);
    }
    return;
  }
  if (!m_PicMat) {
    engine::LogError("PaintController: the picture '{}' has no material to be shown in", m_PicNameID);
    return;
  }
  // 6. Aspect and highlight style.
  SetPaintSizeType(data->isWallpaper ? PaintSizeType::Ratio_1_2 : PaintSizeType::Ratio_1_1);
  if (m_PaintHighlightTexSetting) {
    m_PaintHighlightTexSetting->SetType(GlobalData::paintHighlightTextureIndex.Get());
    m_PaintHighlightTexSetting->ApplySetting(m_PicMat.Get());
  }
  // 7. The fill animation.
  const bool tween = PaintSetting::AllowPaintTween && m_PaintRoomAnimation && m_PaintRoomAnimation->IsAnimatedFillOn();
  if (tween) m_PaintRoomAnimation->InitRenderBuffer(data->width, data->height);
  // Keywords are set both ways, on or off, because the material is kept from picture to picture
  // and would carry over the last one's choice.
  m_PicMat->SetKeyword("PAINT_TWEEN", tween);
  // 8 and 9. Line colours, original colours, premultiplied lines.
  MakeModelTextures();
  ApplyLineColorMode(*m_PicMat);
  // Depends on the texture that MakeModelTextures has just made, so it has to follow that call.
  // The flag alone is not enough: without the texture the keyword stays off.
  m_PicMat->SetKeyword("PIC_USE_ORIGINAL_PIC_COLOR", data->useOriginalPicColors && m_OriginalColorTexture);
  m_PicMat->SetKeyword("PIC_LINE_PREMULTIPLIED", data->isLineTexPremultiplied);
  // 10. Textures and values.
  PaintTexture* mask = m_PaintProcessor->GetSpecialMaskTexture();
  PaintTexture* paint = m_PaintProcessor->GetPaintTexture();
  // A processor texture that is missing becomes an empty reference, which also removes whatever
  // the slot held before.
  m_PicMat->SetTexture("_SpecialMaskTex", mask ? mask->GetTexture() : engine::Ref<engine::Texture>{});
  m_PicMat->SetTexture("_ColorTex", paint ? paint->GetTexture() : engine::Ref<engine::Texture>{});
  m_PicMat->SetTexture("_LineTex", m_LineTexture);
  m_PicMat->SetTexture("_OriginalColorTex", m_OriginalColorTexture);
  m_PicMat->SetTexture("_TweenMask", m_PaintRoomAnimation ? m_PaintRoomAnimation->GetTweenMaskTexture()
                                                          : engine::Ref<engine::Texture>{});
  m_PicMat->SetInt("_UseLineCutout", data->useLineCutout ? 1 : 0);
  m_PicMat->SetFloat("_LineCutoutThreshold", data->lineCutoutThreshold);
  m_PicMat->SetFloat("_HighlightBlinkFactor", 1);
  // Switched on after the textures are in their slots, so the quad is not drawn without them.
  if (m_PicRenderer) m_PicRenderer->SetEnabled(true);
  // 11. Progress, steps, dirty flags.
  m_PaintRuntimeData->Initialize(*data);
  // Starts with no steps; those saved earlier come in later, in FinishStart.
  m_PaintRecorder.Reset();
  if (PaintSetting::AllowPaintTween && m_PaintRoomAnimation) m_PaintRoomAnimation->ResetData();
  m_IsPaintDirty = false;
  m_SaveDataDirty = false;
  m_SavedWhileFinished = false;
  // 12. The animated scene, which loads across frames.
  const engine::Ref<APAnimationController> animated = APAnimationController::InstanceNotAutoCreate();
  if (animated && animated->CanUseAPScene(m_PicNameID)) {
    const engine::Ref<PaintController> self(this);
    const uint64_t serial = m_PaintSerial;
    // The state stays at ProcessingTexture while the scene loads, and FinishStart runs from the
    // callback. A failed load does not stop the painting: the keyword goes off and the picture is
    // painted as a still one.
    animated->LoadAPScene([self, serial](bool loaded) {
      PaintController* controller = self.Get();
      // Checked before anything else is touched, since a reset during the load has already let go
      // of the model that InitData needs.
      if (!controller || controller->m_PaintSerial != serial) return;
      const engine::Ref<APAnimationController> scene = APAnimationController::InstanceNotAutoCreate();
      if (loaded && scene) {
        // The areas are matched with the model before the camera starts to draw them.
        scene->InitData(*controller->m_PaintTextureData);
        scene->StartRendering();
        controller->m_IsUseAPScene = true;
      }
      controller->m_PicMat->SetKeyword("PIC_USE_ANIMATION_PIC", loaded && scene);
      controller->FinishStart();
    });
    // FinishStart belongs to the callback on this path; falling through would run it twice.
    return;
  }
  m_PicMat->SetKeyword("PIC_USE_ANIMATION_PIC", false);
  FinishStart();
}

void PaintController::FinishStart() {
  // 13. Zoom range, collection items, the saved steps, region numbers.
  if (m_DragCtrl) m_DragCtrl->InitParams();
  // The collection items are set up before the saved steps are restored, and the numbers are
  // refreshed after it, so that regions already painted are known as filled.
  if (m_PaintCollectionCtrl) m_PaintCollectionCtrl->InitData();
  RestorePicSaveData();
  if (m_PaintCollectionCtrl) m_PaintCollectionCtrl->InitKeyItem(*m_PaintTextureData);
  RefreshRoomNumber();
  // 14.
  m_CurrentState = State::Ready;
  // 15.
  if (m_OnProcessTexFinish) {
    // Moved out and cleared before the call, so a delegate that resets or starts a painting does
    // not meet itself again in the member.
    const ProcessTexFinishDelegate onFinish = std::move(m_OnProcessTexFinish);
    m_OnProcessTexFinish = nullptr;
    // A false answer ends the start here: the state is already Ready, but neither of the two
    // finish events is raised.
    if (!onFinish(false, false)) return;
  }
  // 16 and 17.
  const bool finished = m_PaintRuntimeData->IsFinishAll();
  if (GameResponse::Paint::onPrePaintInitFinish.HasHandlers()) {
    auto args = std::make_shared<PrePaintInitFinishArgs>();
    args->picNameID = m_PicNameID;
    args->isFinishPaint = finished;
    args->paintWidth = m_PaintTextureData->width;
    args->paintHeight = m_PaintTextureData->height;
    GameResponse::Paint::onPrePaintInitFinish(args);
  }
  // The second event comes a frame later, so the name and the flag are handed over as they are
  // now.
  StartRoutine(RaiseInitFinishNextFrame(m_PicNameID, finished));
}

// The parameters are taken by value because they live on in the routine across the wait, while the
// members may change in that frame.
engine::Routine PaintController::RaiseInitFinishNextFrame(std::string picNameID, bool isFinishPaint) {
  co_await engine::NextFrame{};
  // Looked at after the wait, so handlers added during that frame are counted.
  if (!GameResponse::Paint::onPaintInitFinish.HasHandlers()) co_return;
  auto args = std::make_shared<PaintInitFinishArgs>();
  args->picNameID = std::move(picNameID);
  args->isFinishPaint = isFinishPaint;
  args->isDetectedBlackTexture = PaintTextureIssueChecker::Instance()->HasBlackTexture();
  args->runtimeData = m_PaintRuntimeData;
  GameResponse::Paint::onPaintInitFinish(args);
}

void PaintController::MakeModelTextures() {
  // Frees the last picture's textures first, as the assignments below would overwrite the
  // references to them.
  DropModelTextures();
  if (!m_PaintTextureData) return;
  m_LineTexture = TextureHelper::CreateMipmapped(m_PaintTextureData->LineImage());
  // Without an original image the texture stays empty, which keeps the original-colour keyword
  // off.
  if (m_PaintTextureData->originalColorTex)
    m_OriginalColorTexture = TextureHelper::CreateMipmapped(*m_PaintTextureData->originalColorTex);
  // The textures are drawn from now on and never read back: the images' pixels would only be a second copy.
  m_PaintTextureData->ReleaseImagePixels();
}

void PaintController::DropModelTextures() {
  engine::DestroyImmediate(m_LineTexture);
  engine::DestroyImmediate(m_OriginalColorTexture);
  m_LineTexture = {};
  m_OriginalColorTexture = {};
}

// Leaves exactly one of the three line-colour keywords on. A custom colour wins: with both flags
// set, the custom keyword goes on and the original one off. Without it, the original flag picks
// between ORIGINAL and NONE. The colour itself is written in the custom case alone.
void PaintController::ApplyLineColorMode(engine::Material& mat) const {
  const PaintTextureData* data = m_PaintTextureData.get();
  if (!data) return;
  if (data->useCustomLineColor) {
    mat.EnableKeyword("_LINECOLORMODE_CUSTOM");
    mat.DisableKeyword("_LINECOLORMODE_NONE");
    mat.DisableKeyword("_LINECOLORMODE_ORIGINAL");
    mat.SetColor("_LineColor", data->customLineColor);
    return;
  }
  mat.SetKeyword("_LINECOLORMODE_ORIGINAL", data->useOriginalLineTexColors);
  mat.SetKeyword("_LINECOLORMODE_NONE", !data->useOriginalLineTexColors);
  mat.DisableKeyword("_LINECOLORMODE_CUSTOM");
}

// During a painting.

void PaintController::SetPaintSizeType(PaintSizeType type) {
  // Size, tiling and aspect all follow from the type, so the same type needs no work.
  if (type == m_PaintSizeType) return;
  m_PaintSizeType = type;
  // Another type is remembered, but the renderer keeps the size, tiling and aspect it had.
  if (type != PaintSizeType::Ratio_1_1 && type != PaintSizeType::Ratio_1_2) return;
  m_RendererSize = type == PaintSizeType::Ratio_1_2 ? kWallpaperSize : kSquareSize;
  if (m_PicRenderer) m_PicRenderer->GetNode().SetLocalScale({m_RendererSize, 1});
  // Reads m_PaintSizeType, which is why the member is assigned above.
  ApplyHighlightTiling();
  if (m_PicMat) m_PicMat->SetFloat("_Aspect", type == PaintSizeType::Ratio_1_2 ? 0.5f : 1.f);
}

void PaintController::ApplyHighlightTiling() {
  if (!m_PicMat) return;
  glm::vec2 tiling = m_HighlightTex_OriginalTiling;
  // A 1:2 picture is twice as high as wide, so the pattern repeats twice as often upwards to keep
  // its proportions: a tiling of 6 across becomes 6 by 12. It starts from the stored tiling and
  // not from the material's, so repeated calls do not add up.
  if (m_PaintSizeType == PaintSizeType::Ratio_1_2) tiling.y = 2 * tiling.x;
  m_PicMat->SetTextureScale("_HighlightTexSample", tiling);
}

// Rebuilds the whole list of groups and regions for the numbers from the model and the progress;
// it does nothing without a number controller or a model.
void PaintController::RefreshRoomNumber() {
  const engine::Ref<NumberController> numbers = NumberController::InstanceNotAutoCreate();
  if (!numbers || !m_PaintTextureData) return;
  std::vector<AreaGroupData> list;
  list.reserve(m_PaintTextureData->roomGroups.size());
  const int32_t width = m_PaintTextureData->width;
  for (const auto& group : m_PaintTextureData->roomGroups) {
    AreaGroupData& entry = list.emplace_back();
    entry.groupID = group->groupID;
    entry.areas.reserve(group->rooms.size());
    for (const auto& room : group->rooms) {
      AreaData& area = entry.areas.emplace_back();
      area.roomID = room->roomID;
      area.mainColor = room->color.ToColor();
      area.gridCount = room->GridCount();
      const glm::ivec2 center = CenterGridOf(*room, width);
      // The centre is a grid cell and is turned into a world position here, so the numbers need no
      // knowledge of the grid's width.
      area.numPos = GridPosToWorldPos(center.x, center.y);
      area.numSize = static_cast<float>(room->centerGridRadius);
      // A region counts as filled when the progress says so or when the saved record has a step
      // for it. The record is searched for regions not yet known as painted.
      bool filled = m_PaintRuntimeData->IsPainted(*room);
      if (!filled && m_PicSaveData) {
        const auto& steps = m_PicSaveData->record.steps;
        filled =
            std::any_of(steps.begin(), steps.end(), [&](const StepInfo& step) { return step.roomID == room->roomID; });
      }
      area.isAlreadyFill = filled;
    }
  }
  numbers->RefreshData(list, *m_PaintTextureData);
}

// Called both for a newly chosen group and for the same one chosen again. Processor and progress
// are touched for a new group alone, while the blink depends on the setting and the event is
// raised either way.
void PaintController::ShowHighlightRoomGroup(int32_t groupID, bool isNewGroup) {
  if (m_CurrentState != State::Ready) return;
  bool hadBefore = false;
  if (isNewGroup) {
    m_PaintProcessor->ShowHighlightRoomGroup(groupID, kHighlightGrey);
    // Fills hadBefore, which the Once case needs; for a group that is not new it stays false.
    m_PaintRuntimeData->OnHighlightRoomGroup(groupID, hadBefore);
  }
  bool blink = false;
  // Choosing groups 3, 5 and 3 in turn blinks three times with EveryTimeNotSame, but twice with
  // Once, as 3 was highlighted before. Choosing 3 again while it is still current blinks with
  // EveryTime alone.
  switch (PaintSetting::roomGroupHighlightBlinkType) {
    case RoomGroupHighlightBlinkType::None:
      break;
    case RoomGroupHighlightBlinkType::EveryTimeNotSame:
      blink = isNewGroup;
      break;
    case RoomGroupHighlightBlinkType::Once:
      blink = isNewGroup && !hadBefore;
      break;
    case RoomGroupHighlightBlinkType::EveryTime:
    default:
      blink = true;
      break;
  }
  if (blink) Blink();
  if (GameResponse::Paint::onHighlightRoomGroupChanged.HasHandlers()) {
    auto args = std::make_shared<HighlightRoomGroupChangedArgs>();
    args->groupID = groupID;
    args->type = HighlightRoomGroupChangedArgs::ChangeType::Show;
    GameResponse::Paint::onHighlightRoomGroupChanged(args);
  }
}

void PaintController::Blink() {
  if (!UseBlink || !HighlightFlashSwitch() || !m_PicMat) return;
  // Two tweens must not write the same factor, so a running one is stopped before the next starts.
  HighlightTween.Kill();
  const engine::Ref<engine::Material> material = m_PicMat;
  // An integer tween has just the values 0 and 1, so the highlight flips and does not fade. The
  // three yoyo loops run 0 to 1, 1 to 0 and 0 to 1 and so end on the resting value 1; an even
  // number would end on 0.
  HighlightTween = engine::Tween::Int(engine::Ref<engine::Object>(this), 0, 1, BlinkTime,
                                      [material](int value) {
                                        if (material)
                                          material->SetFloat("_HighlightBlinkFactor", static_cast<float>(value));
                                      })
                       .SetEase(engine::Ease::Linear)
                       .SetLoops(kBlinkLoops, engine::LoopType::Yoyo)
                       .OnComplete([self = engine::Ref<PaintController>(this)] {
                         // Lets go of the handle once the tween is done, so it does not stay
                         // behind as if it were running.
                         if (PaintController* controller = self.Get()) controller->HighlightTween = {};
                       });
}

void PaintController::HideHighlightRoomGroup() {
  // Hiding is allowed in a finished picture too, while showing needs the Ready state.
  if (!IsReadyOrFinished()) return;
  m_PaintProcessor->HideHighlightRoomGroup();
  if (GameResponse::Paint::onHighlightRoomGroupChanged.HasHandlers()) {
    auto args = std::make_shared<HighlightRoomGroupChangedArgs>();
    // There is no group to report on hiding, and -1 says so.
    args->groupID = -1;
    args->type = HighlightRoomGroupChangedArgs::ChangeType::Hide;
    GameResponse::Paint::onHighlightRoomGroupChanged(args);
  }
}

bool PaintController::CanFocusRoom() const {
  // A focus or reset movement under way must end first, so that two tweens do not pull at the
  // view.
  return m_CurrentState == State::Ready && m_DragCtrl && !m_DragCtrl->IsFocusTweening() &&
         !m_DragCtrl->IsResetTweening();
}

bool PaintController::FocusRoom(const Room& room, std::function<void(bool)> onFinish) {
  if (!CanFocusRoom() || !m_PaintTextureData) {
    // A refusal calls back with false before the method returns; otherwise the callback gets true
    // when the focus tween reports its end.
    if (onFinish) onFinish(false);
    return false;
  }
  const glm::ivec2 center = CenterGridOf(room, m_PaintTextureData->width);
  m_DragCtrl->TweenFocusWithFactor(GridPosToLocalPos(center.x, center.y), static_cast<float>(room.centerGridRadius),
                                   [onFinish = std::move(onFinish)] {
                                     if (onFinish) onFinish(true);
                                   });
  return true;
}

// Accepts the state value 1 alone; a missing hint component gives 0 and therefore no hint.
bool PaintController::CanHint() const { return CanFocusRoom() && GetCanHintState() == 1; }

int PaintController::GetCanHintState() const {
  return m_PaintHint ? static_cast<int>(m_PaintHint->GetCanHintState()) : 0;
}

void PaintController::PlayHintEffectOnLastHintRoom() {
  if (m_PaintHint) m_PaintHint->PlayHintEffectOnLastHintRoom();
}

std::shared_ptr<PaintRuntimeData> PaintController::GetCurrentRuntimeData() const {
  // Null while a picture is still being set up or when none is open, so callers do not get
  // half-filled data.
  return IsReadyOrFinished() ? m_PaintRuntimeData : nullptr;
}

std::shared_ptr<PaintTextureData> PaintController::GetCurrentPaintTextureData() const {
  return IsReadyOrFinished() ? m_PaintTextureData : nullptr;
}

bool PaintController::GetIsFinishAllPaint() const { return IsReadyOrFinished() && m_PaintRuntimeData->IsFinishAll(); }

int32_t PaintController::GetCurrentSelectedGroupID() const {
  // -1 stands for no selected group, also when the bridge is gone.
  return m_PaintUIBrigde ? m_PaintUIBrigde->selectedGroupID : -1;
}

void PaintController::ClearSelectedGroupID() {
  if (m_PaintUIBrigde) m_PaintUIBrigde->ClearSelectedGroupID();
}

float PaintController::GetDurationFromPaintStart() const {
  return m_PaintListener ? m_PaintListener->GetDurationFromPaintStart() : 0;
}

float PaintController::GetCurrentPicTotalPaintTime() const {
  return m_PaintListener ? m_PaintListener->GetCurrentPicTotalPaintTime() : 0;
}

int PaintController::GetCurrentPicTotalUseHintCount() const {
  return m_PaintHint ? m_PaintHint->GetCurrentPicTotalUseHintCount() : 0;
}

// Tear-down.

void PaintController::ResetPaint(bool releaseImageDataAndAPSceneBundle) {
  // 1 and 2. The materials let go of the picture.
  if (m_PicRenderer) m_PicRenderer->SetEnabled(false);
  // The slots are emptied here, before the textures themselves are released further down, so the
  // material does not keep destroyed ones.
  if (m_PicMat) {
    for (const char* texture : {"_SpecialMaskTex", "_ColorTex", "_LineTex", "_OriginalColorTex", "_TweenMask"}) {
      m_PicMat->SetTexture(texture, {});
    }
    m_PicMat->SetInt("_UseLineCutout", 0);
    m_PicMat->SetFloat("_HighlightBlinkFactor", 1);
    // Line colour and tiling go back to their defaults because the next picture may not write
    // them: the line colour is set for custom colours alone.
    m_PicMat->SetColor("_LineColor", {0, 0, 0, 1});
    m_PicMat->SetTextureScale("_HighlightTexSample", m_HighlightTex_OriginalTiling);
  }
  RemoveRenderPicMaterialProperties(m_PicRenderMat.Get());
  // 3.
  PaintTextureIssueChecker::Instance()->OnExitPaint();
  // 4. A picture still being processed is stopped; its completion finds another start's number and gives back
  // what came out.
  ++m_PaintSerial;
  // The number was raised first, so a completion that arrives during the stop already counts as
  // outdated.
  if (m_TexProcessTask) m_TexProcessTask->ForceStop();
  m_TexProcessTask.reset();
  m_SrcColorTex.reset();
  m_SrcLineTex.reset();
  m_SrcImageData.reset();
  m_PicNameID.clear();
  m_RoomGroupCountLimit = -1;
  // A delegate that has not been called by now is dropped without a call.
  m_OnProcessTexFinish = nullptr;
  // 5.
  m_PaintProcessor->Reset(true);
  // The model is disposed of after the processor that was created from it has been reset.
  if (m_PaintTextureData) m_PaintTextureData->Dispose();
  m_PaintTextureData.reset();
  m_BackupTexture_line.reset();
  m_BackupTexture_color.reset();
  DropModelTextures();
  // 6.
  if (m_PaintRoomAnimation) {
    // The fills are stopped before the buffer they draw into is released.
    m_PaintRoomAnimation->StopAll();
    m_PaintRoomAnimation->ReleaseRenderBuffer();
  }
  if (m_PaintBucketEffectController) m_PaintBucketEffectController->DoReset();
  m_PaintRuntimeData->Clear();
  m_PaintUIBrigde->Reset();
  if (m_PaintCollectionCtrl) m_PaintCollectionCtrl->ResetData();
  // 7.
  m_PicSaveData.reset();
  m_IsStepRecordLost = false;
  m_IsPaintDirty = false;
  m_SaveDataDirty = false;
  m_SavedWhileFinished = false;
  HighlightTween.Kill();
  HighlightTween = {};
  // 8.
  if (const engine::Ref<NumberController> numbers = NumberController::InstanceNotAutoCreate())
    numbers->HideAllNumbers();
  if (m_DragCtrl) m_DragCtrl->DoReset();
  // 9.
  if (const engine::Ref<APAnimationController> animated = APAnimationController::InstanceNotAutoCreate()) {
    // The camera stops before its scene is released.
    animated->StopRendering();
    // The scene goes at each reset, but the bundle, like the cached image data below, goes only
    // when the caller asks, so that the same picture can be opened again from what is held.
    animated->ReleaseData(true, releaseImageDataAndAPSceneBundle);
  }
  m_IsUseAPScene = false;
  if (releaseImageDataAndAPSceneBundle) {
    if (const engine::Ref<FD::DataCacheManager> caches = FD::DataCacheManager::InstanceNotAutoCreate()) {
      caches->ReleaseAllImageDatas();
    }
  }
  // 10.
  SetPaintSizeType(PaintSizeType::Ratio_1_1);
  m_PaintMode = PaintMode::Normal;
  // From here on StartPaint is accepted again, which is why the state changes after the rest of
  // the picture is released.
  m_CurrentState = State::None;
  GridCoreData::ClearCurrent();
}

void PaintController::ResetPaintEarly() {
  if (m_PicMat) {
    // The screen material lets go of the processor's textures before the processor is reset.
    m_PicMat->SetTexture("_SpecialMaskTex", {});
    m_PicMat->SetTexture("_ColorTex", {});
  }
  if (m_PicRenderMat) m_PicRenderMat->SetTexture("_ColorTex", {});
  // Only an early part of the tear-down: state, model and serial number are left as they are, so
  // ResetPaint is still needed before another start.
  m_PaintProcessor->Reset(false);
}

}  // namespace Tessary
