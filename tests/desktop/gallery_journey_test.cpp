/*
 * Runs the whole game headless for each test, moves its gallery with scripted taps and drags, and
 * compares what came of it with live windows, printed node trees or the log of requests to the
 * local server. Tests that pass a script to Drive do their preparation first and read the results
 * afterwards, because the script's end quits the game. Tests that keep a Driver and call Play can
 * look at the game between two scripts and go on from the same state. A host that does not start
 * skips the test instead of failing it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "commerce/analytics/statistics_helper_new.h"
#include "commerce/slots.h"
#include "data/records/pic_data.h"
#include "desktop/drive/driver.h"
#include "desktop/host.h"
#include "desktop/journey_fixture.h"
#include "engine/render/shared_pages.h"
#include "facades/content/net_data_helper.h"
#include "facades/player/data_helper.h"
#include "ui/home/gallery/gallery_single_pic_list.h"
#include "ui/home/gallery/new_gallery_window.h"
#include "ui/widgets/drag/can_lock_lists.h"

namespace desktop {
namespace {

/// A category of the built content with the fewest pictures, all on one page.
constexpr int kSmallCategory = 15;

using GalleryJourneyTest = journey::QuietHomeJourneyTest;

TEST_F(GalleryJourneyTest, ASmallCategoryEndsWithItsEndRowAndBlockingAllOfItLeavesTheEmptyPage) {
  auto started = Host::Start(options_, {.headless = true});
  if (!started) GTEST_SKIP() << "the game does not start here: " << started.message();
  Host& host = **started;
  // The script's end quits the game, so the category is chosen before it, once the gallery is there.
  FixedFrames();
  // The window registers itself in m_instance only once the game has built it, so the frames are
  // stepped until the reference is set; reading it right after the start could give null.
  ASSERT_TRUE(StepUntil(host, [] { return static_cast<bool>(Tessary::UI::NewGalleryWindow::m_instance); }));
  Tessary::UI::NewGalleryWindow* gallery = Tessary::UI::NewGalleryWindow::m_instance.Get();
  ASSERT_NE(gallery, nullptr);
  gallery->ChangeToTargetClass(kSmallCategory, false);
  // The category's one page, then each of its pictures blocked in turn from the top cell's menu.
  ASSERT_TRUE(StepUntil(host, [] { return Tessary::NetDataHelper::IsNetPictureListEnd(kSmallCategory); }));
  const auto* pictures = Tessary::NetDataHelper::GetNetPictureList(kSmallCategory);
  ASSERT_TRUE(pictures && !pictures->empty());
  // The count is taken before the script runs, since it sets how many block steps the script needs
  // and is compared with the list of blocked pictures at the end.
  const size_t count = pictures->size();
  std::string blockAll;
  // The steps name no index: with three pictures the same three lines are written three times, and
  // each round acts on whichever picture has moved to the top.
  for (size_t i = 0; i < count; ++i) blockAll += "hold cell/btn 1\ntap blockBtn\nwait 2\n";
  std::string tree;
  ASSERT_TRUE(Drive(
      host,
      "wait-window GameMainWindow 30\nwait 3\ndrag 324 900 324 300\nwait 2\ntree\nwindows\n" + blockAll + "tree\n",
      &tree));
  // The window's name alone on a line comes from the `windows` command, which the script runs
  // between its two `tree` commands. Cutting the output there leaves the tree with pictures in
  // `before` and the tree after the blocking in `after`.
  const size_t second = tree.find("\nGameMainWindow\n");
  ASSERT_NE(second, std::string::npos);
  const std::string before = tree.substr(0, second), after = tree.substr(second);
  EXPECT_NE(before.find("/EndTipPanel"), std::string::npos) << "the category's last page has its end row";
  EXPECT_EQ(before.find("/TextTipPanel"), std::string::npos);
  EXPECT_NE(after.find("/TextTipPanel"), std::string::npos) << "every picture blocked: the empty page";
  EXPECT_EQ(after.find("/NormalTotalListItem"), std::string::npos) << "no picture row is left on the page";
  // An exact match shows that no round missed its picture, and it counts on a player who had
  // blocked nothing beforehand.
  EXPECT_EQ(Tessary::DataHelper::GetDislikePicList()->size(), count);
}

TEST_F(GalleryJourneyTest, TheNextPageOfThumbnailsIsMadeWhileTheGalleryRestsBeforeItsFirstPageFills) {
  auto started = Host::Start(options_, {.headless = true});
  if (!started) GTEST_SKIP() << "the game does not start here: " << started.message();
  Host& host = **started;
  FixedFrames();
  // A phone's gallery at rest shows fewer thumbnails than a page holds, so a second page is there only if it was
  // made ahead, for the first fling to find.
  ASSERT_TRUE(StepUntil(host, [] { return engine::detail::SharedPages::PageCount() > 0; }));
  // The second wait starts only when a first page exists, so its limit of 10 is not spent on the
  // game's start. The count must be exactly two, so making further pages ahead would fail as well.
  EXPECT_TRUE(StepUntil(
      host, [] { return engine::detail::SharedPages::PageCount() == 2; }, 10));
}

// Scrolls the All category, goes to Wallpaper and comes back, then compares the position recorded
// for All with the one its list really has.
TEST_F(GalleryJourneyTest, ACategoryComesBackWhereThePlayerLeftIt) {
  auto started = Host::Start(options_, {.headless = true});
  if (!started) GTEST_SKIP() << "the game does not start here: " << started.message();
  ASSERT_TRUE(Drive(**started,
                    "wait-window GameMainWindow 30\nwait 2\ndrag 324 900 324 400\nwait 2\ntap-text Wallpaper\nwait 2\n"
                    "tap-text All\nwait 2\n"));
  const auto* left = Tessary::UI::GallerySinglePicList::GetLastPos(0);
  ASSERT_NE(left, nullptr);
  // Without this check the test could pass on a list that never moved, because the recorded and
  // the restored position would both be the top. The drag covers 500 units, so 300 leaves some
  // room.
  EXPECT_GT(left->contentPos.y, 300) << "the drag moved the list";
  Tessary::UI::NewGalleryWindow* gallery = Tessary::UI::NewGalleryWindow::m_instance.Get();
  ASSERT_NE(gallery, nullptr);
  EXPECT_EQ(gallery->CurClassId(), 0);
  ASSERT_TRUE(Tessary::CommerceSlots::galleryClassName);
  EXPECT_EQ(Tessary::CommerceSlots::galleryClassName(), std::optional<std::string>("All"))
      << "the picture funnel names the category in view";
  auto* page = dynamic_cast<Tessary::UI::GallerySinglePicList*>(gallery->PageList()->mainItem().Get());
  ASSERT_NE(page, nullptr);
  EXPECT_NEAR(page->List()->ContentPosition().y, left->contentPos.y, 1) << "back where it was left";
}

// Scrolls one category far down, then opens two others for the first time and checks that neither
// takes over the old offset.
TEST_F(GalleryJourneyTest, ACategoryNotSeenBeforeOpensAtItsTopWhateverTheLastOneScrolledTo) {
  auto started = Host::Start(options_, {.headless = true});
  if (!started) GTEST_SKIP() << "the game does not start here: " << started.message();
  Host& host = **started;
  std::ostringstream out;
  drive::Driver driver(host, out);
  const std::string toEnd = "drag 324 1000 324 200\nwait 0.5\n";
  ASSERT_TRUE(Play(driver, "wait-window GameMainWindow 30\nwait 2\ntap-text Jigsaw\nwait 2\n" + toEnd + toEnd + toEnd +
                               toEnd + "wait 2\n"));
  Tessary::UI::NewGalleryWindow* gallery = Tessary::UI::NewGalleryWindow::m_instance.Get();
  ASSERT_NE(gallery, nullptr);
  // The page is looked up again at each call, because tapping a chip can put another list in the
  // main item's place and a kept pointer would still mean the earlier one.
  const auto page = [gallery] {
    return dynamic_cast<Tessary::UI::GallerySinglePicList*>(gallery->PageList()->mainItem().Get());
  };
  ASSERT_NE(page(), nullptr);
  const float header = static_cast<float>(gallery->GetTopViewPosY());
  // The distance must be large for the later check to mean anything. If the header stood at 200,
  // the list would have to be past 800 here, while a newly opened category may be at 201 at most,
  // so an offset carried over cannot slip through.
  ASSERT_GT(page()->List()->ContentPosition().y, header + 600) << "the jigsaw list was scrolled far down";
  for (const char* chip : {"Wallpaper", "Animal"}) {
    ASSERT_TRUE(Play(driver, std::string("tap-text ") + chip + "\nwait 2\n"));
    ASSERT_NE(page(), nullptr);
    // The header's position is read anew for each chip, since it can change as the header folds.
    // Only the upper bound is checked, so a list standing higher than that passes too.
    EXPECT_LE(page()->List()->ContentPosition().y, static_cast<float>(gallery->GetTopViewPosY()) + 1)
        << chip << " opens at its top, below the folded header at most";
  }
}

// Scrolls to the end three times and checks the date each new page is asked from against the last
// picture held before the scroll.
TEST_F(GalleryJourneyTest, EachNextPageStartsTheDayBeforeTheOldestPictureReceived) {
  auto started = Host::Start(options_, {.headless = true});
  if (!started) GTEST_SKIP() << "the game does not start here: " << started.message();
  std::ostringstream out;
  drive::Driver driver(**started, out);
  ASSERT_TRUE(Play(driver, "wait-window GameMainWindow 30\nwait 2\n"));
  const auto galleries = journey::CallsTo(journey::ReadRequestLog(options_.data_dir), "galleries");
  ASSERT_EQ(galleries.size(), 1u);
  EXPECT_EQ(galleries[0].method, "POST");
  EXPECT_EQ(galleries[0].query, galleries[0].form) << "the form's parameters travel in the query too";
  EXPECT_EQ(galleries[0].form.at("start_date"), galleries[0].form.at("game_date")) << "the first pages end today";
  EXPECT_EQ(galleries[0].form.at("hide_finish"), "0");
  // Holds how many `gallery` calls earlier rounds have seen, which is also the index of the first
  // new one. If round one logs two calls, the next round starts at pages[2].
  size_t asked = 0;
  for (int page = 0; page < 3; ++page) {
    SCOPED_TRACE(page);
    const std::vector<std::string>* list = Tessary::NetDataHelper::GetNetPictureList(0);
    ASSERT_TRUE(list && !list->empty());
    // The last picture is read before the drag, because the page that the drag brings lengthens
    // the list and back() would then be a different picture.
    auto last = Tessary::DataHelper::GetPicDataWithType(list->back(), Tessary::PicTypeInUI::gallery);
    ASSERT_TRUE(last);
    ASSERT_TRUE(Play(driver, "drag 324 1000 324 100\nwait 2\n"));
    const auto pages = journey::CallsTo(journey::ReadRequestLog(options_.data_dir), "gallery");
    // Must be fatal, since pages[asked] below would otherwise read past the end of the log.
    ASSERT_GT(pages.size(), asked) << "the scroll to the end asks for the next page";
    const std::map<std::string, std::string>& form = pages[asked].form;
    EXPECT_EQ(form.at("pic_type"), "0");
    // A last picture unlocked on 20260414 must give a start date of 20260413, so that its own day
    // is not asked for twice.
    EXPECT_EQ(form.at("start_date"), journey::ShiftDate(last->GetUnlockDate().Format("yyyyMMdd"), -1)) << list->back();
    EXPECT_EQ(pages[asked].query, form);
    asked = pages.size();
  }
}

TEST_F(GalleryJourneyTest, OpenTapsTheFirstFreePictureAndDismissClosesWhatItBrought) {
  auto started = Host::Start(options_, {.headless = true});
  if (!started) GTEST_SKIP() << "the game does not start here: " << started.message();
  std::string printed;
  ASSERT_TRUE(
      Drive(**started, "wait-window GameMainWindow 30\nwait 2\nopen\nwait 0.5\nwindows\ndismiss\nwindows\n", &printed));
  // Searching backwards from position 0 can match only at the very start, so this checks that the
  // output begins with the line of the `open` command.
  EXPECT_EQ(printed.rfind("open ", 0), 0u) << printed;
  // The picture opens, its loading page or already its painting screen taking over from the home screen, or its
  // cell says it will be ready soon and the dismiss closes that; either way no tip is left.
  const size_t home = printed.rfind("TopTipWindow");
  // With no TopTipWindow in either listing the home screen is gone, so one of the two painting
  // screens must have taken its place.
  if (home == std::string::npos) {
    EXPECT_TRUE(printed.find("Panel_Loading") != std::string::npos ||
                printed.find("Panel_PaintView_Third") != std::string::npos)
        << printed;
  }
  // The last TopTipWindow belongs to the latest listing that has one, so a tip shown before the
  // dismiss is not counted when the home screen is still listed afterwards. Without that name the
  // whole output is searched.
  const std::string after = home == std::string::npos ? printed : printed.substr(home);
  EXPECT_EQ(after.find("Panel_CommonTipView"), std::string::npos) << printed;
}

}  // namespace
}  // namespace desktop
