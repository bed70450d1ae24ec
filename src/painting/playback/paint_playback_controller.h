#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "framework/singleton/engine_singleton.h"
#include "painting/playback/paint_playback_frame_renderer.h"
#include "painting/playback/paint_playback_processor.h"

namespace engine {
class Camera;
class Material;
class RenderTarget;
}  // namespace engine

namespace Tessary {

class PaintTextureData;
class TextureProcessTask;
struct ImageData;
struct PaintPlaybackRecordContextData;
struct PictureSaveData;
struct StepInfo;

/// How a playback gets its picture: built from the container, or the one just finished in the paint controller.
enum class PaintPlaybackType { Normal = 0, OnPaintFinish = 1 };

/// The render target that shows the time-lapse: half the picture's width.
class PaintPlaybackRenderTex {
 public:
  ~PaintPlaybackRenderTex();
  void Prepare(int width, int height);
  void Release();
  engine::Ref<engine::RenderTarget> current() const { return m_RT; }

 private:
  engine::Ref<engine::RenderTarget> m_RT;
};

/// Replays a finished picture region by region into a render target that the replay, detail and finish screens
/// show, and records the replay as video frames. One playback at a time.
class PaintPlaybackController final : public Game::EngineSingleton<PaintPlaybackController> {
 public:
  enum class State { None = 0, ProcessTex = 1, Ready = 2, Playing = 3, FinishPlaying = 4 };
  static constexpr const char* kShader = "Tessary/PicPlaybackRenderer";

  void StartPreprocess(const std::string& picNameID, std::shared_ptr<const ImageData> imageData,
                       engine::Ref<engine::Object> apSceneBundle, PaintPlaybackType playbackType,
                       std::function<void(bool)> onFinish);
  void Play(std::function<void()> onFinish);
  void PlayToEnd();
  void BreakAndResetPlayback();
  engine::Ref<engine::RenderTarget> GetPlaybackTexture();
  /// The render target with every step painted so far drawn in at once, for readers that cannot wait for the main
  /// camera's next frame; empty before the picture is ready.
  engine::Ref<engine::RenderTarget> DrawPlaybackTextureNow();
  State CurrentState() const { return m_State; }
  const std::string& CurrentPicNameID() const { return m_PicNameID; }
  std::shared_ptr<PaintTextureData> GetCurrentPaintTextureData() const;
  void ClearAllRooms() { m_PlaybackProcessor.ClearAllRooms(); }
  bool AllowPlay() const { return true; }

  // Recording.
  struct FrameCounts {
    int paintFrameCount = 0;
    int finishStayFrameCount = 0;
    int totalFrameCount = 0;
  };
  FrameCounts CalcRecordFrameCount(int stepCount, const PaintPlaybackRecordContextData& context) const;
  void EnableFrameRenderer(const PaintPlaybackRecordContextData& context);
  void DisableFrameRenderer();
  void BeginRecordVideoFrame(const PaintPlaybackRecordContextData& context);
  void EndRecordVideoFrame(bool isFinishCall) { m_PaintPlaybackFrameRenderer.End(isFinishCall); }
  void StopFrameRender();
  bool IsRecordFrameEnable() const { return m_IsRecordFrameEnable; }
  const PaintPlaybackFrameRenderer& frameRenderer() const { return m_PaintPlaybackFrameRenderer; }
  bool UseAPScene() const { return m_UseAPScene; }

 protected:
  void OnInit() override;
  bool ShouldAutoMarkDontDestroyOnLoad() const override { return false; }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Finish(std::function<void(bool)> onFinish, bool clearMemory);
  void PrepareFromModel(std::shared_ptr<PaintTextureData> model, engine::Ref<engine::Object> apSceneBundle,
                        std::function<void(bool)> onFinish, bool clearMemory);
  void InitPlaybackMaterialDataIfNeed();
  void DrawRenderTarget();
  void PaintRoom(const StepInfo& step);
  void OnPlaybackEnd();
  void ResetData();
  void OnPostRender(engine::Camera& camera);
  static engine::Routine Playback(engine::Ref<PaintPlaybackController> self, std::shared_ptr<PictureSaveData> save);
  static engine::Routine PlaybackWithRecordFrame(engine::Ref<PaintPlaybackController> self,
                                                 std::shared_ptr<PictureSaveData> save, int paintFrameCount,
                                                 int finishStayFrameCount, bool firstFrameIsFinishedPic);
  static engine::Routine EndOfFrames(engine::Ref<PaintPlaybackController> self);

  engine::Ref<engine::Material> m_PlaybackMat;
  std::shared_ptr<const ImageData> m_SrcImageData;
  std::string m_PicNameID;
  bool m_UseAPScene = false;
  bool m_OneshotOnVideoRecord = false;
  PaintPlaybackType m_PaintPlaybackType = PaintPlaybackType::Normal;
  PaintPlaybackProcessor m_PlaybackProcessor;
  std::shared_ptr<PaintTextureData> m_PaintTextureData;
  bool m_IsInitPlaybackMaterialData = false;
  std::shared_ptr<TextureProcessTask> m_TexProcessTask;
  engine::RoutineHandle m_PlaybackCoroutine;
  PaintPlaybackRenderTex m_PlaybackRenderTex;
  PaintPlaybackFrameRenderer m_PaintPlaybackFrameRenderer;
  bool m_FrameRenderFlag = false;
  bool m_IsRecordFrameEnable = false;
  bool m_IsFinishStaying = false;
  bool m_IsRunningToEnd = false;
  bool m_OneshotCompleted = false;
  State m_State = State::None;
  std::function<void()> m_OnPlayFinish;
  engine::Ref<engine::Texture> m_LineTexture;
  engine::Ref<engine::Texture> m_OriginalColorTexture;
  bool m_OwnsModelTextures = false;
  // Each preparation's number: a model task that completes after a reset finds another number.
  uint64_t m_PrepareSerial = 0;
};

}  // namespace Tessary
