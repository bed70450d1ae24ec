/*
 * Checks that saving and sharing a painted picture both leave the watermark off once that
 * picture's own record says it was removed.
 */
#include "data/records/player_save_data.h"
#include "facades/player/data_helper.h"
#include "painting/export/pic_saver.h"
#include "painting/export/share_manager.h"
#include "progress_fixture.h"

namespace Tessary::testing {
namespace {

class WatermarkChoiceTest : public ProgressTest {
 protected:
  void SetUp() override {
    ProgressTest::SetUp();
    AddPicture("cat");
    LoadAll();
    // Painting gives `cat` the record that GetMyPic returns in the test; without it there would be
    // no flag to set.
    SavePainted("cat", true);
  }
};

TEST_F(WatermarkChoiceTest, APictureWhoseOwnMarkWasRemovedIsSavedAndSharedWithoutIt) {
  EXPECT_TRUE(PicSaver::UseWaterMark("cat"));
  EXPECT_TRUE(ShareManager::UseWaterMark("cat"));

  MyPictureInfo* record = DataHelper::GetMyPic("cat");
  ASSERT_NE(record, nullptr);
  record->isRemoveWatermark = true;
  EXPECT_TRUE(DataHelper::IsPictureHasRemoveWatermark("cat"));
  EXPECT_FALSE(PicSaver::UseWaterMark("cat"));
  EXPECT_FALSE(ShareManager::UseWaterMark("cat"));
  EXPECT_FALSE(DataHelper::IsPictureHasRemoveWatermark("owl")) << "a picture never painted keeps its mark";
}

}  // namespace
}  // namespace Tessary::testing
