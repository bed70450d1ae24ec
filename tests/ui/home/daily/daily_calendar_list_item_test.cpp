/*
 * Shows a month card of the daily calendar from canned server answers and checks its day cells,
 * left button and loading spinner. DailyAnswer puts pictures into the manager's daily data proxy,
 * and the card reads them when it is refreshed or while its loader runs. The test follows a loader
 * that is waiting for older pictures when the server says there are none.
 */
#include "ui/home/daily/daily_calendar_list_item.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/events/payloads/net_load_args.h"
#include "data/records/temp_picture_records.h"
#include "net/api/load_type.h"
#include "net/api/net_load_response_type.h"
#include "net/daily/net_daily_data_proxy.h"
#include "ui/home/daily/daily_calendar_item.h"
#include "ui/home/home_content_fixture.h"

namespace Tessary::UI {
namespace {

// The day cell is a template for the cells spawned under "days". Its normal and current-day
// graphics are the same node here, so the tests tell days apart by Type and not by looks.
constexpr const char* kCard = R"(
<DailyCalendarListItem name="card" size="980 700" m_monthText="#month" m_yearText="#year" m_leftBtnObj="#left"
                       m_rightBtnObj="#right" m_leftLoadingObj="#spinner" m_calendarSpawnTrans="#days"
                       m_content="#content" m_calendarItemTemplate="#day">
  <Node id="content" size="1080 700">
    <Label id="month"/>
    <Label id="year"/>
    <EmptyImage id="left" class="ScaleButton"/>
    <EmptyImage id="right" class="ScaleButton"/>
    <Node id="spinner" active="false"/>
    <Node id="days" anchor="top-left" size="1080 500"/>
    <DailyCalendarItem id="day" anchor="top-left" pivot="0 1" size="108 64" m_dayText="#text" m_nowFlagObj="#now"
                       m_rewardFlagObj="#done" m_dayGraphic="#bg" m_nowDayGraphic="#bg" m_button="#hit">
      <EmptyImage id="bg"/>
      <Node id="now"/>
      <Node id="done"/>
      <Label id="text"/>
      <EmptyImage id="hit" class="Button"/>
    </DailyCalendarItem>
  </Node>
</DailyCalendarListItem>)";

class DailyCalendarCardTest : public HomeContentTest {
 protected:
  void SetUp() override {
    HomeContentTest::SetUp();
    card = Make<DailyCalendarListItem>(kCard);
    ASSERT_TRUE(card);
    card->Init({});
  }

  /// The server's answer: one picture a day from `first` to `last` of this month, and whether the list ends there.
  void DailyAnswer(int first, int last, bool isEnd) {
    // Calls the proxy's answer handler directly, so no request is made. With isEnd false, older
    // pictures may still exist on the server.
    auto args = std::make_shared<FinishLoadDailyPictureListArgs>();
    args->isEnd = isEnd;
    args->loadType = LoadType::RefreshAll;
    // Runs backwards so that the list holds the newest picture first.
    for (int day = last; day >= first; --day) {
      TempData_DailyPicture picture;
      picture.picName = "day_" + std::to_string(day);
      picture.picUnlockDate = *YTime::DateTime::FromParts(2026, 12, day);
      args->picList.push_back(picture);
    }
    manager->netDailyDataProxy()->OnDailyAnswered(NetLoadResponseType::Success, args, nullptr);
  }

  engine::Ref<DailyCalendarListItem> card;
};

TEST_F(DailyCalendarCardTest, ALoaderThatFindsTheListsEndPutsTheButtonsBack) {
  DailyAnswer(3, 20, false);
  const auto newest = *YTime::DateTime::FromParts(2026, 12, 20);
  card->RefreshData(0, DailyData(DailyDataType::Calendar, newest, *YTime::DateTime::FromParts(2026, 12, 1)));
  // Seven cells come before the days, then two blanks for the Sunday and Monday before the 1st,
  // then 31 days: 40 in all.
  ASSERT_EQ(card->Items().size(), 7u + 2u + 31u) << "December 2026 starts on a Tuesday";
  // Day n sits at index 7 + 2 + n - 1, so these two are the 20th, the newest day, and the 21st.
  EXPECT_EQ(card->Items()[7 + 2 + 19]->Type(), DisplayType::NowDayMode);
  EXPECT_EQ(card->Items()[7 + 2 + 20]->Type(), DisplayType::FutureDayMode);
  EXPECT_FALSE(card->LeftShown()) << "November holds no picture yet";

  // More may exist: the left button cannot show, so ask as a tap would.
  card->OnLeftButtonClicked();
  EXPECT_TRUE(card->IsLoaderRunning());
  EXPECT_TRUE(card->LeftLoadingShown());

  DailyAnswer(3, 20, true);  // the list ends before any November picture arrives
  // The answer alone does not stop the loader; it needs a few frames to see that the list has
  // ended.
  Step(3);
  EXPECT_FALSE(card->IsLoaderRunning());
  EXPECT_FALSE(card->LeftLoadingShown()) << "the spinner must not stay in place of the button";
  EXPECT_FALSE(card->LeftShown()) << "there is nothing before December";
  // The card must stay on December, since the requested move to November found nothing to show.
  EXPECT_EQ(card->ShownMonth().Month(), 12);
}

}  // namespace
}  // namespace Tessary::UI
