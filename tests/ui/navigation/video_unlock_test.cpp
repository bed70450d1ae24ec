/*
 * Follows one locked gallery picture from the tap, through the unlock tip, to being open, paid for
 * with a video token. The tap is raised as a UI event, and the results are read back from the
 * player's data.
 */
#include <gtest/gtest.h>

#include <memory>

#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "data/records/prop_types.h"
#include "data/records/temp_picture_records.h"
#include "facades/player/data_helper.h"
#include "ui/home/gallery_cell_fixture.h"
#include "ui/navigation/ui_logic_controller.h"
#include "ui/popups/popup_fixture.h"
#include "ui/store/unlock/panel_free_unlock_pic_tip.h"

namespace Tessary::UI {
namespace {

class VideoUnlockTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    // A gallery page with one picture that a video, or a token, unlocks.
    TempData_GalleryPicture owl;
    owl.picName = "locked_owl";
    owl.picUnlockType = "1";
    LoadGalleryOfOne(owl);
    // Created after the gallery is loaded and before any tap is raised.
    UILogicController::Instance();
  }
};

TEST_F(VideoUnlockTest, APictureOpenedWithATokenStaysOpenForTheNextTap) {
  DataHelper::AddVideoTokenCount(1, PropChangedReason::Editor);
  // Proves the picture starts locked, or the last check would show nothing.
  ASSERT_FALSE(DataHelper::GetPicUnlokData("locked_owl", PicTypeInUI::gallery));
  auto tap = std::make_shared<PictureItemClickArgs>();
  tap->picName = "locked_owl";
  tap->viewType = PicViewType::Gallery;
  tap->picTypeInUI = PicTypeInUI::gallery;
  UIBridge::onPictureItemClick(tap);
  StepSeconds(1);
  engine::Ref<Panel_FreeUnlockPicTip> tip = Manager().GetWindow<Panel_FreeUnlockPicTip>();
  ASSERT_TRUE(tip && tip->IsShown());
  Click(Find(*tip, "btn_ok"));
  StepSeconds(2);
  EXPECT_EQ(DataHelper::GetVideoTokenCount(), 0);
  EXPECT_TRUE(DataHelper::IsPicHasWatchedUnlockVideo("locked_owl"));
  // The only token is gone by now (1 - 1 = 0), so the picture is open because the unlock was
  // remembered.
  EXPECT_TRUE(DataHelper::GetPicUnlokData("locked_owl", PicTypeInUI::gallery)) << "no second token for it";
}

}  // namespace
}  // namespace Tessary::UI
