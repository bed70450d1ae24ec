#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace Tessary {

/// The ad switches that start-up hands to the SDK.
struct AdDefine {
  /// The SDK loads its ads by itself; nothing in the game asks for a load.
  static constexpr bool kSDKAutoLoadAdEnable = true;
};

/// The thin layer between the ad manager and the SDK bridge: every ad question and command passes here, answered as
/// the bridge answers.
class AdControl final : public engine::Component {
 public:
  bool IsCanPlayVideo(const std::optional<std::string>& param) const;
  bool ShowRewardVideo(const std::optional<std::string>& param) const;
  /// Replaces the bridge's watched-video action; none switches the report off.
  void SetPlayVideoComplete(std::function<void()> action) const;
  /// Replaces the bridge's failed-video action; none switches the report off.
  void SetVideoPlayFailed(std::function<void()> action) const;
  bool IsCanShowInterstitialAD(const std::optional<std::string>& param) const;
  bool ShowInterstitialAD(const std::optional<std::string>& param, int a, int b) const;
  bool IsCanShowBanner() const;
  bool ShowOrHideBannerAD(bool active) const;
};

}  // namespace Tessary
