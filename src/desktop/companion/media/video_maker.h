#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace desktop::companion {

class Mp4Writer;

/// The native video encoder: turns numbered JPG frames ("00000.jpg" onward) into an MP4 on a thread of its own and
/// reports as the native side does, with "OnCreateVideoProgress" from 0 to 1 and then "OnCreateVideoResult" ("1"
/// done, "0" failed), delivered on the main thread. The video appears at its path only once it is complete; a
/// failed run leaves no file there.
class VideoMaker {
 public:
  /// How a run ends, for trying the game's answers: as it should, with a failure, or never.
  enum class Outcome { Success, Fail, Stall };

  VideoMaker();
  ~VideoMaker();

  /// Encodes every frame of `frame_folder` at `fps`; `other_info` is JSON whose "LastFrameStayTime" holds the
  /// seconds that the last frame stays.
  void CreateVideo(std::filesystem::path frame_folder, std::filesystem::path output, int fps, std::string other_info,
                   Outcome outcome);
  /// Frame-by-frame recording: the first frame fixes the size; stopping finishes the file and reports its result.
  void StartRecording(std::filesystem::path output, int fps, Outcome outcome);
  void AddRecordedFrame(const std::filesystem::path& frame);
  void StopRecording();

  /// Waits until every job handed over so far has run, for tests.
  void WaitIdle();
  /// Whether a job is waiting or running.
  bool Busy();

 private:
  struct Recording;

  void Post(std::function<void()> job);
  void Work();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> jobs_;
  bool busy_ = false;
  bool stopping_ = false;
  std::shared_ptr<Recording> recording_;  // Used on the worker thread only.
  std::thread worker_;
};

}  // namespace desktop::companion
