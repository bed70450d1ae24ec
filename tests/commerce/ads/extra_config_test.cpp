/*
 * Checks how server deliveries are merged over the built-in configuration and how the values are
 * read back. Deliveries arrive through the sdk callback, and a counter on the refresh event
 * records whether each refresh came from the defaults or from a delivery.
 */
#include <gtest/gtest.h>

#include "commerce/commerce_fixture.h"
#include "common/events/game_response_common.h"
#include "common/events/payloads/common_args.h"
#include "net/config/extra_config_manager.h"

namespace Tessary::testing {
namespace {

class RefreshCounter final : public engine::Object {
 public:
  void OnRefresh(const std::shared_ptr<RefreshExtraConfigArgs>& args) {
    refreshes.push_back(args->isOnInitDefaultData);
  }
  std::vector<bool> refreshes;
};

class ExtraConfigTest : public CommerceTest {
 protected:
  void SetUp() override {
    CommerceTest::SetUp();
    // The counter is registered before Init, because Init itself raises the refresh for the
    // defaults.
    GameResponse::Common::onRefreshExtraConfig.Add(&counter, &RefreshCounter::OnRefresh);
    config = ExtraConfigManager::Instance();
    config->Init();
  }
  void TearDown() override {
    // The counter is a member of the fixture, so the global event must let go of it before it is
    // destroyed.
    GameResponse::Common::onRefreshExtraConfig.RemoveAll(&counter);
    CommerceTest::TearDown();
  }
  // The reader writes through its last argument and leaves it alone when there is no usable value,
  // so the fallback comes back unchanged.
  int Int(const std::string& key, const std::string& subKey, int fallback = -1) const {
    config->GetInt(key, subKey, fallback);
    return fallback;
  }

  RefreshCounter counter;
  ExtraConfigManager* config = nullptr;
};

TEST_F(ExtraConfigTest, GroupedDeliveriesMergeOverTheDefaults) {
  EXPECT_EQ(counter.refreshes, (std::vector<bool>{true}));
  struct Case {
    std::string value;
    int onTime;
  };
  // Pairs apply; empty pieces are dropped; an odd count drops the whole value.
  for (const Case& c : {Case{"OnTime,120", 120}, Case{"OnTime,130,PaintTime", 120}, Case{"OnTime,,140", 140}}) {
    // The cases build on each other: 130 sits in a value of three pieces and is dropped, so 120
    // from the case before remains. "OnTime,,140" shrinks to a pair and gives 140.
    sdk->onSDKReceiveServerConfig(SDK::StringMap{{"PopupAdControl", c.value}});
    EXPECT_EQ(Int("PopupAdControl", "OnTime"), c.onTime) << c.value;
    EXPECT_EQ(Int("PopupAdControl", "PaintTime"), 90);
  }
  EXPECT_EQ(counter.refreshes, (std::vector<bool>{true, false, false, false}));
}

TEST_F(ExtraConfigTest, PlainKeysAndTheirReaders) {
  sdk->onSDKReceiveServerConfig(SDK::StringMap{{"bucket_switch", "1"}, {"hintpostion", "2.5"}, {"list", "a,b,c"}});
  // An empty value does not erase the "1" delivered before.
  sdk->onSDKReceiveServerConfig(SDK::StringMap{{"bucket_switch", ""}});
  EXPECT_EQ(config->GetConfigStr_NoSubKey("bucket_switch"), "1");
  int position = 7;
  // "2.5" is not a whole number, so the 7 stays; the float reader accepts the same text.
  config->GetInt_NoSubKey("hintpostion", position);
  EXPECT_EQ(position, 7);
  float decimal = 0;
  config->GetFloat_NoSubKey("hintpostion", decimal);
  EXPECT_FLOAT_EQ(decimal, 2.5f);
  EXPECT_EQ(config->GetConfigStr_NoSubKey("list"), "a,b,c");
  EXPECT_EQ(config->GetConfigStr_NoSubKey("noThanks_showtime"), "0;2;1|2;4;2|4;60;3");
  EXPECT_EQ(config->GetConfigStr("", "Switch"), std::nullopt);
}

TEST_F(ExtraConfigTest, AnUnreadableDeliveryChangesNothing) {
  sdk->onSDKReceiveServerConfig(std::nullopt);
  EXPECT_EQ(counter.refreshes, (std::vector<bool>{true}));
  EXPECT_EQ(Int("RewardAdControl", "Time"), 30);
}

}  // namespace
}  // namespace Tessary::testing
