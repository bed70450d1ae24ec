/*
 * Drives the commerce statistics records from three sides: direct calls on their proxies, game
 * events raised on the bus, and the saved files read back as text. Several tests call LoadAll and
 * work on the proxies held by the DataManager it returns, while others build a lone
 * StatisticsSpecialDataProxy or a bare StatisticsData, so that loading or the daily reset can be
 * tried by itself. Proxies change their records in memory, and the file checks need WriteToFile
 * first.
 */
#include <gtest/gtest.h>

#include "commerce/commerce_fixture.h"
#include "commerce/milestones/delivery_statisticser.h"
#include "commerce/milestones/liquidity_statistics.h"
#include "commerce/records/liquidity_statistics_proxy.h"
#include "commerce/records/statistics_proxy.h"
#include "commerce/records/statistics_special_data_proxy.h"
#include "common/events/game_response_common.h"
#include "common/events/game_response_paint.h"
#include "common/events/payloads/common_args.h"
#include "common/events/payloads/paint_args.h"
#include "common/events/payloads/ui_response_rk_args.h"
#include "common/events/ui_response_rk.h"
#include "data/files/serialize_util.h"
#include "engine/io/file.h"
#include "framework/crypto/base64.h"
#include "framework/json/json_helper.h"

namespace Tessary::testing {
namespace {

class StatisticsRecordsTest : public CommerceTest {
 protected:
  // Gives the empty string when the read yields nothing, so a missing file shows up as a failed
  // comparison instead of a dereference of an empty result.
  static std::string FileText(const std::string& path) {
    auto text = engine::ReadTextFile(path);
    return text ? *text : std::string();
  }
  // Undoes the Base64 layer so tests can search the plain JSON. The marker returned on failure
  // contains none of the searched fragments, so a bad file fails the check and the marker is
  // printed where the check streams the text.
  static std::string Decoded(const std::string& path) {
    auto json = FD::SerializeUtil::DecodeFromBase64String(FileText(path));
    return json ? *json : std::string("<not Base64>");
  }
};

TEST_F(StatisticsRecordsTest, TheFilesAreBase64OfTheRecordsJson) {
  FD::DataManager& data = LoadAll();
  data.statisticsSpecialDataProxy()->AddPictureOperation("pic_a", StatisticsImageFunnelOperationNormalType::show);
  // A second operation on the same picture joins the entry made by the first: show is saved as 2
  // under the normal key and likeFinish as 4 under the special key, both in one array element.
  data.statisticsSpecialDataProxy()->AddPictureOperation("pic_a",
                                                         StatisticsImageFunnelOperationSpecialType::likeFinish);
  data.liquidityStatisticsProxy()->CheckPictureAction(LiquidityStatisticsProxy::Action_LiquidityPicRecord::share, "p");
  data.statisticsSpecialDataProxy()->WriteToFile();
  data.liquidityStatisticsProxy()->WriteToFile();
  data.statisticsProxy()->WriteToFile();
  // The fragments are matched letter for letter, key spelling and field order included, so
  // renaming or reordering a saved field fails here before it makes existing files unreadable.
  EXPECT_NE(Decoded(PathDefine::GetStatisticsSpecialDataPath())
                .find(R"("DataImageFunnel":[{"NormalOperation":2,"SpecailOperation":4,"PicName":"pic_a"}])"),
            std::string::npos)
      << Decoded(PathDefine::GetStatisticsSpecialDataPath());
  EXPECT_NE(Decoded(PathDefine::GetLiquidityStatisticsDataPath())
                .find(R"("picRecordDic":{"p":{"actInt":{"MultipleIntValue":8}}})"),
            std::string::npos);
  EXPECT_NE(Decoded(PathDefine::GetStatisticsDataPath()).find(R"("paintTime_day":0)"), std::string::npos);
}

TEST_F(StatisticsRecordsTest, ImageRecordsSurviveAReloadAndAnUnreadableFileStartsAfresh) {
  StatisticsSpecialDataProxy proxy;
  // The file is written by hand rather than through the proxy, which pins the format that Load
  // must accept. A recordData of 2 has to answer true for dislike.
  FileUtil::WriteAllText(PathDefine::GetStatisticsSpecialDataPath(),
                         Game::Base64Encode(std::string_view(
                             R"({"DataImageFunnel":[],"ImageRecordDict":{"p":{"recordData":2,"picName":"p"}}})")));
  proxy.Load();
  EXPECT_TRUE(proxy.IsImageRecordOperation("p", ImageRecordType::dislike));
  // Image records and the picture funnel are separate collections: "p" is present in the first and
  // must not appear in the second.
  EXPECT_FALSE(proxy.IsPicExistOperation("p", StatisticsImageFunnelOperationNormalType::show));
  proxy.AddPictureOperation("q", StatisticsImageFunnelOperationNormalType::show);
  // Repeating an operation neither adds a second entry nor marks another kind, so the funnel size
  // stays 1 and click remains false.
  proxy.AddPictureOperation("q", StatisticsImageFunnelOperationNormalType::show);
  EXPECT_TRUE(proxy.IsPicExistOperation("q", StatisticsImageFunnelOperationNormalType::show));
  EXPECT_FALSE(proxy.IsPicExistOperation("q", StatisticsImageFunnelOperationNormalType::click));
  EXPECT_EQ(proxy.data()->DataImageFunnel.size(), 1u);
  // The proxy still holds "p" from the first Load. Loading text that cannot be decoded must
  // replace those records with an empty, non-null set, not leave the earlier ones in place.
  FileUtil::WriteAllText(PathDefine::GetStatisticsSpecialDataPath(), "not base64 at all!");
  proxy.Load();
  ASSERT_NE(proxy.data(), nullptr);
  EXPECT_TRUE(proxy.data()->ImageRecordDict.empty());
}

TEST_F(StatisticsRecordsTest, StoryAndThemeFunnelsKeepEachKindForItsOwnNamedEntry) {
  StatisticsSpecialDataProxy proxy;
  proxy.Load();
  proxy.AddStoryBookOperation("fox", StatisticsStoryBookOperationType::click);
  // An empty name is dropped, which is why the funnel size checked below is 1 after two additions.
  proxy.AddStoryBookOperation("", StatisticsStoryBookOperationType::click);
  proxy.AddFeatureThemeOperation("t1", StatisticsFeatureThemeOperationType::click_mask);
  EXPECT_TRUE(proxy.IsStoryBookExistOperation("fox", StatisticsStoryBookOperationType::click));
  EXPECT_FALSE(proxy.IsStoryBookExistOperation("fox", StatisticsStoryBookOperationType::show));
  EXPECT_FALSE(proxy.IsStoryBookExistOperation("owl", StatisticsStoryBookOperationType::click));
  EXPECT_TRUE(proxy.IsFeatureThemeExistOperation("t1", StatisticsFeatureThemeOperationType::click_mask));
  EXPECT_FALSE(proxy.IsFeatureThemeExistOperation("t2", StatisticsFeatureThemeOperationType::click_mask));
  ASSERT_EQ(proxy.data()->StoryBookFunnel.size(), 1u) << "a story without a name is not kept";
  EXPECT_EQ(proxy.data()->StoryBookFunnel.at("fox").StoryName, "fox");
  EXPECT_EQ(proxy.data()->FeatureThemeFunnel.at("t1").featureThemeId, "t1");
}

TEST_F(StatisticsRecordsTest, DailyCountersRollOverOnlyAtLoad) {
  const YTime::DateTime now = *YTime::DateTime::FromParts(2026, 3, 5, 10);
  // The three daily counters cover the three cases of a start date against 2026-3-5: the same day
  // keeps its 4, the day before goes to 0, and text that is no date also goes to 0. Dates are
  // stored without leading zeros.
  StatisticsData record;
  record.enterPaintCount_day = 4;
  record.enterPaintCount_day_startDate = "2026-3-5";
  record.finishPaintCount_day = 2;
  record.finishPaintCount_day_startDate = "2026-3-4";
  record.useHintCount_day = 3;
  record.useHintCount_day_startDate = "not a date";
  // This count has no start date beside it and is cleared by CheckAndReset whatever the day.
  record.useHintCount_once = 5;
  record.CheckAndReset(now);
  EXPECT_EQ(record.enterPaintCount_day, 4);
  EXPECT_EQ(record.finishPaintCount_day, 0);
  EXPECT_EQ(record.finishPaintCount_day_startDate, "2026-3-5");
  EXPECT_EQ(record.useHintCount_day, 0);
  EXPECT_EQ(record.useHintCount_once, 0);
  // The record never set this date, so the reset also has to stamp today on counters that have not
  // been used yet.
  EXPECT_EQ(record.paintTime_day_startDate, "2026-3-5");
}

TEST_F(StatisticsRecordsTest, PaintingCountsFreeHintsFirstEntriesAndTime) {
  FD::DataManager& data = LoadAll();
  StatisticsProxy& proxy = *data.statisticsProxy();
  auto init = std::make_shared<PaintInitFinishArgs>();
  init->picNameID = "pic_a";
  GameResponse::Paint::onPaintInitFinish(init);
  auto hint = std::make_shared<PaintHintArgs>();
  // Two successful hints are raised but useHintCount_total ends at 1, since a hint earned by
  // watching an ad is not counted as a free one.
  hint->result = PaintHintArgs::HintResult::HintSuccess_WatchAdSuccess;
  GameResponse::Paint::onPaintHint(hint);
  hint->result = PaintHintArgs::HintResult::HintSuccess_Free;
  GameResponse::Paint::onPaintHint(hint);
  Frames(60);
  GameResponse::Paint::onExitPaint(std::make_shared<ExitPaintArgs>());
  // These frames run after the exit and must add nothing. The first 60 frames give about 1.0
  // second; counting all 120 would give about 2.0, far outside the 0.05 tolerance.
  Frames(60);
  EXPECT_EQ(proxy.data()->enterPaintCount_total, 1);
  EXPECT_EQ(proxy.data()->enterPaintCount_day, 1);
  EXPECT_EQ(proxy.data()->useHintCount_total, 1);
  EXPECT_NEAR(proxy.data()->paintSecond_total, 1.0, 0.05);
  EXPECT_NEAR(data.liquidityStatisticsProxy()->data()->paintSecond_total, 1.0, 0.05);
}

TEST_F(StatisticsRecordsTest, TheRewardPanelIsHeardAndCountsNothing) {
  FD::DataManager& data = LoadAll();
  // Without a handler on both events the comparison at the end would hold trivially, so their
  // presence is asserted first.
  ASSERT_TRUE(UIResponse_RK::onShowRewardPanel.HasHandlers());
  ASSERT_TRUE(UIResponse_RK::onActivityRewardGetBtnClick.HasHandlers());
  // This is a copy by value. A reference would follow the live record and always compare equal.
  const StatisticsData before = *data.statisticsProxy()->data();
  UIResponse_RK::onShowRewardPanel(std::make_shared<ShowRewardPanelArgs>());
  UIResponse_RK::onActivityRewardGetBtnClick(std::make_shared<ActivityRewardGetBtnClickArgs>());
  EXPECT_EQ(Game::JsonHelper::ToJson(*data.statisticsProxy()->data()), Game::JsonHelper::ToJson(before));
}

TEST_F(StatisticsRecordsTest, NewTotalsReachBothMilestoneGenerations) {
  FD::DataManager& data = LoadAll();
  // Both generations are created before any event is raised, so that they exist when the totals
  // change.
  DeliveryStatisticser::Instance();
  DeliveryStatisticser_New::Instance();
  GameResponse::Common::onDataInitFinish(std::make_shared<DataInitFinishArgs>());
  GameResponse::Paint::onFinishAllPaint(std::make_shared<FinishAllPaintArgs>());
  data.statisticsProxy()->UseBucketSuccess();
  // One finished painting and one bucket use give two event names apiece from the newer
  // generation, in the order the actions happened. The older names arrive separately, as sdk
  // launches.
  EXPECT_EQ(sdk->EventNames(), (std::vector<std::string>{"u_finish_count_new", "u_finish_count_new_24_1",
                                                         "u_use_bucket_new", "u_use_bucket_new_24_1"}));
  ASSERT_EQ(sdk->launches.size(), 2u);
  EXPECT_EQ(sdk->launches[0].name, "u_finish_count");
  EXPECT_EQ(sdk->launches[1].name, "u_use_bucket");
}

TEST_F(StatisticsRecordsTest, APictureCountsOncePerKindOfAction) {
  FD::DataManager& data = LoadAll();
  using Action = LiquidityStatisticsProxy::Action_LiquidityPicRecord;
  LiquidityStatisticsProxy& proxy = *data.liquidityStatisticsProxy();
  // Repeats of show and like on the same picture are ignored. That leaves one show and three
  // conversions: share, save and like.
  for (Action action : {Action::show, Action::show, Action::share, Action::save, Action::like, Action::like}) {
    proxy.CheckPictureAction(action, "p");
  }
  // A picture without a name is not counted, so the show total stays at 1.
  proxy.CheckPictureAction(Action::show, "");
  EXPECT_EQ(proxy.data()->showPictureCount_total, 1);
  EXPECT_EQ(proxy.data()->convertPictureCount_total, 3);
  proxy.SetLocalConfig(LiguidityType::u_c, "t_0:1");
  // Setting an empty config is ignored, and the value stored before it survives.
  proxy.SetLocalConfig(LiguidityType::u_c, "");
  EXPECT_EQ(proxy.GetLocalConfig(LiguidityType::u_c), "t_0:1");
}

}  // namespace
}  // namespace Tessary::testing
