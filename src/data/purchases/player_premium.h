#pragma once

namespace Tessary {

/// What a subscription or a purchase takes away.
enum class RemoveAdType : int {
  All = 0,
  PopHint = 1,
  Bucket = 2,
  Banner = 3,
  InterstitialAD = 4,
  UnlockPic = 5,
  Hint = 6,
  WaterMark = 7,
  Trial = 8,
};

}  // namespace Tessary

namespace Tessary::FD {

/// The player's subscription and unlimited hints, read from the running purchase records, for the services and the
/// player-data facade alike. While those records do not run, every question answers no.
class PlayerPremium {
 public:
  static bool IsVip();
  static bool HasUnlimitedhints();
  static bool IsVipOrSuperVip();
  /// Unlimited hints take everything away; a subscription all but the pop-up hint (and not `All`).
  static bool HasRemoveAds(RemoveAdType type);

  PlayerPremium() = delete;
};

}  // namespace Tessary::FD
