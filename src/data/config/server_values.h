#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/proxies/running_proxy.h"

namespace Tessary {

/// The values of the server's configuration by key, for the services that come before its owner. The
/// configuration (`ServerConfig`) answers it and puts itself in place as it is made; before that, and in a test
/// without it, every key answers none. `ServerConfigHelper` reads every key with its default; the keys that the
/// services below it read are named here, and it reads them by these names too.
class ServerValues {
 public:
  /// The video tokens a new player is given, as text.
  static constexpr std::string_view kFreePicCount = "ads_free_qty";
  /// The test group of the painting's view reset; "B" turns the new reset on (`PaintSetting::UseNewResetLogic`).
  static constexpr std::string_view kNewPicReset = "test_pic_reset";

  virtual ~ServerValues() = default;
  /// None for an empty key or one not received.
  virtual std::optional<std::string> GetConfig(std::string_view key) const = 0;

  static std::optional<std::string> Of(std::string_view key) {
    const ServerValues* values = FD::RunningProxy<ServerValues>::Get();
    return values ? values->GetConfig(key) : std::nullopt;
  }
  /// Whether the key's value is the test group "B".
  static bool IsB(std::string_view key) { return Of(key) == "B"; }
};

}  // namespace Tessary
