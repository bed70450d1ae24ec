#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/io/image.h"

namespace engine {

class LoadRequest;

namespace detail {
/// What the worker of one request hands to the main thread. The worker writes `progress` as it goes and the rest
/// under the lock, then sets `finished`; it reads `aborted` to give up early.
struct LoadState {
  std::atomic<float> progress{0};
  std::atomic<bool> finished{false};
  std::atomic<bool> aborted{false};
  std::mutex mutex;
  std::string error;
  std::vector<uint8_t> bytes;
  std::optional<Image> image;
};
}  // namespace detail

/// A load that runs across frames: reading and decoding happen off the main thread, and the result is made on the
/// main thread when the request is next asked. Shared by whoever waits on it; poll it, or in a routine:
///
///   engine::WaitUntil done([raw = request.get()] { return raw->IsDone(); });  // The routine holds `request`.
///   co_await done;
class LoadRequest {
 public:
  /// Runs on the main thread once the work has ended, unless aborted: makes the asset, or calls `Fail`.
  using Finish = std::function<void(LoadRequest& request, detail::LoadState& state)>;

  /// What a request's finish costs the main thread. Making a texture hands its pixels to the GPU driver, which
  /// makes room for them: about a millisecond for a thumbnail of 512 x 512 in the software driver.
  enum class FinishCost { Light, Texture };
  /// Starts `work` on an I/O thread; `what` names the request in messages.
  static std::shared_ptr<LoadRequest> Start(std::string what, std::function<void(detail::LoadState&)> work,
                                            Finish finish, FinishCost cost = FinishCost::Light);
  /// How requests of `FinishCost::Texture` share a frame (as `Time::FrameCount` counts them): they finish while the
  /// frame has spent less than `per_frame` making textures, the first one always, and only that one while `hurried`
  /// answers true. The others stay unfinished until a later frame asks again. The default sets no limit. The game
  /// loop sets one; code that waits for a load without running frames keeps none.
  struct TextureBudget {
    using Clock = std::chrono::steady_clock;
    /// Zero sets no limit of time.
    std::chrono::microseconds per_frame{0};
    /// A frame in which every millisecond shows, such as one of a flung list.
    std::function<bool()> hurried;
    /// Measures the making; the steady clock unless set.
    std::function<Clock::time_point()> clock;
  };
  static void SetTextureBudget(TextureBudget budget);
  /// A request that is over before it begins, as for a cached asset or a refused argument.
  static std::shared_ptr<LoadRequest> Finished(Ref<Object> asset, std::string error = {});

  /// What drives a request that another main-thread source moves on, such as a web request. `poll` runs whenever
  /// the request is asked, until it answers true, having kept the bytes, completed or failed the request; `progress`
  /// tells how far the source is, from 0 to 1; `abort` ends the source.
  struct Driver {
    std::function<bool(LoadRequest& request)> poll;
    std::function<float()> progress;
    std::function<void()> abort;
  };
  static std::shared_ptr<LoadRequest> Drive(std::string what, Driver driver);

  /// Requests started with `Start` whose work has not ended on the I/O threads, aborted ones included.
  static size_t InFlight();

  explicit LoadRequest(std::string what) : what_(std::move(what)) {}

  /// From 0 to 1; 1 once done.
  float Progress();
  bool IsDone();
  /// The error text of a failed or aborted load; empty on success and while loading.
  const std::string& Error();
  bool Failed() { return IsDone() && !error_.empty(); }
  /// The loaded asset once done, or empty.
  Ref<Object> Asset();
  template <typename T>
  Ref<T> AssetAs() {
    return Cast<T>(Asset());
  }
  /// The bytes of a file request, once done.
  const std::vector<uint8_t>& Bytes();
  /// The pixels of an image request, once done; empty otherwise.
  const Image& DecodedImage();
  const std::string& What() const { return what_; }

  /// Gives up: the request ends at once with "Request aborted" and its result, if any comes, is dropped.
  void Abort();
  bool Aborted() const { return aborted_; }

  // For the loaders' `Finish`.
  void Complete(Ref<Object> asset) { asset_ = asset; }
  void Fail(std::string error) { error_ = std::move(error); }
  void KeepBytes(std::vector<uint8_t> bytes) { bytes_ = std::move(bytes); }
  void KeepImage(Image image) { image_ = std::move(image); }

  static constexpr const char* kAbortedText = "Request aborted";

 private:
  void Settle();

  std::string what_;
  std::shared_ptr<detail::LoadState> state_;
  Finish finish_;
  FinishCost cost_ = FinishCost::Light;
  Driver driver_;
  bool done_ = false;
  bool aborted_ = false;
  std::string error_;
  Ref<Object> asset_;
  std::vector<uint8_t> bytes_;
  Image image_;
};

}  // namespace engine
