#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "painting/playback/paint_playback_record_context_data.h"
#include "painting/playback/water_marker.h"

namespace engine {
struct Image;
class Material;
class RenderTarget;
class Texture;
}  // namespace engine

namespace Tessary {

/// The render target(s) of the video's size: one, or two that swap after each draw.
class FrameRenderBuffer {
 public:
  FrameRenderBuffer(int width, int height, bool doubleBuffer);
  ~FrameRenderBuffer();
  FrameRenderBuffer(const FrameRenderBuffer&) = delete;
  FrameRenderBuffer& operator=(const FrameRenderBuffer&) = delete;

  int Width() const { return m_Width; }
  int Height() const { return m_Height; }
  engine::Ref<engine::RenderTarget> Front() const { return m_Buffers.front(); }
  bool IsFrontDirty() const { return m_DirtyFlags.front(); }
  void SetFrontDirty(bool dirty) { m_DirtyFlags.front() = dirty; }
  void ClearDirtyFlags();
  void Swap();

 private:
  std::vector<engine::Ref<engine::RenderTarget>> m_Buffers;
  std::vector<bool> m_DirtyFlags;
  int m_Width;
  int m_Height;
  bool m_IsDoubleBuffer;
};

/// Turns the time-lapse into video frames: each newly drawn image is drawn again at the video's size with the
/// watermark, read back one frame later, written as a numbered JPG into the frame folder and handed to the SDK.
class PaintPlaybackFrameRenderer {
 public:
  enum class State { None = 0, Start = 1, StopByError = 2, WaitForFlush = 3 };
  static constexpr bool kUseDoubleBuffer = false;

  PaintPlaybackFrameRenderer();
  ~PaintPlaybackFrameRenderer();

  void Begin(const PaintPlaybackRecordContextData& context);
  void Render(engine::Material& playbackMat);
  void Tick();
  void End(bool isFinishCall);
  void Destroy();
  State CurrentState() const { return m_State; }
  void SetState(State state) { m_State = state; }
  int FrameNumber() const { return m_Frame; }
  const std::string& SaveFolderPath() const { return m_SaveFolderPath; }
  /// Whether the last recording lost a frame to a failed write, so that no video is made of what it left.
  static bool LastRecordingFailed() { return s_LastRecordingFailed; }

  std::shared_ptr<PaintPlaybackRecordContextData> recordContextData;
  int totalFrameCount = 0;

 private:
  void CreateFrame();
  void WriteFrame();

  std::unique_ptr<FrameRenderBuffer> m_RenderBuffer;
  std::unique_ptr<engine::Image> m_FrameTex;
  WaterMarker m_WaterMarker;
  int m_Frame = 0;
  std::string m_SaveFolderPath;
  bool m_ShouldWriteFile = true;
  State m_State = State::None;
  static inline bool s_LastRecordingFailed = false;
};

}  // namespace Tessary
