#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "desktop/companion/sandbox/sandbox_screen.h"
#include "engine/core/object.h"
#include "engine/core/result.h"

namespace desktop::companion {

class Ads;
class CloudDocuments;
class CloudStore;
class CompanionHost;
class EventLog;
class MediaFolder;
class Permissions;
class Sharing;
class SignIn;
class Store;
class StringStore;
class VideoMaker;

/// Which binding asks: the two speak the same services with different message texts.
enum class Side { Android, IOS };

struct CompanionOptions {
  std::filesystem::path data_dir;
  /// Under the driver, pictures and videos stay inside the data folder and links are recorded, not opened.
  bool under_driver = false;
};

/// A message for the bridge, by its handler's name.
struct Message {
  std::string handler;
  std::string text;
};

/// The desktop's stand-in for the phone's native SDK. It sits behind both real bindings: it answers the Android
/// binding's Java calls by method name and supplies the iOS binding's C functions, over one shared state, and it
/// replies with the native messages that the bindings parse. It is real where the desktop has the thing (a durable
/// string store, cloud documents in a file, album and share folders, MP4 encoding, storage figures, links) and a
/// scripted sandbox where it has not (ads, payments, sign-in, consent), whose outcomes the settings choose.
///
/// The desktop program starts it before anything asks the SDK, and it lives for the run. Main thread, except where
/// a member says otherwise.
class Companion {
 public:
  /// Opens the stores, installs both native sides and starts the frame work. Any store that cannot be opened is
  /// an error that names it.
  static engine::Status Start(CompanionOptions options);
  /// Ends the run's companion: finishes the video jobs and closes the stores.
  static void Stop();
  /// The running companion, or null.
  static Companion* Current();

  ~Companion();

  const CompanionOptions& Options() const { return options_; }
  /// "companion" in the data folder, where its own files lie.
  std::filesystem::path Folder() const { return options_.data_dir / "companion"; }

  StringStore& Strings() { return *strings_; }
  StringStore& State() { return *state_; }
  CloudStore& Cloud() { return *cloud_; }
  EventLog& Events() { return *events_; }
  MediaFolder& Media() { return *media_; }
  VideoMaker& Video() { return *video_; }
  Ads& GetAds() { return *ads_; }
  Store& GetStore() { return *store_; }
  SignIn& GetSignIn() { return *sign_in_; }
  CloudDocuments& Documents() { return *documents_; }
  Permissions& GetPermissions() { return *permissions_; }
  Sharing& GetSharing() { return *sharing_; }
  engine::Ref<CompanionHost> Host() const { return host_; }

  /// Sends a message to the bridge on a later frame, after every message sent before it.
  void Reply(std::string handler, std::string text = {});
  /// Hands the messages queued before this frame to the bridge once it exists; the host calls it once a frame.
  void DeliverReplies();
  /// A native screen covers the game for `seconds`: the app is left on the next frame and comes back, then the
  /// messages follow.
  void AwayFromApp(Side side, double seconds, std::vector<Message> then);
  /// What a sandbox screen answers once it ends, for the outcome that ended it.
  using SheetAnswer = std::function<std::vector<Message>(const std::string& outcome)>;
  /// The same with a sandbox screen on top: the screen ends at a tap on one of its outcomes or, when nobody taps,
  /// after `seconds` with the `scripted` outcome; `answer` then gives the messages that follow.
  void AwayWithSheet(Side side, double seconds, SandboxSheet sheet, std::string scripted, SheetAnswer answer);
  /// A native screen covers the game, or one is gone. Several may cover it at once: the app is left at the first
  /// and comes back after the last, which these tell.
  bool CoverApp();
  bool UncoverApp();
  /// The app came back to the front; the native side counts each return.
  void ReturnedToFront();

  /// The native SDK's start: on Android at "InitGameSDK", on iOS with the app itself, which here is the first call
  /// of the iOS side. On a later frame it delivers what a phone delivers after start-up (the extra configuration,
  /// attribution, launch links, unfinished purchases).
  void InitSDK(Side side);
  bool Started() const { return started_; }

  /// The game asked the native side to end the app; the host ends the run after the frame.
  void RequestEnd() { end_requested_ = true; }
  bool EndRequested() const { return end_requested_; }

  /// The stable id of this installation, made at the first start.
  std::string DeviceUserId();
  /// Records one call worth checking in the events file.
  void Record(std::string_view kind, std::initializer_list<std::pair<std::string_view, std::string_view>> texts);

  /// A social link of the form the game reads, with both values encrypted under the record key.
  static std::string MakeSocialLink(std::string_view event_id, std::string_view event_type);

 private:
  explicit Companion(CompanionOptions options);
  engine::Status Open();

  CompanionOptions options_;
  std::unique_ptr<StringStore> strings_;
  std::unique_ptr<StringStore> state_;
  std::unique_ptr<CloudStore> cloud_;
  std::unique_ptr<EventLog> events_;
  std::unique_ptr<MediaFolder> media_;
  std::unique_ptr<VideoMaker> video_;
  std::unique_ptr<Ads> ads_;
  std::unique_ptr<Store> store_;
  std::unique_ptr<SignIn> sign_in_;
  std::unique_ptr<CloudDocuments> documents_;
  std::unique_ptr<Permissions> permissions_;
  std::unique_ptr<Sharing> sharing_;
  engine::Ref<CompanionHost> host_;

  struct Queued {
    uint64_t frame;
    Message message;
  };
  std::deque<Queued> outbox_;
  bool started_ = false;
  bool end_requested_ = false;
  int front_count_ = 0;
  int covers_ = 0;
};

}  // namespace desktop::companion
