/*
 * Sends attribution messages the way the native side does and checks what AppsflyerCenter makes of
 * them: the user properties, the campaign answer and the texts it stores through the SDK manager.
 * The fixture chooses the iOS platform first, then fetches the manager, then starts the center.
 */
#include <gtest/gtest.h>

#include "platform/attribution/appsflyer_center.h"
#include "platform/bridge_fixture.h"
#include "platform/ios/sdk_ios.h"

namespace SDK::Appsflyer {
namespace {

// The iOS bridge keeps texts in the native preferences, which the iOS tests of this folder stand in for.
class AppsflyerCenterTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    // Set before the manager is asked for, because the kind of manager that Instance() gives
    // follows the platform.
    engine::Device::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    sdk = SDKManager::Instance();
    AppsflyerCenter::Init();
  }
  engine::Ref<SDKManager> sdk;
};

TEST_F(AppsflyerCenterTest, TheSixAttributionFieldsBecomeUserPropertiesWithTheirValues) {
  EXPECT_FALSE(AppsflyerCenter::GetDictionary());
  Native("OnAppsflyerData", "");
  EXPECT_FALSE(AppsflyerCenter::GetDictionary()) << "an empty message changes nothing";
  Native("OnAppsflyerData",
         R"({"af_status":"Non-organic","media_source":"social","adset_id":1207,"campaign":"Spring","extra":1})");
  auto properties = AppsflyerCenter::GetDictionary();
  ASSERT_TRUE(properties);
  // The properties come in an order of their own, with af_status last although the message has it
  // first. The number 1207 stays a number, and "extra" is left out.
  EXPECT_EQ(properties->Dump(),
            R"({"u_media_source":"social","u_adset_id":1207,"u_campaign":"Spring","u_af_status":"Non-organic"})");
  // The message is stored whole, including the field that gives no property.
  EXPECT_EQ(sdk->GetSqliteString("Appsflyer_buffer_key", ""),
            R"({"af_status":"Non-organic","media_source":"social","adset_id":1207,"campaign":"Spring","extra":1})");
}

TEST_F(AppsflyerCenterTest, AttributionWithoutTheFieldsGivesNoPropertiesAndBadTextNone) {
  Native("OnAppsflyerData", R"({"install_time":"2024-03-25"})");
  ASSERT_TRUE(AppsflyerCenter::GetDictionary());
  // Valid attribution without known fields gives an empty dictionary, which is not the same as
  // having none.
  EXPECT_EQ(AppsflyerCenter::GetDictionary()->size(), 0u);
  Native("OnAppsflyerData", "{broken");
  // Unreadable text also removes the dictionary that the earlier message had given.
  EXPECT_FALSE(AppsflyerCenter::GetDictionary());
  EXPECT_TRUE(Logged("parse appsflyer data error"));
}

TEST_F(AppsflyerCenterTest, APurchaseCampaignIsStoredInLowerCaseAndKept) {
  Native("OnAppsflyerData", R"({"campaign":"Spring_Purchase_US"})");
  EXPECT_TRUE(AppsflyerCenter::IsCampaignUser());
  EXPECT_EQ(sdk->GetSqliteString("appsflyer_campaign_key", ""), "spring_purchase_us");
  Native("OnAppsflyerData", R"({"campaign":"Autumn"})");
  EXPECT_TRUE(AppsflyerCenter::IsCampaignUser()) << "once worked out, the answer stays";
}

TEST_F(AppsflyerCenterTest, AttributionWithoutACampaignCountsAsNone) {
  Native("OnAppsflyerData", R"({"media_source":"organic"})");
  EXPECT_FALSE(AppsflyerCenter::IsCampaignUser());
  // A missing campaign is stored as the word "empty", which can be told from the default "" of a
  // key never written.
  EXPECT_EQ(sdk->GetSqliteString("appsflyer_campaign_key", ""), "empty");
}

}  // namespace
}  // namespace SDK::Appsflyer
