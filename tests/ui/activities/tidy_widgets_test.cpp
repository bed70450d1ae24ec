/*
 * Checks the tidy activity's texts, picture names and level-to-puzzle mapping mostly through
 * static functions, without building any widget. Several of these functions take no argument and
 * read CGameSettings::storageGameType, so a test has to set that shared value before it asks. The
 * last test goes through the controller and the game registry to see that a refused enter cleans
 * up after itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "activities/tidy/tidy_activity_data.h"
#include "engine/core/routine.h"
#include "framework/time/time_span.h"
#include "minigames/frame/c_game_settings.h"
#include "minigames/frame/total_game_ctrl.h"
#include "ui/activities/tidy/tidy_enter_btn_comp.h"
#include "ui/activities/tidy/tidy_list_parts.h"
#include "ui/activities/tidy/tidy_tip_views.h"
#include "ui/activities/tidy/tidy_ui_logic_ctrl.h"
#include "ui/minigames/storage_play_window.h"
#include "ui/widgets/feedback/panel_top_mask_window.h"

namespace Tessary::testing {
namespace {

using YTime::TimeSpan;

TEST(TidyWidgetsTest, ALockedRoomCountsDownInDaysAndHoursThenHoursAndMinutes) {
  // Exactly 24 hours already takes the day form, with 0 hours. Half a minute left and half a
  // minute overdue both read as one minute, so neither shows 0H0Mins.
  struct Case {
    TimeSpan left;
    std::string text;
  };
  // Without loaded texts the keys stand, filled in.
  const Case cases[] = {{TimeSpan::FromHours(27), "Available in: 1D3H"},
                        {TimeSpan::FromHours(24), "Available in: 1D0H"},
                        {TimeSpan::FromMinutes(150), "Available in: 2H30Mins"},
                        {TimeSpan::FromSeconds(30), "Available in: 0H1Mins"},
                        {TimeSpan::FromSeconds(-30), "Available in: 0H1Mins"}};
  for (const Case& c : cases) {
    EXPECT_EQ(UI::TidyActivityListItem::GetRemainTimeStr(c.left), c.text) << c.left.TotalSeconds();
  }
}

TEST(TidyWidgetsTest, TheEntranceShowsWholeDaysThenHoursToOneDecimal) {
  using Text = std::pair<std::string, std::string>;
  // 53 hours are 2 days and 5 hours; the 5 hours are dropped. The 330 minutes below are 5.5 hours,
  // and a time already past gives two empty strings.
  EXPECT_EQ(UI::TidyEnterBtnComp::RemainText(TimeSpan::FromHours(53)), (Text{"{0}Days", "2"}));
  EXPECT_EQ(UI::TidyEnterBtnComp::RemainText(TimeSpan::FromMinutes(330)), (Text{"{0}Hours", "5.5"}));
  EXPECT_EQ(UI::TidyEnterBtnComp::RemainText(TimeSpan::FromMinutes(-1)), (Text{"", ""}));
}

TEST(TidyWidgetsTest, EachLevelPlaysItsOwnPuzzleAndComesBackUnderItsOwnId) {
  for (int level = 0; level < 6; ++level) {
    CGameSettings::storageGameType = UI::TidyUILogicCtrl::LevelToGameType(level);
    EXPECT_EQ(TotalGameCtrl::GameTypeToIndex(), level);
  }
  // The loop above only proves that the two mappings undo each other; these lines pin which puzzle
  // a level really gets.
  EXPECT_EQ(UI::TidyUILogicCtrl::LevelToGameType(1), StorageGameType::SortJar);
  EXPECT_EQ(UI::TidyUILogicCtrl::LevelToGameType(2), StorageGameType::SortLeaf);
  // Level 9 lies outside the six levels 0 to 5 and still yields a playable type.
  EXPECT_EQ(UI::TidyUILogicCtrl::LevelToGameType(9), StorageGameType::SortBook);
  CGameSettings::storageGameType = StorageGameType::MatchCat;
  EXPECT_EQ(UI::Storage_TipWindow::GetCompletedTextureStr(), "4_completed");
  EXPECT_EQ(UI::Storage_PlayWindow::GetGamePrefSaveKey(4), "StorageGameFirstTipHaveShow_4");
}

TEST(TidyWidgetsTest, TheRulesShowThePicturesOfTheirVariant) {
  using UI::Panel_TidyInfoView;
  EXPECT_EQ(Panel_TidyInfoView::PictureOf(TidyActivityAbType::unlockByDay, 0), "gameinfo_img1");
  EXPECT_EQ(Panel_TidyInfoView::PictureOf(TidyActivityAbType::unlockByDay, 1), "gameinfo_img3");
  EXPECT_EQ(Panel_TidyInfoView::PictureOf(TidyActivityAbType::unlockByKeys, 1), "gameinfoB_img2");
  // The keys variant mixes both picture sets, so a name cannot be built from the variant alone.
  // Index 3 is past the last picture and gives an empty name.
  EXPECT_EQ(Panel_TidyInfoView::PictureOf(TidyActivityAbType::unlockByKeys, 2), "gameinfo_img2");
  EXPECT_EQ(Panel_TidyInfoView::PictureOf(TidyActivityAbType::unlockByKeys, 3), "");
}

TEST(TidyWidgetsTest, ALevelWhoseEnterIsRefusedLeavesNoMaskOverTheScreen) {
  // An enter still on its way makes the registry refuse the next one.
  ASSERT_TRUE(TotalGameCtrl::Instance()->TryEnterGame(CGame::StorageGame, nullptr, nullptr));
  LevelInfo level;
  level.levleId = 3;
  level.status = LevelStatus::unlock;
  // Compared with a count taken beforehand, since masks opened elsewhere may still be counted.
  const int before = UI::Panel_TopMaskWindow::OpenCount();
  UI::TidyUILogicCtrl::Instance()->PlayLevel(level);
  EXPECT_EQ(UI::Panel_TopMaskWindow::OpenCount(), before) << "the mask it opened is closed again";
  // The puzzle type is set even though the enter was refused: level 3 selects MatchFruit.
  EXPECT_EQ(CGameSettings::storageGameType, StorageGameType::MatchFruit);
  // Routines are global, so the enter still under way is dropped here and cannot run on into a
  // later test.
  engine::Routines::Clear();
}

}  // namespace
}  // namespace Tessary::testing
