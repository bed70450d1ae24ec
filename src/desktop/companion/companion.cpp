#include "desktop/companion/companion.h"

#include <fstream>
#include <random>
#include <sstream>

#include <fmt/format.h>

#include "desktop/companion/companion_host.h"
#include "desktop/companion/event_log.h"
#include "desktop/companion/flows/ads.h"
#include "desktop/companion/flows/cloud_documents.h"
#include "desktop/companion/flows/permissions.h"
#include "desktop/companion/flows/sharing.h"
#include "desktop/companion/flows/sign_in.h"
#include "desktop/companion/flows/store.h"
#include "desktop/companion/media/media_folder.h"
#include "desktop/companion/media/mp4_writer.h"
#include "desktop/companion/media/video_maker.h"
#include "desktop/companion/native/android_side.h"
#include "desktop/companion/stores/cloud_store.h"
#include "desktop/companion/stores/string_store.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/scene/frame.h"
#include "engine/scene/messages.h"
#include "engine/scene/node.h"
#include "framework/crypto/s_config.h"
#include "framework/crypto/string_encrypt.h"
#include "platform/sdk/sdk_answers.h"
#include "platform/sdk/sdk_define.h"
#include "platform/sdk/sdk_manager.h"

namespace desktop::companion {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDeviceIdKey = "device.user_id";
constexpr size_t kDeviceIdBytes = 8;

std::unique_ptr<Companion>& Running() {
  static std::unique_ptr<Companion> running;
  return running;
}

void LeaveApp(Side side) {
  Companion* companion = Companion::Current();
  if (!companion || !companion->CoverApp()) return;
  if (side == Side::Android) {
    engine::Frame::Pause(true);
  } else {
    companion->Reply("OnEngineViewWillDisappear");
    companion->Reply("OnEngineViewDidDisappear");
  }
}

void ComeBack(Side side) {
  Companion* companion = Companion::Current();
  if (!companion || !companion->UncoverApp()) return;
  if (side == Side::Android) {
    engine::Frame::Pause(false);  // The host hears the return and counts it.
  } else {
    companion->Reply("OnEngineViewWillAppear");
    companion->Reply("OnEngineViewDidAppear");
    companion->ReturnedToFront();
  }
}

engine::Routine Away(Side side, double seconds, std::vector<Message> then) {
  co_await engine::NextFrame();
  LeaveApp(side);
  co_await engine::RealSeconds(seconds);
  ComeBack(side);
  if (Companion* companion = Companion::Current()) {
    for (Message& message : then) companion->Reply(std::move(message.handler), std::move(message.text));
  }
}

engine::Routine AwayWithSheetRoutine(Side side, double seconds, SandboxSheet sheet, std::string scripted,
                                     Companion::SheetAnswer answer) {
  co_await engine::NextFrame();
  LeaveApp(side);
  SandboxChoice choice = std::make_shared<std::optional<std::string>>();
  engine::Ref<engine::Node> screen = SandboxScreen::ShowSheet(sheet, choice, seconds);
  const double end = engine::Time::RealtimeSinceStartup() + seconds;
  // Named, so that a wait that is over at once does not release its captured choice twice.
  engine::WaitUntil chosen([choice, end] { return *choice || engine::Time::RealtimeSinceStartup() >= end; });
  co_await chosen;
  SandboxScreen::Close(screen);
  ComeBack(side);
  const std::string outcome = choice->value_or(scripted);
  if (Companion* companion = Companion::Current()) {
    companion->Record("sandbox_screen",
                      {{"title", sheet.title}, {"outcome", outcome}, {"by_hand", *choice ? "1" : "0"}});
    for (Message& message : answer(outcome)) companion->Reply(std::move(message.handler), std::move(message.text));
  }
}

fs::path CloudFile(const fs::path& data_dir) {
  const std::string setting = engine::Settings::Text("cloud.file");
  if (!setting.empty()) return setting;
  // Beside the data folder, so that two data folders side by side share it, as two phones share an account.
  return data_dir.parent_path() / "veyrin-cloud.sqlite";
}

fs::path AlbumFolder(const CompanionOptions& options) {
  const std::string setting = engine::Settings::Text("companion.album_dir");
  if (!setting.empty()) return setting;
  return options.under_driver ? options.data_dir / "companion" / "album" : MediaFolder::DefaultAlbum();
}

std::string EncryptedLinkValue(std::string_view value) {
  const std::string cipher = Game::SExtensions::Encrypt(value, Game::SConfig::STRINGENCRYPTIONKEY);
  return SDK::Answers::ReplaceAll(cipher, "+", SDK::SDKDefine::SocialLinkPlusToken());
}

}  // namespace

engine::Status Companion::Start(CompanionOptions options) {
  if (Running()) return engine::Error{"the companion is already running"};
  std::unique_ptr<Companion> companion(new Companion(std::move(options)));
  if (engine::Status opened = companion->Open(); !opened) return opened;
  Running() = std::move(companion);
  return {};
}

engine::Status Companion::Open() {
  auto strings = StringStore::Open(Folder() / "strings.sqlite");
  if (!strings) return strings.error();
  strings_ = std::move(*strings);
  auto state = StringStore::Open(Folder() / "state.sqlite");
  if (!state) return state.error();
  state_ = std::move(*state);
  auto cloud = CloudStore::Open(CloudFile(options_.data_dir));
  if (!cloud) return cloud.error();
  cloud_ = std::move(*cloud);
  events_ = std::make_unique<EventLog>(Folder() / "events.jsonl");
  media_ = std::make_unique<MediaFolder>(AlbumFolder(options_));
  video_ = std::make_unique<VideoMaker>();
  ads_ = std::make_unique<Ads>(*this);
  store_ = std::make_unique<Store>(*this);
  sign_in_ = std::make_unique<SignIn>(*this);
  documents_ = std::make_unique<CloudDocuments>(*this);
  permissions_ = std::make_unique<Permissions>(*this);
  sharing_ = std::make_unique<Sharing>(*this);

  engine::Ref<engine::Node> node = engine::Node::Create("[Companion]");
  host_ = node->AddComponent<CompanionHost>();
  engine::Scenes::KeepAcrossLoads(*node);
  RegisterAndroidSide();
  if (options_.under_driver) engine::Device::SetRecordOpenedUrls(true);
  engine::Device::SetOpenUrlObserver([](const std::string& url) {
    if (Companion* companion = Current()) companion->Events().Write(EventLog::Line("open_url").Text("url", url));
  });
  engine::LogInfo("companion: data in '{}', cloud in '{}', album in '{}', video by {}", Folder().string(),
                  CloudFile(options_.data_dir).string(), media_->Album().string(), Mp4Writer::PreferredCodecName());
  return {};
}

void Companion::Stop() {
  if (!Running()) return;
  engine::Device::SetOpenUrlObserver(nullptr);
  engine::Destroy(Running()->host_);
  Running().reset();
}

Companion* Companion::Current() { return Running().get(); }

Companion::Companion(CompanionOptions options) : options_(std::move(options)) {}
Companion::~Companion() = default;

void Companion::Reply(std::string handler, std::string text) {
  outbox_.push_back(Queued{engine::Time::FrameCount(), Message{std::move(handler), std::move(text)}});
}

void Companion::DeliverReplies() {
  // Messages wait for their receiver: the game makes the bridge object during its start-up.
  if (!engine::Scenes::Find(SDK::SDKManager::kObjectName)) return;
  const uint64_t now = engine::Time::FrameCount();
  while (!outbox_.empty() && outbox_.front().frame < now) {
    Message message = std::move(outbox_.front().message);
    outbox_.pop_front();
    engine::Messages::Send(std::string(SDK::SDKManager::kObjectName), std::move(message.handler),
                           std::move(message.text));
  }
}

void Companion::AwayFromApp(Side side, double seconds, std::vector<Message> then) {
  engine::Routines::Start(Away(side, seconds, std::move(then)), host_);
}

void Companion::AwayWithSheet(Side side, double seconds, SandboxSheet sheet, std::string scripted, SheetAnswer answer) {
  engine::Routines::Start(AwayWithSheetRoutine(side, seconds, std::move(sheet), std::move(scripted), std::move(answer)),
                          host_);
}

bool Companion::CoverApp() { return covers_++ == 0; }

bool Companion::UncoverApp() { return covers_ > 0 && --covers_ == 0; }

void Companion::ReturnedToFront() { Reply("OnCallWhenApplicationFront", std::to_string(++front_count_)); }

void Companion::InitSDK(Side side) {
  if (started_) return;
  started_ = true;
  Record("sdk_start", {{"side", side == Side::Android ? "android" : "ios"}});
  std::string extra_file = engine::Settings::Text("sdk.extra_config_file");
  if (extra_file.empty()) extra_file = (Folder() / "extra_config.json").string();
  if (std::ifstream in(extra_file); in) {
    std::stringstream text;
    text << in.rdbuf();
    Reply("GetAdServerConfig", text.str());
  }
  if (std::string attribution = engine::Settings::Text("sdk.attribution"); !attribution.empty()) {
    Reply("OnAppsflyerData", std::move(attribution));
  }
  if (std::string config = store_->PayConfig(); !config.empty()) Reply("OnPayConfigCallBack", std::move(config));
  store_->DeliverUnconsumed(side);
  if (std::string jump = engine::Settings::Text("sdk.launch_notification"); !jump.empty()) {
    Reply("TurnFromFirebaseNotification", std::move(jump));
  }
  // iOS hands the opening link over when the game asks for it; Android's side sends it.
  if (std::string link = engine::Settings::Text("sdk.launch_link"); !link.empty() && side == Side::Android) {
    Reply("TurnFromFbCallBack", std::move(link));
  }
}

std::string Companion::DeviceUserId() {
  if (std::string set = engine::Settings::Text("sdk.user_id"); !set.empty()) return set;
  if (std::optional<std::string> kept = state_->Get(kDeviceIdKey)) return *kept;
  std::random_device random;
  std::string id;
  for (size_t i = 0; i < kDeviceIdBytes; ++i) id += fmt::format("{:02x}", random() & 0xFF);
  state_->Set(kDeviceIdKey, id);
  return id;
}

void Companion::Record(std::string_view kind,
                       std::initializer_list<std::pair<std::string_view, std::string_view>> texts) {
  EventLog::Line line(kind);
  for (const auto& [key, value] : texts) line.Text(key, value);
  events_->Write(line);
}

std::string Companion::MakeSocialLink(std::string_view event_id, std::string_view event_type) {
  return "https://veyrin.example/open/veyrin?c_Event_id=" + EncryptedLinkValue(event_id) +
         "&c_type=" + EncryptedLinkValue(event_type);
}

}  // namespace desktop::companion
