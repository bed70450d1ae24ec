/*
 * Forwards ad questions and commands to the SDK, looking it up on each call instead of keeping a
 * reference. When there is no SDK, the questions and the show commands answer false and the
 * setters do nothing.
 */
#include "commerce/ads/ad_control.h"

#include "platform/sdk/sdk_manager.h"

namespace Tessary {

bool AdControl::IsCanPlayVideo(const std::optional<std::string>& param) const {
  auto sdk = SDK::SDKManager::Instance();
  return sdk && sdk->IsCanPlayVideo(param);
}

bool AdControl::ShowRewardVideo(const std::optional<std::string>& param) const {
  auto sdk = SDK::SDKManager::Instance();
  return sdk && sdk->ShowRewardVideo(param);
}

void AdControl::SetPlayVideoComplete(std::function<void()> action) const {
  auto sdk = SDK::SDKManager::Instance();
  if (!sdk) return;
  // Handlers are registered under this object as owner, so removing by owner first keeps at most
  // one action of ours on the event; otherwise each video would add another.
  sdk->PlayVideoComplete.RemoveAll(this);
  if (action) sdk->PlayVideoComplete.Add(this, std::move(action));
}

void AdControl::SetVideoPlayFailed(std::function<void()> action) const {
  auto sdk = SDK::SDKManager::Instance();
  if (!sdk) return;
  if (action) {
    // The failure report is a single slot rather than a list, so assigning replaces whatever was
    // there.
    sdk->mPlayFailed = SDK::Callback<>(this, std::move(action));
  } else {
    sdk->mPlayFailed = nullptr;
  }
}

bool AdControl::IsCanShowInterstitialAD(const std::optional<std::string>& param) const {
  auto sdk = SDK::SDKManager::Instance();
  return sdk && sdk->IsCanShowInterstitialAD(param);
}

bool AdControl::ShowInterstitialAD(const std::optional<std::string>& param, int a, int b) const {
  auto sdk = SDK::SDKManager::Instance();
  return sdk && sdk->ShowInterstitialAD(param, a, b);
}

bool AdControl::IsCanShowBanner() const {
  auto sdk = SDK::SDKManager::Instance();
  return sdk && sdk->IsCanShowBanner();
}

bool AdControl::ShowOrHideBannerAD(bool active) const {
  auto sdk = SDK::SDKManager::Instance();
  return sdk && sdk->ShowOrHideBannerAD(active, SDK::SDKTargetLayout::ADPOS_BOTTOM);
}

}  // namespace Tessary
