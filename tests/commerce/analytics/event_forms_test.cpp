/*
 * Pins down the exact text of the analytics events: names, key order, number formats and which
 * keys are left out. Each test calls a send helper and compares the latest event recorded by the
 * fake sdk, or its lists of recommended events and user properties. Two forms are covered: the
 * keyed one reads the day counts at the moment of sending, and the older one uses those stored by
 * InitBaseData and puts the common keys in another order.
 */
#include <gtest/gtest.h>

#include "commerce/analytics/statistics_helper.h"
#include "commerce/analytics/statistics_helper_new.h"
#include "commerce/analytics/statistics_sender.h"
#include "commerce/analytics/statisticser.h"
#include "commerce/commerce_fixture.h"
#include "common/global/global_data.h"

namespace Tessary::testing {
namespace {

using Helper = StatisticsHelper_New;
using Statistics::StatisticsSender;
using K = Statistics::StatisticsBaseEvent;

class EventFormsTest : public CommerceTest {
 protected:
  void SetUp() override {
    CommerceTest::SetUp();
    // Three different numbers, so that a swap of retention days, play days and group shows up in
    // the expected text.
    GlobalData::retentionDayCount.Set(3);
    GlobalData::activeDayCount.Set(2);
    GlobalData::UserGroupId.Set(7);
  }
  std::string Last() const {
    return sdk->events.empty() ? "<none>" : sdk->events.back().name + " " + sdk->events.back().json;
  }
};

TEST_F(EventFormsTest, KeyedEventsCarryLiveDaysAfterTheirOwnKeysAndLeaveAbsentOnesOut) {
  // The status None produces no e_status key, and the source is joined with the category as
  // gallery_Animals.
  Helper::Send_PaintView_Event(Helper::Action_PaintView::finish, "pic_a", Helper::Status_PaintView::None,
                               Helper::Source_PaintView::gallery, "Animals");
  EXPECT_EQ(Last(), R"(v_coloring_page {"e_action":"finish","e_object":"pic_a","e_source":"gallery_Animals",)"
                    R"("e_retention_days":3,"e_play_days":2,"e_group_number":7})");
  GlobalData::activeDayCount.Set(5);  // A new day: the keyed form reads it at once.
  Helper::Send_SettingView_Event(Helper::Action_SettingView::click_contact_us);
  EXPECT_EQ(Last(),
            R"(d_setting {"e_action":"click_contact_us","e_retention_days":3,"e_play_days":5,"e_group_number":7})");
}

TEST_F(EventFormsTest, OlderFormKeepsTheDayCountsOfTheStartInItsOwnOrder) {
  // Stores the day counts now; the 9 set on the next line therefore does not appear, and
  // e_play_days stays 2.
  StatisticsSender::InitBaseData();
  GlobalData::activeDayCount.Set(9);
  // An extra parameter is written even when its text is empty, and it comes after the common keys.
  StatisticsSender::Send("ad_show_rate", "show", "inter", "warm_boot", {{K::e_source, std::string()}});
  EXPECT_EQ(Last(), R"(ad_show_rate {"e_action":"show","e_object":"inter","e_scenes":"warm_boot",)"
                    R"("e_group_number":7,"e_retention_days":3,"e_play_days":2,"e_source":""})");
}

TEST_F(EventFormsTest, NumbersKeepTheirKinds) {
  // A whole float is written without a fraction, a double always with one, a float fraction as it reads.
  Helper::Send_switch_over30s("p", 4, 12.3456f, "", 0.5f);
  // 12.3456 is sent in thousandths with the rest cut off: 12345.6 becomes 12345.
  EXPECT_EQ(Last(), R"(act_stuckpoint {"e_action":"switch_over30s","e_object":"p","e_source":4,"e_number":12345,)"
                    R"("e_progress":0.5,"e_retention_days":3,"e_play_days":2,"e_group_number":7})");
  Helper::Send_Act_Jigsaw_Activity(Helper::Action_ActJigsaw_Activity::finish_puzzle, "s", "", "", 1.0f, -1);
  EXPECT_NE(Last().find(R"("e_number":1,)"), std::string::npos) << Last();
  // The empty text and the amount 0 leave out their keys, so the event ends with the revenue,
  // written as 3.0.
  Helper::Send_Ads_Revdata("banner", "net", 3.0, "", 0);
  EXPECT_EQ(Last(), R"(ads_revdata {"ad_platform":"AdMob","adunit_format":"banner","network_name":"net",)"
                    R"("publisher_revenue":3.0})");
}

TEST_F(EventFormsTest, WireNamesKeepTheirSpellings) {
  // The odd spellings are the values sent, so correcting an enumerator or its text would split the
  // statistics under two names.
  EXPECT_EQ(WireName(Helper::Action_AppLaunch::app_lauch), "app_lauch");
  EXPECT_EQ(WireName(Helper::Action_MainView::clcik_event), "clcik_event");
  EXPECT_EQ(WireName(Helper::Action_SettingView::click_contact_us), "click_contact_us");
  EXPECT_EQ(WireName(Helper::Action_SettingView::click_ump), "click_ump");
  // The numeric values are fixed as well; inserting an enumerator earlier in the list would shift
  // them.
  EXPECT_EQ(static_cast<int>(Helper::Action_SettingView::click_ump), 12);
  // auto is a C++ keyword, so the enumerator needs the underscore, which must not reach the event.
  EXPECT_EQ(WireName(Helper::Source_Dlg_Notification_Guide::auto_), "auto");
  EXPECT_EQ(WireName(Helper::Action_dlg_discount::colse), "colse");
  EXPECT_EQ(WireName(StatisticsImageFunnelOperationNormalType::unfinish), "unfinish");
  EXPECT_EQ(static_cast<int>(StatisticsImageFunnelOperationNormalType::show), 1);
  EXPECT_EQ(WireName(Source_Act_Purchase::other), "other");
}

TEST_F(EventFormsTest, ConditionalParameters) {
  // Each row keeps its send as a function, so that it runs in the loop right before its own text
  // is compared.
  struct Case {
    std::function<void()> send;
    std::string expected;
  };
  // The common tail of the keyed events, closing brace included. It has no leading comma, so each
  // row supplies its own where other keys come first.
  const std::string days = R"("e_retention_days":3,"e_play_days":2,"e_group_number":7})";
  // Numbers tell absent from zero by their sign: the card click sends e_number for 0 but leaves it
  // out for -1. Events such as NativeWrite and dlg_highlight carry no day counts at all.
  const Case cases[] = {
      {[] { Helper::Send_NativeWrite(true); }, R"(NativeWrite {"e_result":"True"})"},
      {[] {
         Helper::Send_PaintHighLightSelectView(Helper::Action_PaintHighLightSelectView::click_choose,
                                               Helper::Result_PaintHighLightSelectView::choose_dark);
       },
       R"(dlg_highlight {"e_action":"click_choose","e_result":"choose_dark"})"},
      {[] {
         // The yearly object is passed but not sent with the show action.
         Helper::Send_SubscribeStore(Helper::Action_SubscribeStore::show, Helper::Object_SubscribeStore::yearly, "");
       },
       R"(v_subscription {"e_action":"show",)" + days},
      {[] {
         // This source goes out as its number, 0, and not as its name.
         Helper::Send_Activity_Funnel(Helper::Action_Activity_Funnel::clk_pic,
                                      Helper::Source_Activity_Funnel::kitty_apartment, "t", "", "");
       },
       R"(act_activity_funnel {"e_action":"clk_pic","e_source":0,"e_type":"t",)" + days},
      {[] { Helper::Send_Flip_Activity_Funnel(Helper::Action_Flip_Activity_Funnel::clk_card, "", "", 0); },
       R"(act_flip_activity_funnel {"e_action":"clk_card","e_number":0,)" + days},
      {[] { Helper::Send_Flip_Activity_Funnel(Helper::Action_Flip_Activity_Funnel::clk_card, "", "", -1); },
       R"(act_flip_activity_funnel {"e_action":"clk_card",)" + days},
      {[] { Helper::Send_Act_Easteregg_Activity_Funnel(Helper::Action_Easetregg::clk_pic, "", "", "", true, -1); },
       R"(act_easteregg_activity_funnel {"e_action":"clk_pic",)" + days},
      {[] {
         // The VIP state is sent as e_type for the details page only; the picture click above
         // passes true and has no such key.
         Helper::Send_Act_Easteregg_Activity_Funnel(Helper::Action_Easetregg::show_activity_details_page, "", "", "",
                                                    false, -1);
       },
       R"(act_easteregg_activity_funnel {"e_action":"show_activity_details_page","e_type":"no_vip",)" + days},
      {[] { Helper::Send_Act_Sampling_Survey(Helper::Type_Act_Sampling_Survey::play_days_1, {}, "", 2, ""); },
       R"(act_sampling_survey {"e_type":"play_days_1","e_number":2,)" + days},
      {[] {
         // The chosen answers and the free text share one array, with the text "meh" last. With
         // neither given, as in the row above, e_result is left out.
         Helper::Send_Act_Sampling_Survey(
             Helper::Type_Act_Sampling_Survey::play_days_1,
             {Helper::Resut_Act_Sampling_Survey::crash, Helper::Resut_Act_Sampling_Survey::nothing_special}, "meh", 2,
             "");
       },
       R"(act_sampling_survey {"e_type":"play_days_1","e_number":2,"e_result":["crash","nothing_special","meh"],)" +
           days},
      {[] { Helper::Send_ComicPic_Finish(Helper::Action_ComicPic_Finish::show, "c", false, true); },
       R"(v_comic_schedule {"e_action":"show","e_object":"c","e_status":"unfinish",)" + days},
      {[] { Helper::Send_Ads_Revdata("inter", "net", 0.25, "pic", 3); },
       R"(ads_revdata {"ad_platform":"AdMob","adunit_format":"inter","network_name":"net","publisher_revenue":0.25,)"
       R"("e_amount":3,"e_object":"pic"})"},
      {[] { Helper::Send_New_DeliveryStatisticser("u_c_t_0_5"); }, "u_c_t_0_5 {" + days},
  };
  for (const Case& c : cases) {
    // If a send did nothing, Last would still return the previous row's event; neighbouring rows
    // expect different texts, so the comparison would fail.
    c.send();
    EXPECT_EQ(Last(), c.expected);
  }
}

TEST_F(EventFormsTest, EmptyInputsThatSendNothing) {
  Helper::SendActPurchase(Helper::ActPurchaseOperate::purchase, "", Source_Act_Purchase::discount);
  Helper::Send_MainView_PicMenuEvent("");
  Helper::SendRecommended_PicClick("");
  StatisticsHelper::SendAddProperty_FinishPic(0);
  StatisticsHelper::Send_UserGroupName("");
  StatisticsHelper::Send_Like("", StatisticsHelper::LikeType::list);
  // Nothing is empty in this call, yet sound gives no event and no property, unlike vibrate, which
  // sets shake_switch in a later test.
  StatisticsHelper::Send_Setting(StatisticsHelper::SettingOp::On, StatisticsHelper::SettingType::sound);
  // The helpers write to three separate lists, so all three have to be checked.
  EXPECT_TRUE(sdk->events.empty());
  EXPECT_TRUE(sdk->recommended.empty());
  EXPECT_TRUE(sdk->properties.empty());
}

TEST_F(EventFormsTest, AppLaunchSourceTakesThePushParametersOnlyForPushes) {
  Helper::Send_AppLaunch(Helper::Action_AppLaunch::app_lauch, Helper::Source_AppLaunch::deeplink, false);
  EXPECT_NE(Last().find(R"("e_source":"deeplink","e_status":"0","e_type":"not_vip")"), std::string::npos) << Last();
  // The id is appended to the push source as firebase_notify_42, while the empty time adds
  // nothing.
  sdk->pushParams = {{"notify_id", "42"}, {"notify_time", ""}};
  Helper::Send_AppLaunch(Helper::Action_AppLaunch::app_launch_success, Helper::Source_AppLaunch::firebase_notify, true);
  EXPECT_NE(Last().find(R"("e_source":"firebase_notify_42","e_status":"0","e_type":"vip")"), std::string::npos)
      << Last();
  // The push parameters are still set here, and the deeplink source must ignore them.
  Helper::Send_AppLaunch(Helper::Action_AppLaunch::app_lauch, Helper::Source_AppLaunch::deeplink, false);
  EXPECT_NE(Last().find(R"("e_source":"deeplink")"), std::string::npos) << Last();
  EXPECT_EQ(Helper::Get_Source_AppLaunch_ByEnterType(2), Helper::Source_AppLaunch::firebase_notify);
  // 9 matches no known enter type and falls back to other.
  EXPECT_EQ(Helper::Get_Source_AppLaunch_ByEnterType(9), Helper::Source_AppLaunch::other);
}

TEST_F(EventFormsTest, RecommendedEventsAndProperties) {
  // The space becomes an underscore and the number is joined on, giving Color_Master_3.
  Helper::SendRecommended_UnlockAchievement("Color Master", 3);
  Helper::SendRecommended_Login(SDK::LoginPlatformType::Google);
  ASSERT_EQ(sdk->recommended.size(), 2u);
  EXPECT_EQ(sdk->recommended[0].json, R"({"achievement_id":"Color_Master_3"})");
  EXPECT_EQ(sdk->recommended[1].json, R"({"method":"Google"})");
  // An empty frame name is reported as default and not skipped, unlike the empty inputs that send
  // nothing.
  Helper::SendProperty_AvatarFrame("");
  StatisticsHelper::SendAddProperty_FinisnRoomCount(4);
  StatisticsHelper::Send_Setting(StatisticsHelper::SettingOp::Off, StatisticsHelper::SettingType::vibrate);
  StatisticsHelper::SendUserProperty_Login_platfrom(StatisticsHelper::Login_platfrom_type::Unknow);
  // The fake sdk writes an added amount with += and a set value with =, so the two kinds of call
  // can be told apart.
  EXPECT_EQ(sdk->properties, (std::vector<std::string>{"u_avatar_frame=default", "cell_finished+=4", "shake_switch=0",
                                                       "u_login_platform=Unknow"}));
}

TEST_F(EventFormsTest, LinkIntoTheAppIsCountedByItsType) {
  // The instance has to be created first, since it is what listens for the sdk's link message.
  ASSERT_TRUE(Statisticser::Instance());
  sdk->onRecieveMsgFromFb({"42", "Picture"});
  // The id and the type are packed into one object text, and the common keys follow in the order
  // of the older form.
  EXPECT_EQ(Last(), R"(act_social_network {"e_action":"link_in","e_object":"c_Event_id=42&c_type=Picture",)"
                    R"("e_scenes":"link_in_pic_detail","e_group_number":7,"e_retention_days":3,"e_play_days":2})");
  const size_t count = sdk->events.size();
  // Neither the message with an empty id nor the one of type other may add an event.
  sdk->onRecieveMsgFromFb({"", "picture"});
  sdk->onRecieveMsgFromFb({"43", "other"});
  EXPECT_EQ(sdk->events.size(), count);
}

}  // namespace
}  // namespace Tessary::testing
