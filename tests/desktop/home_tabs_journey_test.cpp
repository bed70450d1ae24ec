/*
 * Walks the home screen's Daily, Feature and Mine tabs in a headless game and checks what the
 * player would see there. Two tests run one script to its end and then read the printed trees,
 * which Trees cuts apart and LabelText searches for a label's text. The calendar test also
 * compares the requests in the server's log with the pictures received. The last test keeps its
 * Driver open instead, because it measures nodes of a window that must still be alive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "desktop/drive/driver.h"
#include "desktop/host.h"
#include "desktop/journey_fixture.h"
#include "facades/content/net_data_helper.h"
#include "facades/data_manager/data_manager.h"
#include "facades/player/data_helper.h"
#include "framework/windows/ui_manager.h"
#include "progress/save/player_data_proxy.h"
#include "ui/home/daily/new_daily_window.h"
#include "ui/home/feature/panel_feature_theme_detail_view_new.h"
#include "ui/home/mine/new_painted_window.h"
#include "ui/home/mine/painted_single_pic_list.h"
#include "ui/look_checks.h"
#include "ui/widgets/lists/gallery_scroll_view.h"
#include "ui/widgets/lists/page_view.h"

namespace desktop {
namespace {

using HomeTabsJourneyTest = journey::QuietHomeJourneyTest;

/// The trees that a script printed, one for each `tree` line.
std::vector<std::string> Trees(const std::string& printed) {
  std::vector<std::string> trees;
  size_t at = 0;
  while ((at = printed.find("[Companion]\n", at)) != std::string::npos) {
    // The search starts one character on, or it would find the same heading again. Headings at 0
    // and 900 give one piece of 900 characters and one that runs to the end of the output,
    // including whatever was printed after that tree.
    const size_t next = printed.find("[Companion]\n", at + 1);
    trees.push_back(printed.substr(at, next == std::string::npos ? std::string::npos : next - at));
    // After the last tree this is npos, and a search from npos finds nothing, which ends the loop.
    at = next;
  }
  return trees;
}

/// The text of the first label of that name in a printed tree after `from`, or empty.
std::string LabelText(const std::string& tree, const std::string& name, size_t from = 0) {
  // The slash before and the bracket after the name make it match as a whole, so a longer name
  // that merely contains it is passed over.
  const size_t at = tree.find("/" + name + " [", from);
  if (at == std::string::npos) return {};
  const size_t open = tree.find('"', at);
  const size_t line = tree.find('\n', at);
  // The quote has to be on the label's own line, otherwise the text of a later node would be
  // returned. On a last line without a line break `line` is npos, and no position is greater than
  // that.
  if (open == std::string::npos || open > line) return {};
  // Quotes at 40 and 46 give five characters from 41 on, such as April.
  return tree.substr(open + 1, tree.find('"', open + 1) - open - 1);
}

// One script prints three trees: the calendar as it opens, the calendar a month back, and the
// theme's page. The second half of the test uses the request log to check which date ranges the
// calendar asked for.
TEST_F(HomeTabsJourneyTest, BackAMonthInTheCalendarThenOpenATheme) {
  // A spring day, when the featured tab shows the spring walk.
  options_.date = "2026-04-14 10:00";
  auto started = Host::Start(options_, {.headless = true});
  if (!started) GTEST_SKIP() << "the game does not start here: " << started.message();
  std::string printed;
  // The script's end quits the game, so the whole journey is one script and its printed trees are read after.
  ASSERT_TRUE(Drive(**started,
                    "wait-window GameMainWindow 30\nwait 2\ntap menu_Daily\nwait 3\ntree\n"
                    "tap m_leftBtnObj\nwait 4\ntree\n"
                    "tap menu_Feature\nwait 3\ntap-text A Spring Walk\nwait-window Panel_FeatureThemeDetailView_New\n"
                    "wait 1\ntree\n",
                    &printed));
  const std::vector<std::string> trees = Trees(printed);
  // Fatal, because the checks below index all three trees.
  ASSERT_EQ(trees.size(), 3u) << printed.substr(0, 400);
  const std::string shown = LabelText(trees[0], "m_monthText");
  const std::string back = LabelText(trees[1], "m_monthText");
  ASSERT_FALSE(shown.empty()) << printed.substr(0, 2000);
  const YTime::DateTime today = Tessary::DataHelper::GetTime();
  static const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
  // Months count from 1 and the array from 0, so April, month 4, is at index 3.
  EXPECT_EQ(shown, kMonths[today.Month() - 1]) << "the calendar opens on the newest month";
  // Adding 10 and taking the remainder by 12 steps one month back without going below zero: April
  // gives 14 % 12 = 2, March, and January gives 11, December.
  EXPECT_EQ(back, kMonths[(today.Month() + 10) % 12]) << "the month before, its pictures loaded first";
  EXPECT_EQ(LabelText(trees[2], "titleTxt"), "A Spring Walk") << "the theme's page is open";

  // The calendar asked for today and the 31 days before it, then for the 31 days before the oldest picture that
  // came; the call that fetches tomorrow's picture ahead is left aside.
  std::vector<journey::LoggedRequest> ranges;
  for (const journey::LoggedRequest& call : journey::CallsTo(journey::ReadRequestLog(options_.data_dir), "daily")) {
    // Dates written as yyyyMMdd sort as text in the order of time. On 20260414 a call starting at
    // 20260415 is the one for tomorrow's picture and is dropped.
    if (call.form.at("start_date") <= call.form.at("game_date")) ranges.push_back(call);
  }
  ASSERT_GE(ranges.size(), 2u) << "a refresh and the range before it";
  const std::map<std::string, std::string>& first = ranges[0].form;
  EXPECT_EQ(ranges[0].method, "POST");
  EXPECT_EQ(ranges[0].query, first) << "the form's parameters travel in the query too";
  EXPECT_EQ(first.at("start_date"), first.at("game_date"));
  // The range runs backwards, its end being the older date: from 20260414 the end is 20260314.
  EXPECT_EQ(first.at("end_date"), journey::ShiftDate(first.at("game_date"), -31));
  std::string oldest = first.at("start_date");
  const std::vector<std::string>* daily = Tessary::NetDataHelper::GetDailyPictureDataList();
  ASSERT_TRUE(daily);
  for (const std::string& name : *daily) {
    auto picture = Tessary::NetDataHelper::GetDailyPictureData(name);
    ASSERT_TRUE(picture) << name;
    const std::string day = picture->GetUnlockDate().Format("yyyyMMdd");
    // By now the list also holds pictures from the second request. The lower bound keeps them out,
    // or they would pull `oldest` back past the range that the second request was worked out from.
    if (day >= first.at("end_date") && day < oldest) oldest = day;
  }
  // If the oldest picture of the first range is from 20260314, the second range runs from 20260313
  // back to 20260211.
  EXPECT_EQ(ranges[1].form.at("start_date"), journey::ShiftDate(oldest, -1));
  EXPECT_EQ(ranges[1].form.at("end_date"), journey::ShiftDate(oldest, -31));
}

TEST_F(HomeTabsJourneyTest, StartedFinishedAndLikedPicturesAreFoundInMyWorks) {
  auto started = Host::Start(options_, {.headless = true});
  if (!started) GTEST_SKIP() << "the game does not start here: " << started.message();
  Host& host = **started;
  FixedFrames();
  ASSERT_TRUE(StepUntil(host, [] {
    // The list can be null until the server's answer has arrived, and three names are needed
    // because indexes 0 to 2 are used below.
    const auto* list = Tessary::NetDataHelper::GetNetPictureList(0);
    return list && list->size() >= 3;
  }));
  // The player's record as painting leaves it: one picture started, one finished, one liked.
  const std::vector<std::string> pictures = *Tessary::NetDataHelper::GetNetPictureList(0);
  auto* player = Tessary::FD::DataManager::Instance()->playerDataProxy();
  auto paint = std::make_shared<Tessary::SavePaintedDataArgs>();
  paint->picNameID = pictures[0];
  // The started picture goes in through the event that painting raises, while the other two are
  // written straight to the player's data.
  Tessary::GameResponse::Paint::onSavePaintedData(paint);
  player->SaveFinishedPicBySync(pictures[1], "");
  player->AddLikePic(pictures[2]);
  // Checked before the script, so that a picture that was never recorded is told apart from one
  // that the page fails to show.
  ASSERT_TRUE(Tessary::DataHelper::GetMyPic(pictures[0])) << pictures[0];

  std::string printed;
  ASSERT_TRUE(Drive(host,
                    "wait-window GameMainWindow 30\nwait 1\ntap menu_Mine\nwait 2\ntree\ntap-text Finished\nwait 2\n"
                    "tree\ntap-text Liked\nwait 2\ntree\n",
                    &printed));
  const std::vector<std::string> trees = Trees(printed);
  ASSERT_EQ(trees.size(), 3u);
  // In the order of the printed trees: Mine is expected to open on the unfinished pictures without
  // a tap, then the script taps Finished and Liked.
  const char* tags[] = {"tag_notFinish", "tag_finished", "tag_favorite"};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(tags[i]);
    EXPECT_NE(trees[i].find(std::string(tags[i]) + "/selectedBg"), std::string::npos) << "the tapped tab is chosen";
    EXPECT_NE(trees[i].find("/NormalTotalListItem"), std::string::npos) << "the page shows its picture";
    // Pieces of the texts that stand on empty pages. Each tree is searched for all three, so a
    // hint from another tab's page fails too.
    for (const char* tip : {"wait for you here", "are kept here", "to like it"}) {
      EXPECT_EQ(trees[i].find(tip), std::string::npos) << "no page is empty";
    }
  }
}

// A theme's pictures slide up over its header on a sheet of paper that starts at their first row, so that the
// header's description is covered as they pass, not shown in the gaps between them.
TEST_F(HomeTabsJourneyTest, AThemesPicturesSlideOverItsHeaderOnASheetThatCoversItsTexts) {
  options_.date = "2026-12-30 10:00";
  auto started = Host::Start(options_, {.headless = true});
  if (!started) GTEST_SKIP() << "the game does not start here: " << started.message();
  // The driver is kept and used through Play, so the game is still running when the page's
  // rectangles are measured below.
  std::ostringstream out;
  drive::Driver driver(**started, out);
  const engine::Status played =
      Play(driver,
           "wait-window GameMainWindow 30\nwait 2\ntap menu_Feature\nwait 3\ntap-text A Winter's Tale\n"
           "wait-window Panel_FeatureThemeDetailView_New 30\nwait 2\ndrag 324 922 324 346\nwait 1.5\n");
  ASSERT_TRUE(played) << played.message();
  auto page = Game::UI::UIManager::Instance()->GetWindow<Tessary::UI::Panel_FeatureThemeDetailView_New>();
  ASSERT_TRUE(page && page->IsShown());
  engine::Ref<engine::Node> sheet = page->GetNode().FindDescendant("gridSheet");
  engine::Ref<engine::Node> description = page->GetNode().FindDescendant("tipTxt");
  ASSERT_TRUE(sheet && description);
  // The sheet lies in the grid's content beside the rows, so its siblings are the rows to measure
  // it against.
  const engine::Node& content = *sheet->ParentPtr();
  ASSERT_GT(content.ChildCount(), 1u) << "the grid shows its pictures";
  // Siblings are drawn in order, so at any higher index the sheet would cover the rows before it.
  EXPECT_EQ(sheet->SiblingIndex(), 0) << "the sheet is drawn under the rows";
  // Starts far below any real row so that the first one measured replaces it. The loop begins at 1
  // to leave out the sheet itself, whose own top would otherwise count as a row's. World y grows
  // upwards, so the top row has the greatest maximum.
  float firstRowTop = -1e9f;
  for (size_t i = 1; i < content.ChildCount(); ++i) {
    firstRowTop = std::max(firstRowTop, Tessary::UI::WorldRect(content.ChildAt(i)).max().y);
  }
  const float sheetTop = Tessary::UI::WorldRect(*sheet).max().y;
  EXPECT_NEAR(sheetTop, firstRowTop, 1) << "the sheet starts at the first row";
  EXPECT_LT(sheetTop, Tessary::UI::WorldRect(*page->GetNode().FindDescendant("header")).max().y);
  // With the check before it, this places the sheet's top between the description's lower edge and
  // the header's top. With a description ending at 700 and a header reaching 1000, a sheet top of
  // 800 passes; at 650 the grid would not have reached the text.
  EXPECT_GT(sheetTop, Tessary::UI::DrawnTextRect(*description->GetComponent<engine::Label>()).min.y)
      << "the grid was scrolled over the description, which the sheet covers";
  // The empty script adds no steps and only reports how the run went, so it stands after the last
  // reading of the page's nodes.
  EXPECT_TRUE(driver.Run({})) << "no exception on the way";
}

}  // namespace
}  // namespace desktop
