#pragma once

#include <string>
#include <vector>

#include "desktop/companion/companion.h"

namespace desktop::companion {

/// The sandbox ads: a short skippable ad card for rewarded videos, interstitials and app-open ads, and a banner.
/// Readiness and outcomes come from the settings "ads.*"; a shown ad leaves the app and comes back, as a full-screen
/// ad does on a phone, and reports one impression's revenue.
class Ads {
 public:
  /// The ad kinds as the revenue messages number them.
  enum class Kind { Video = 1, Interstitial = 2, Banner = 3, OpenAd = 4 };

  explicit Ads(Companion& companion) : companion_(companion) {}

  bool VideoReady() const;
  bool InterstitialReady() const;
  bool BannerReady() const;
  bool OpenAdReady() const;
  int BannerHeight() const;
  /// The ids of the ready sources of a kind: the sandbox is one source, id 1.
  std::vector<int> ReadySources(Kind kind) const;

  /// The native ad logic starts: a ready rewarded video is reported as loaded.
  void Start(Side side);
  void ShowVideo(Side side, const std::string& placement);
  void ShowInterstitial(Side side, const std::string& placement);
  bool ShowOpenAd(Side side);
  void ShowBanner(Side side, const std::string& position);
  void HideBanner();
  void HideAll();
  /// Once a frame: a rewarded video that has become ready is reported, as the loader does.
  void Poll();

 private:
  Message Revenue(Side side, Kind kind) const;
  void Record(Kind kind, std::string_view what, const std::string& placement) const;
  /// The ad card of an interstitial or app-open ad: it gives no reward, only its revenue.
  void ShowCard(Side side, Kind kind, std::string body);

  Companion& companion_;
  bool started_ = false;
  Side side_ = Side::Android;
  bool video_was_ready_ = false;
  bool banner_shown_ = false;
  engine::Ref<engine::Node> banner_;
};

}  // namespace desktop::companion
