/*
 * Tests the exchange of the whole coin and unicorn balance for hints and buckets, as DataHelper
 * offers it to the panels. Two free functions write what they hear from the data event and from
 * the panel refresh event into one shared list, which lets a test check the order of the two as
 * well as their arrival. The fixture empties that list, loads the prop data and subscribes before
 * a test, then unsubscribes before the base fixture goes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/events/game_response_data.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "data/data_fixture.h"
#include "data/props/user_prop_data_proxy.h"
#include "data/records/prop_types.h"
#include "facades/data_manager/data_manager.h"
#include "facades/player/data_helper.h"

namespace Tessary {
namespace {

std::vector<std::string> heard;

void OnAllExchanged(const std::shared_ptr<PlayerAllExchangedArgs>&) { heard.push_back("exchanged"); }
void OnRefresh(const std::shared_ptr<CallAllPanelRefreshArgs>& args) {
  heard.push_back(args->m_refreshType == CallAllPanelRefreshType::AllExchangeCoinsAndStars ? "refresh all-exchange"
                                                                                           : "refresh other");
}

class ExchangeTest : public testing::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    heard.clear();
    FD::DataManager::Instance()->userPropData()->Load();
    GameResponse::Data::onPlayerAllExchanged.Add(&OnAllExchanged);
    UIBridge::onCallAllPanelRefresh.Add(&OnRefresh);
  }
  void TearDown() override {
    GameResponse::Data::onPlayerAllExchanged.Remove(&OnAllExchanged);
    UIBridge::onCallAllPanelRefresh.Remove(&OnRefresh);
    DataTest::TearDown();
  }
};

TEST_F(ExchangeTest, TurningCoinsIntoPropsTellsTheDataThenEveryOpenPanel) {
  // Adding the difference makes the balance exactly 120 whatever the loaded data held. At 50 coins
  // an item that is 2.4, rounded up to 3.
  DataHelper::AddCoinCount(120 - DataHelper::GetCoinCount(), PropChangedReason::AllExchange);
  DataHelper::AddUnicornCount(-DataHelper::GetUnicornCount(), PropChangedReason::AllExchange);
  ASSERT_EQ(DataHelper::GetCanExchangeHintsOrBucketsCount(), 3);
  const int hints = DataHelper::GetHintCount();
  const int buckets = DataHelper::GetBucketCount();

  EXPECT_FALSE(DataHelper::CallExchangeHintAndBuckets(4));
  EXPECT_TRUE(heard.empty()) << "a refused exchange changes nothing and tells nobody";

  // Two of the three items become hints and the one left over becomes a bucket.
  EXPECT_TRUE(DataHelper::CallExchangeHintAndBuckets(2));
  EXPECT_EQ(heard, (std::vector<std::string>{"exchanged", "refresh all-exchange"}));
  EXPECT_EQ(DataHelper::GetCoinCount(), 0);
  EXPECT_EQ(DataHelper::GetHintCount(), hints + 2);
  EXPECT_EQ(DataHelper::GetBucketCount(), buckets + 1);
}

}  // namespace
}  // namespace Tessary
