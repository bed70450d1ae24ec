#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "common/events/game_response_net_load.h"
#include "common/events/payloads/net_load_args.h"
#include "data/data_fixture.h"
#include "engine/core/device.h"
#include "engine/core/time.h"
#include "net/config/server_config.h"
#include "support/test_sdk.h"

namespace Tessary::testing {

/// An activity's store on its own: a fresh data folder, no network, the test SDK and the device's clock on UTC.
class ActivityTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    engine::Device::SetReachability(engine::NetworkReachability::NotReachable);
    InstallTestSdk();
    engine::DeviceClock::SetUtcOffset(std::chrono::minutes{0});
  }
  void TearDown() override {
    engine::DeviceClock::SetUtcOffset(std::nullopt);
    DataTest::TearDown();
    engine::Device::Reset();
  }
  /// The server's group configuration arrives with these values.
  static void ReceiveConfig(std::map<std::string, std::string> config) {
    ServerConfig::Instance();
    auto args = std::make_shared<FinishLoadGroupConfigArgs>();
    args->globalConfig = std::move(config);
    GameResponse::NetLoad::onFinishLoadGroupConfig.Raise(args);
  }
};

}  // namespace Tessary::testing
