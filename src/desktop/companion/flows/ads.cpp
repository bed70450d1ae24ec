/*
 * Plays the ads of the sandbox from settings that say what is ready and how it ends. A full-screen
 * ad is recorded, then handed to the companion as a sheet with a callback that turns the outcome
 * into the messages for the game. A banner stays over the running game instead, so its node is
 * held here and its revenue is replied directly. Loaded rewarded videos are reported at the start
 * and then whenever a poll sees readiness turn from false to true.
 */
#include "desktop/companion/flows/ads.h"

#include <utility>

#include <fmt/format.h>

#include "desktop/companion/companion.h"
#include "desktop/companion/event_log.h"
#include "desktop/companion/sandbox/sandbox_text.h"
#include "engine/core/settings.h"
#include "framework/json/json_value.h"

namespace desktop::companion {
namespace {

constexpr std::string_view kNetwork = "Veyrin Sandbox";
// Glyphs of the icon font: "play circle outline" and "on-demand video".
constexpr const char* kVideoIcon = "\uE039";
constexpr const char* kAdIcon = "\uE63A";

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

// Both sides get the same handler but a different body. For a rewarded video with a revenue of
// 0.01, Android reads "publisher_revenue" as the text "0.01" and "adType" as the text "1", while
// iOS reads "revenue" and "adType" as numbers.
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
  // A second start must not report the same loaded video again.
  if (started_) return;
  started_ = true;
  // This is the state the first poll compares with; without it, a video reported here would be
  // reported again on the next frame.
  video_was_ready_ = VideoReady();
  if (video_was_ready_) companion_.Reply("OnRewaredVideoCompleted");
}

void Ads::Poll() {
  if (!started_) return;
  const bool ready = VideoReady();
  // Only the change to ready is reported: readiness of no, yes, yes, no, yes over five frames
  // gives two messages.
  if (ready && !video_was_ready_) companion_.Reply("OnRewaredVideoCompleted");
  video_was_ready_ = ready;
}

void Ads::ShowVideo(Side side, const std::string& placement) {
  // The game still gets its failure message here, but the app is not left and no revenue is
  // reported.
  if (!VideoReady()) {
    Record(Kind::Video, "not ready", placement);
    companion_.Reply("onVideoFailed", "no video is ready");
    return;
  }
  Record(Kind::Video, "shown", placement);
  SandboxSheet sheet{
      kVideoIcon,
      SandboxText("Rewarded video"),
      SandboxText("A short sandbox ad stands in for the video. Let it finish for the reward, or skip it."),
      SandboxText("No real ad is shown"),
      {{SandboxText("Finish"), "complete"}, {SandboxText("Skip"), "fail"}}};
  // The callback holds its own copies of the side and placement and looks the companion up when it
  // runs, rather than keeping a pointer to this object. If there is no companion by then, it sends
  // nothing.
  companion_.AwayWithSheet(side, engine::Settings::Number("ads.video_seconds"), std::move(sheet),
                           engine::Settings::Text("ads.video_outcome"), [side, placement](const std::string& outcome) {
                             std::vector<Message> then;
                             Companion* companion = Companion::Current();
                             if (!companion) return then;
                             // Any outcome other than "complete" counts as failed. The revenue
                             // follows in both cases, because the ad was shown whether or not it
                             // was finished. The result comes first in the list, then the revenue,
                             // then the news of the next video.
                             then.push_back(outcome == "complete" ? Message{"onVideoComplete", placement}
                                                                  : Message{"onVideoFailed", placement});
                             then.push_back(companion->GetAds().Revenue(side, Kind::Video));
                             // The next one has loaded.
                             if (companion->GetAds().VideoReady())
                               then.push_back(Message{"OnRewaredVideoCompleted", ""});
                             return then;
                           });
}

void Ads::ShowInterstitial(Side side, const std::string& placement) {
  // A staged failure takes the same way as a missing ad: one record, one reply with the placement,
  // and no card.
  if (!InterstitialReady() || engine::Settings::Text("ads.interstitial_outcome") == "fail") {
    Record(Kind::Interstitial, "failed", placement);
    companion_.Reply("DisplayAdFailed", placement);
    return;
  }
  Record(Kind::Interstitial, "shown", placement);
  ShowCard(side, Kind::Interstitial, SandboxText("An ad between two screens of the game. It gives no reward."));
}

// The result tells the caller whether a card was put up; when it is false, nothing has been
// recorded or replied.
bool Ads::ShowOpenAd(Side side) {
  if (!OpenAdReady()) return false;
  Record(Kind::OpenAd, "shown", "");
  ShowCard(side, Kind::OpenAd, SandboxText("An ad as the game comes back to the front."));
  return true;
}

void Ads::ShowCard(Side side, Kind kind, std::string body) {
  SandboxSheet sheet{kAdIcon,
                     SandboxText("Ad"),
                     std::move(body),
                     SandboxText("No real ad is shown"),
                     {{SandboxText("Close"), "close"}}};
  // The card has a single button, so the callback ignores the outcome, and the revenue is the one
  // message it gives back.
  companion_.AwayWithSheet(side, engine::Settings::Number("ads.interstitial_seconds"), std::move(sheet), "close",
                           [side, kind](const std::string&) {
                             Companion* companion = Companion::Current();
                             return companion ? std::vector<Message>{companion->GetAds().Revenue(side, kind)}
                                              : std::vector<Message>{};
                           });
}

void Ads::ShowBanner(Side side, const std::string& position) {
  // Readiness is tested before the shown flag, so a request that finds no banner ready is recorded
  // even while an earlier one is still up.
  if (!BannerReady()) {
    Record(Kind::Banner, "not ready", position);
    return;
  }
  // Keeps one banner node and one revenue message for each showing; without it, a second node
  // would replace the first, which could then no longer be closed from here.
  if (banner_shown_) return;
  banner_shown_ = true;
  Record(Kind::Banner, "shown", position);
  banner_ = SandboxScreen::ShowBanner(BannerHeight());
  const Message revenue = Revenue(side, Kind::Banner);
  companion_.Reply(revenue.handler, revenue.text);
}

void Ads::HideBanner() {
  if (!banner_shown_) return;  // Hiding again is fine and changes nothing.
  banner_shown_ = false;
  // The member is emptied as the node is passed on, so no reference to a closed banner is kept.
  SandboxScreen::Close(std::exchange(banner_, {}));
  Record(Kind::Banner, "hidden", "");
}

// The banner is the only ad this class holds; the cards belong to the companion once they are
// handed over.
void Ads::HideAll() { HideBanner(); }

}  // namespace desktop::companion
