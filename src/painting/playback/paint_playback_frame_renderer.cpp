/*
 * Writes a playback out as numbered JPG files, one for each buffer that Tick finds dirty. Begin
 * prepares folder, buffer and counter; Render draws and sets the dirty flag; Tick reads the
 * drawing back and writes it. With the single buffer in use, a Tick has to follow each Render, or
 * the next drawing replaces the unread one. End either drops what is pending or leaves a last
 * flush to Tick. Render draws only in the Start state, so a failed write also ends the drawing.
 */
#include "painting/playback/paint_playback_frame_renderer.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "data/files/file_helper.h"
#include "data/files/file_util.h"
#include "data/paths/path_define.h"
#include "engine/core/log.h"
#include "engine/io/image.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_target.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary {
namespace {

constexpr int kJpegQuality = 90;

}  // namespace

FrameRenderBuffer::FrameRenderBuffer(int width, int height, bool doubleBuffer)
    : m_Width(width), m_Height(height), m_IsDoubleBuffer(doubleBuffer) {
  for (int i = 0; i < (doubleBuffer ? 2 : 1); ++i) {
    m_Buffers.push_back(engine::RenderTarget::Create(width, height, {.depth = false}));
    m_DirtyFlags.push_back(false);
  }
}

FrameRenderBuffer::~FrameRenderBuffer() {
  for (const auto& buffer : m_Buffers) engine::DestroyImmediate(buffer);
}

void FrameRenderBuffer::ClearDirtyFlags() { std::fill(m_DirtyFlags.begin(), m_DirtyFlags.end(), false); }

// With one buffer this does nothing, and the image just drawn stays in front for CreateFrame. With
// two, each flag moves along with its target, so the front is then the older drawing and is read
// only if still dirty.
void FrameRenderBuffer::Swap() {
  if (!m_IsDoubleBuffer) return;
  std::swap(m_Buffers[0], m_Buffers[1]);
  const bool first = m_DirtyFlags[0];
  m_DirtyFlags[0] = m_DirtyFlags[1];
  m_DirtyFlags[1] = first;
}

PaintPlaybackFrameRenderer::PaintPlaybackFrameRenderer() = default;
PaintPlaybackFrameRenderer::~PaintPlaybackFrameRenderer() = default;

void PaintPlaybackFrameRenderer::Begin(const PaintPlaybackRecordContextData& settings) {
  // The settings may be the ones held here: they are copied before the old ones go.
  recordContextData = std::make_shared<PaintPlaybackRecordContextData>(settings);
  const PaintPlaybackRecordContextData& context = *recordContextData;
  m_SaveFolderPath = PathDefine::GetVideoRecordFrameCacheFolderPath();
  // A missing frame folder is made: without it no frame could be written and the video would come out short.
  std::error_code error;
  // The error code keeps this call from throwing on a file system error; a folder that is still
  // missing is noticed in WriteFrame, which checks for it before each write.
  std::filesystem::create_directories(m_SaveFolderPath, error);
  // Old frames would otherwise mix with new ones: after a recording of 300 frames, one of 200
  // would leave 00200.jpg to 00299.jpg in place.
  FileUtil::DeleteFolderContentRecursive(m_SaveFolderPath);
  FileHelper::CheckVideoCacheFileAndDeleteSomeIfNeed();
  if (!m_RenderBuffer || m_RenderBuffer->Width() != context.width || m_RenderBuffer->Height() != context.height) {
    m_RenderBuffer = std::make_unique<FrameRenderBuffer>(context.width, context.height, kUseDoubleBuffer);
  } else {
    // A reused buffer may still hold an unread drawing from the previous recording, which the next
    // Tick would write as frame 0.
    m_RenderBuffer->ClearDirtyFlags();
  }
  m_FrameTex =
      std::make_unique<engine::Image>(engine::Image::Blank(context.width, context.height, engine::PixelFormat::RGB24));
  m_WaterMarker.Place(context.width);
  m_ShouldWriteFile = true;
  m_State = State::Start;
  m_Frame = 0;
  s_LastRecordingFailed = false;
}

void PaintPlaybackFrameRenderer::Render(engine::Material& playbackMat) {
  if (m_State != State::Start || !m_RenderBuffer || !m_FrameTex || !recordContextData) return;
  {
    engine::ActiveTargetScope scope(m_RenderBuffer->Front());
    engine::Graphics::Clear({1, 1, 1, 1});
    engine::Graphics::DrawQuad(playbackMat, 0);
    if (recordContextData->useWaterMark) {
      if (engine::Material* mark = m_WaterMarker.Material()) {
        const glm::vec4 rect = m_WaterMarker.RenderRect();
        const float w = static_cast<float>(m_RenderBuffer->Width()), h = static_cast<float>(m_RenderBuffer->Height());
        // The rectangle is divided by the video's size because the quad is placed in fractions of
        // the target: x = 54 on a width of 1080 becomes 0.05.
        engine::Graphics::DrawQuad(*mark, 0, {rect.x / w, rect.y / h, rect.z / w, rect.w / h});
      }
    }
  }
  m_RenderBuffer->SetFrontDirty(true);
  m_RenderBuffer->Swap();
}

void PaintPlaybackFrameRenderer::Tick() {
  switch (m_State) {
    case State::WaitForFlush: {
      CreateFrame();
      // This also replaces a StopByError that CreateFrame may just have set; after a flush, only
      // s_LastRecordingFailed still tells of the lost frame.
      m_State = State::None;
      if (recordContextData && recordContextData->onAllFinish) recordContextData->onAllFinish(totalFrameCount);
      break;
    }
    case State::Start:
      CreateFrame();
      break;
    default:
      break;
  }
}

void PaintPlaybackFrameRenderer::CreateFrame() {
  if (!m_RenderBuffer || !m_RenderBuffer->IsFrontDirty()) return;
  engine::Result<engine::Image> pixels = m_RenderBuffer->Front()->ReadPixels(engine::PixelFormat::RGB24);
  m_RenderBuffer->SetFrontDirty(false);
  // If the read-back fails, the previous image is written again and the numbering keeps no gap;
  // before the first successful read that is the blank image from Begin.
  if (pixels) *m_FrameTex = std::move(*pixels);
  WriteFrame();
}

void PaintPlaybackFrameRenderer::WriteFrame() {
  if (m_ShouldWriteFile && m_FrameTex) {
    const std::string path = m_SaveFolderPath + fmt::format("{:05d}.jpg", m_Frame);
    engine::Result<std::vector<uint8_t>> jpg = engine::EncodeJpeg(*m_FrameTex, kJpegQuality);
    if (std::filesystem::is_directory(m_SaveFolderPath) && jpg && FileUtil::WriteAllBytes(path, *jpg, false, false)) {
      if (const engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance()) sdk->UpdateRecordFrame(path);
    } else {
      // A cut-short video must not pass for a finished one: recording stops here and the end reports the failure.
      engine::LogError("PaintPlaybackFrameRenderer: frame {} could not be written to '{}'", m_Frame, path);
      if (const engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance()) sdk->StopRecordAction();
      m_State = State::StopByError;
      s_LastRecordingFailed = true;
    }
  }
  if (recordContextData && recordContextData->onFrame) {
    // m_Frame still counts from zero here, so one is added: index 49 of 200 gives 50 / 200 = 0.25.
    // A total of zero reports 0, and frames beyond the total stay at 1.
    const float progress =
        totalFrameCount > 0
            ? std::clamp(static_cast<float>(m_Frame + 1) / static_cast<float>(totalFrameCount), 0.f, 1.f)
            : 0.f;
    recordContextData->onFrame(progress);
  }
  ++m_Frame;
}

// A call with false drops an unread drawing and reports nothing. With true, a running recording
// waits for the next Tick to write the last drawing before onAllFinish, while one stopped by an
// error has nothing to flush and reports at once.
void PaintPlaybackFrameRenderer::End(bool isFinishCall) {
  if (!isFinishCall) {
    m_State = State::None;
    return;
  }
  switch (m_State) {
    case State::None:
      return;
    case State::StopByError:
      m_State = State::None;
      if (recordContextData && recordContextData->onAllFinish) recordContextData->onAllFinish(totalFrameCount);
      return;
    default:
      m_State = State::WaitForFlush;
      return;
  }
}

void PaintPlaybackFrameRenderer::Destroy() {
  m_RenderBuffer.reset();
  m_FrameTex.reset();
  m_State = State::None;
}

}  // namespace Tessary
