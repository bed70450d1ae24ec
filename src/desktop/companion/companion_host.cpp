#include "desktop/companion/companion_host.h"

#include "desktop/companion/companion.h"
#include "desktop/companion/flows/ads.h"
#include "engine/core/device.h"
#include "engine/core/settings.h"

namespace desktop::companion {

void CompanionHost::Update() {
  Companion* companion = Companion::Current();
  if (!companion) return;
  companion->DeliverReplies();
  companion->GetAds().Poll();
  const int network = engine::Settings::Bool("device.network") ? 1 : 0;
  if (network != network_) {
    network_ = network;
    engine::Device::SetReachability(network ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                            : engine::NetworkReachability::NotReachable);
  }
}

void CompanionHost::OnApplicationPause(bool paused) {
  if (paused) return;
  if (Companion* companion = Companion::Current()) companion->ReturnedToFront();
}

}  // namespace desktop::companion
