#include "desktop/companion/flows/ads.h"

#include <fmt/format.h>

#include "desktop/companion/event_log.h"
#include "engine/core/settings.h"
#include "framework/json/json_value.h"

namespace desktop::companion {
namespace {

constexpr std::string_view kNetwork = "Veyrin Sandbox";

std::string_view FormatName(Ads::Kind kind) {
  switch (kind) {
    case Ads::Kind::Video:
      return "REWARDED";
    case Ads::Kind::Interstitial:
      return "INTER";
    case Ads::Kind::Banner:
      return "BANNER";
    case Ads::Kind::OpenAd:
      return "APP_OPEN";
  }
  return "";
}

}  // namespace

bool Ads::VideoReady() const { return engine::Settings::Bool("ads.video_ready"); }
bool Ads::InterstitialReady() const { return engine::Settings::Bool("ads.interstitial_ready"); }
bool Ads::BannerReady() const { return engine::Settings::Bool("ads.banner_ready"); }
bool Ads::OpenAdReady() const { return engine::Settings::Bool("ads.open_ready"); }
int Ads::BannerHeight() const { return static_cast<int>(engine::Settings::Int("ads.banner_height")); }

std::vector<int> Ads::ReadySources(Kind kind) const {
  const bool ready = kind == Kind::Video          ? VideoReady()
                     : kind == Kind::Interstitial ? InterstitialReady()
                     : kind == Kind::Banner       ? BannerReady()
                                                  : OpenAdReady();
  return ready ? std::vector<int>{1} : std::vector<int>{};
}

Message Ads::Revenue(Side side, Kind kind) const {
  const double revenue = engine::Settings::Number("ads.revenue");
  Game::JsonValue info = Game::JsonValue::MakeObject();
  if (side == Side::Android) {
    info.Add("adunit_format", FormatName(kind));
    info.Add("currency", "USD");
    info.Add("publisher_revenue", fmt::format("{}", revenue));
    info.Add("netWorkName", kNetwork);
    info.Add("adType", std::to_string(static_cast<int>(kind)));
  } else {
    info.Add("adType", static_cast<int>(kind));
    info.Add("adFormat", FormatName(kind));
    info.Add("currency", "USD");
    info.Add("revenue", revenue);
    info.Add("netWorkName", kNetwork);
  }
  return Message{"OnADRevenueMsg", info.Dump()};
}

void Ads::Record(Kind kind, std::string_view what, const std::string& placement) const {
  companion_.Events().Write(
      EventLog::Line("ad").Text("format", FormatName(kind)).Text("what", what).Text("placement", placement));
}

void Ads::Start(Side side) {
  side_ = side;
  if (started_) return;
  started_ = true;
  video_was_ready_ = VideoReady();
  if (video_was_ready_) companion_.Reply("OnRewaredVideoCompleted");
}

void Ads::Poll() {
  if (!started_) return;
  const bool ready = VideoReady();
  if (ready && !video_was_ready_) companion_.Reply("OnRewaredVideoCompleted");
  video_was_ready_ = ready;
}

void Ads::ShowVideo(Side side, const std::string& placement) {
  if (!VideoReady()) {
    Record(Kind::Video, "not ready", placement);
    companion_.Reply("onVideoFailed", "no video is ready");
    return;
  }
  Record(Kind::Video, "shown", placement);
  // TODO: UIManager::ShowWindow — the sandbox ad card, labelled as such, with its skip button and countdown.
  const bool complete = engine::Settings::Text("ads.video_outcome") == "complete";
  std::vector<Message> then = {complete ? Message{"onVideoComplete", placement} : Message{"onVideoFailed", placement},
                               Revenue(side, Kind::Video)};
  if (VideoReady()) then.push_back(Message{"OnRewaredVideoCompleted", ""});  // The next one has loaded.
  companion_.AwayFromApp(side, engine::Settings::Number("ads.video_seconds"), std::move(then));
}

void Ads::ShowInterstitial(Side side, const std::string& placement) {
  if (!InterstitialReady() || engine::Settings::Text("ads.interstitial_outcome") == "fail") {
    Record(Kind::Interstitial, "failed", placement);
    companion_.Reply("DisplayAdFailed", placement);
    return;
  }
  Record(Kind::Interstitial, "shown", placement);
  // TODO: UIManager::ShowWindow — the sandbox ad card without a reward.
  companion_.AwayFromApp(side, engine::Settings::Number("ads.interstitial_seconds"),
                         {Revenue(side, Kind::Interstitial)});
}

bool Ads::ShowOpenAd(Side side) {
  if (!OpenAdReady()) return false;
  Record(Kind::OpenAd, "shown", "");
  // TODO: UIManager::ShowWindow — the sandbox ad card at the app's return.
  companion_.AwayFromApp(side, engine::Settings::Number("ads.interstitial_seconds"), {Revenue(side, Kind::OpenAd)});
  return true;
}

void Ads::ShowBanner(Side side, const std::string& position) {
  if (!BannerReady()) {
    Record(Kind::Banner, "not ready", position);
    return;
  }
  if (banner_shown_) return;
  banner_shown_ = true;
  Record(Kind::Banner, "shown", position);
  // TODO: UIManager::ShowWindow — the sandbox banner at the bottom, as tall as "ads.banner_height".
  const Message revenue = Revenue(side, Kind::Banner);
  companion_.Reply(revenue.handler, revenue.text);
}

void Ads::HideBanner() {
  if (!banner_shown_) return;  // Hiding again is fine and changes nothing.
  banner_shown_ = false;
  Record(Kind::Banner, "hidden", "");
}

void Ads::HideAll() { HideBanner(); }

}  // namespace desktop::companion
