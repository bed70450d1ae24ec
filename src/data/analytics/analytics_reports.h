#pragma once

#include <memory>
#include <string>

#include "data/records/prop_types.h"

namespace Tessary {

/// The analytics events of the services that come before the analytics catalogue: they tell what happened, and the
/// catalogue, which start-up installs behind this, turns it into its events and user properties. Before that, or
/// in a test without it, a report goes nowhere.
///
///   AnalyticsReports::Current().DeepLinkRewardClaimed(eventId);
class AnalyticsReports {
 public:
  virtual ~AnalyticsReports() = default;

  /// The player got hints or buckets (a positive change of either; other props are not reported here).
  virtual void PropGot(PropType type, PropChangedReason reason) = 0;
  /// The coins changed by `count` (negative when spent), leaving `balance`.
  virtual void CoinsChanged(int count, PropChangedReason reason, int balance) = 0;
  /// Whether the system lets the game notify the player, "on" or "off".
  virtual void PushStateChanged(const std::string& state) = 0;
  /// A part of a preloaded picture (its thumbnail or its picture file) began to download, or arrived after
  /// `milliseconds`; `scene` is the preload's scene.
  virtual void PreloadStep(const std::string& picName, int scene, bool arrived, bool thumbnail, int milliseconds) = 0;
  virtual void DeepLinkRewardClaimed(const std::string& eventId) = 0;
  /// The start's lists came soon enough for the launch (and a first open or an update) to count as a success.
  virtual void LaunchSucceeded(bool isVip) = 0;

  /// The installed catalogue, or one that reports nothing.
  static AnalyticsReports& Current();
  static void Install(std::unique_ptr<AnalyticsReports> reports);
};

}  // namespace Tessary
