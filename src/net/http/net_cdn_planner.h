#pragma once

#include "framework/singleton/engine_singleton.h"

namespace Tessary::FD::Net {

/// Picks the CDN host that a new address starts on, by the device's system language.
class NetCDNPlanner final : public Game::EngineSingleton<NetCDNPlanner> {
 public:
  /// The host preferred for Chinese system languages is 1; every other language starts on 0.
  int GetBetterCDNIndex() const;

 private:
  void OnInit() override {}
};

}  // namespace Tessary::FD::Net
