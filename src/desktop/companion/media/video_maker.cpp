/*
 * Runs video jobs one after another on a worker thread and sends their progress and results as
 * engine messages. `CreateVideo` queues a whole folder for `Encode`, while `StartRecording`,
 * `AddRecordedFrame` and `StopRecording` queue the steps of a recording, which must be called in
 * that order. Both routes write to a ".part" file through `Mp4Writer` and rename it once it is
 * complete. The mutex guards the queue and its two flags; the recording needs no lock because only
 * jobs touch it.
 */
#include "desktop/companion/media/video_maker.h"

#include <cmath>
#include <fstream>

#include <fmt/format.h>

#include "desktop/companion/media/mp4_writer.h"
#include "engine/core/log.h"
#include "engine/io/image.h"
#include "engine/scene/messages.h"
#include "framework/json/json_value.h"
#include "platform/sdk/sdk_manager.h"

namespace desktop::companion {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kProgress = "OnCreateVideoProgress";
constexpr std::string_view kResult = "OnCreateVideoResult";
/// Progress is reported in steps of this much, and once more at the end.
constexpr double kProgressStep = 0.05;
/// A stalled run stops reporting here and never answers.
constexpr double kStallPoint = 0.5;

// Index 7 gives "00007.jpg".
fs::path FramePath(const fs::path& folder, int index) { return folder / fmt::format("{:05d}.jpg", index); }

engine::Result<engine::Image> ReadFrame(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return engine::Error{"'" + file.string() + "' cannot be read"};
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return engine::DecodeImage(bytes, file.string());
}

// Accepts the time as a number or as text, so 2.5 and "2.5" both give 2.5 seconds. Broken JSON, a
// missing key or text that is no number gives 0, and negative times are raised to 0.
double HoldSeconds(const std::string& other_info) {
  auto json = Game::JsonValue::Parse(other_info);
  const Game::JsonValue* hold = json ? json->Find("LastFrameStayTime") : nullptr;
  if (!hold) return 0;
  if (auto seconds = hold->GetDouble()) return std::max(0.0, *seconds);
  if (const std::string* text = hold->GetString()) return std::max(0.0, std::strtod(text->c_str(), nullptr));
  return 0;
}

// Sent from the encoding thread: the bridge hears them on the main thread, in order.
void Report(double progress) {
  engine::Messages::Send(std::string(SDK::SDKManager::kObjectName), std::string(kProgress),
                         fmt::format("{:.3f}", progress));
}
void Finish(bool done) {
  engine::Messages::Send(std::string(SDK::SDKManager::kObjectName), std::string(kResult), done ? "1" : "0");
}

// Stays in the folder of the output, so the final rename does not have to cross file systems.
fs::path Aside(const fs::path& output) { return output.string() + ".part"; }

/// Moves the finished file into place; on any failure removes what was written.
bool Publish(Mp4Writer& writer, const fs::path& output) {
  std::error_code code;
  engine::Status finished = writer.Finish();
  if (finished) fs::rename(Aside(output), output, code);
  // The message is logged before the removal, which reuses `code` and would overwrite the reason.
  if (!finished || code) {
    engine::LogError("video '{}': {}", output.string(), finished ? code.message() : finished.message());
    fs::remove(Aside(output), code);
    return false;
  }
  return true;
}

void Abandon(const fs::path& output) {
  std::error_code code;
  fs::remove(Aside(output), code);
}

// Counts frames up to the first gap: with 00000, 00001 and 00003 present, two are encoded. The
// hold time is added as repeats of the last frame, so 1.5 seconds at 30 fps makes 45 more.
void Encode(const fs::path& folder, const fs::path& output, int fps, double hold_seconds, VideoMaker::Outcome outcome) {
  int frames = 0;
  while (fs::exists(FramePath(folder, frames))) ++frames;
  const int hold_frames = static_cast<int>(std::lround(hold_seconds * fps));
  const int total = frames + hold_frames;
  Report(0);
  if (frames == 0 || outcome == VideoMaker::Outcome::Fail) {
    if (frames == 0) engine::LogError("video: no frames in '{}'", folder.string());
    Finish(false);
    return;
  }
  std::unique_ptr<Mp4Writer> writer;
  engine::Image last;
  double reported = 0;
  for (int i = 0; i < total; ++i) {
    // Past the real frames nothing is read and `last` is simply added again.
    if (i < frames) {
      auto frame = ReadFrame(FramePath(folder, i));
      if (!frame) {
        engine::LogError("video: {}", frame.message());
        if (writer) Abandon(output);
        Finish(false);
        return;
      }
      last = std::move(*frame);
    }
    // Opened only now, because the first decoded frame sets the video's size.
    if (!writer) {
      auto opened = Mp4Writer::Open(Aside(output), last.width, last.height, fps);
      if (!opened) {
        engine::LogError("video: {}", opened.message());
        Abandon(output);
        Finish(false);
        return;
      }
      writer = std::move(*opened);
    }
    if (engine::Status added = writer->Add(last); !added) {
      engine::LogError("video: {}", added.message());
      // Dropping the writer closes the file before it is removed.
      writer.reset();
      Abandon(output);
      Finish(false);
      return;
    }
    const double progress = static_cast<double>(i + 1) / total;
    // With 10 frames in total this ends the run after the fifth, with neither a result nor a file.
    if (outcome == VideoMaker::Outcome::Stall && progress >= kStallPoint) {
      writer.reset();
      Abandon(output);
      return;  // A stalled encoder never answers.
    }
    // Of 30 frames, the second (0.067) and the fourth (0.133) are reported, the first and third
    // are not.
    if (progress - reported >= kProgressStep || i + 1 == total) {
      Report(progress);
      reported = progress;
    }
  }
  const bool done = Publish(*writer, output);
  Finish(done);
}

}  // namespace

// One recording from start to stop. `writer` stays null until the first good frame, and `failed`
// makes the later frames be skipped.
struct VideoMaker::Recording {
  fs::path output;
  int fps = 30;
  Outcome outcome = Outcome::Success;
  std::unique_ptr<Mp4Writer> writer;
  bool failed = false;
};

// The thread starts at once and uses the other members, so `worker_` must remain the last one
// declared in the class.
VideoMaker::VideoMaker() : worker_([this] { Work(); }) {}

// Jobs that are already queued still run, since `Work` leaves only when the queue is empty;
// destruction can therefore take as long as they do.
VideoMaker::~VideoMaker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  worker_.join();
}

void VideoMaker::Post(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  // The worker and `WaitIdle` share one condition variable, so waking a single thread could miss
  // the worker.
  changed_.notify_all();
}

void VideoMaker::Work() {
  while (true) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;  // Stopping with nothing left.
      job = std::move(jobs_.front());
      jobs_.pop_front();
      // Set under the same lock as the pop, so nobody sees an empty queue and an idle worker while
      // a job is still about to run.
      busy_ = true;
    }
    // Runs without the lock, so other threads can queue more work meanwhile.
    job();
    {
      std::lock_guard lock(mutex_);
      busy_ = false;
    }
    changed_.notify_all();
  }
}

// Must not be called from a job: `busy_` stays true until that job returns, so the wait would
// never end.
void VideoMaker::WaitIdle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

bool VideoMaker::Busy() {
  std::lock_guard lock(mutex_);
  return !jobs_.empty() || busy_;
}

void VideoMaker::CreateVideo(fs::path frame_folder, fs::path output, int fps, std::string other_info, Outcome outcome) {
  const double hold = HoldSeconds(other_info);
  Post([frame_folder = std::move(frame_folder), output = std::move(output), fps, hold, outcome] {
    Encode(frame_folder, output, fps, hold, outcome);
  });
}

void VideoMaker::StartRecording(fs::path output, int fps, Outcome outcome) {
  Post([this, output = std::move(output), fps, outcome] {
    // A recording that was never stopped is dropped without a result message.
    if (recording_ && recording_->writer) Abandon(recording_->output);
    recording_ = std::make_shared<Recording>();
    recording_->output = output;
    recording_->fps = fps > 0 ? fps : 30;
    recording_->outcome = outcome;
  });
}

void VideoMaker::AddRecordedFrame(const fs::path& frame) {
  // The game may overwrite the file for its next frame, so its bytes are taken now.
  std::ifstream in(frame, std::ios::binary);
  // Shared, so that copying the job does not copy the image bytes.
  auto bytes =
      std::make_shared<std::vector<uint8_t>>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Post([this, bytes, name = frame.string()] {
    if (!recording_ || recording_->failed) return;
    auto image = engine::DecodeImage(*bytes, name);
    if (image && !recording_->writer) {
      auto opened = Mp4Writer::Open(Aside(recording_->output), image->width, image->height, recording_->fps);
      if (!opened) {
        // Carries the open error over into `image`, so that decoding, opening and adding all fail
        // through the one check below.
        image = opened.error();
      } else {
        recording_->writer = std::move(*opened);
      }
    }
    engine::Status added = image ? recording_->writer->Add(*image) : engine::Status(image.error());
    if (!added) {
      engine::LogError("video recording: {}", added.message());
      recording_->failed = true;
    }
  });
}

void VideoMaker::StopRecording() {
  Post([this] {
    if (!recording_) return;
    // Empties `recording_`, so frames that arrive before the next start are ignored.
    const std::shared_ptr<Recording> recording = std::move(recording_);
    if (recording->outcome == Outcome::Stall) {
      recording->writer.reset();
      Abandon(recording->output);
      return;
    }
    // A stop without any good frame has no writer and reports "0". A run set to fail is encoded
    // like any other and discarded only here.
    const bool done = recording->writer && !recording->failed && recording->outcome == Outcome::Success &&
                      Publish(*recording->writer, recording->output);
    if (!done) {
      recording->writer.reset();
      Abandon(recording->output);
    }
    Finish(done);
  });
}

}  // namespace desktop::companion
