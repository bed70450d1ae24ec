#pragma once

#include "engine/scene/component.h"

namespace desktop::companion {

/// The companion's place in the frame: it hands over the replies that are due, reports ads that have loaded and
/// follows the network switch, and counts each return of the app to the front.
class CompanionHost final : public engine::Component {
 protected:
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  int network_ = -1;  // The "device.network" switch as last applied; -1 before the first frame.
};

}  // namespace desktop::companion
