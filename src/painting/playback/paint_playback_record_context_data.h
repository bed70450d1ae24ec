#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Tessary {

/// The settings of one time-lapse recording: the video's size, how many frames painting and the end hold take, the
/// watermark, and the progress and completion callbacks.
struct PaintPlaybackRecordContextData {
  static constexpr int kDefaultSize = 768;

  int width = kDefaultSize;
  int height = kDefaultSize;
  int maxFrameCount = 450;
  int minStepCountPerFrame = 2;
  int apPicVideoEndingFrameCount = 300;
  bool useWaterMark = true;
  /// Honoured only inside the engine's editor; devices always write to the frame folder.
  std::optional<std::string> saveFolderPath_forEditorTest;
  bool shouldWriteFile_forEditorTest = false;
  /// Progress after each frame, 0 to 1.
  std::function<void(float)> onFrame;
  /// The replay's frames are complete; the argument is the planned total.
  std::function<void(int)> onAllFinish;

  /// Sizes the video from the prepared playback's target (the shorter side 768) and sets the picture's own values.
  void InitDefaultParams(const std::string& picNameID);
};

}  // namespace Tessary
